// CKelStbFoundationColumns: the foundation columns list.
#include "members/KelStbFoundationColumns.h"

const KelStbMemberListNames CKelStbFoundationColumns::Names = {
    .className = L"CKelStbFoundationColumns",
    .list1x = L"StbFoundationColumns",
    .list20 = L"StbFoundationColumns",
    .child1x = CKelStbFoundationColumn::ElementName,
    .child20 = CKelStbFoundationColumn::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbFoundationColumns::CKelStbFoundationColumns(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbFoundationColumns::~CKelStbFoundationColumns() = default;

int CKelStbFoundationColumns::AddFoundationColumn(const wchar_t* szName, int nIdNode,
                                                  const wchar_t* szKindStructure, int nIdSectionFD,
                                                  int nIdSectionWR, double dRotate, double dOffsetZ,
                                                  double dLengthFD, double dOffsetFDX, double dOffsetFDY,
                                                  double dThicknessFDStartX, double dThicknessFDEndX,
                                                  double dThicknessFDStartY, double dThicknessFDEndY,
                                                  double dLengthWR) {
  return AddItem(szName, nIdNode, szKindStructure, nIdSectionFD, nIdSectionWR, dRotate, dOffsetZ, dLengthFD,
                 dOffsetFDX, dOffsetFDY, dThicknessFDStartX, dThicknessFDEndX, dThicknessFDStartY,
                 dThicknessFDEndY, dLengthWR);
}
