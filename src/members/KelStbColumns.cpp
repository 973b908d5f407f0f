// CKelStbColumns: the columns list.
#include "members/KelStbColumns.h"

const KelStbMemberListNames CKelStbColumns::Names = {
    .className = L"CKelStbColumns",
    .list1x = L"StbColumns",
    .list20 = L"StbColumns",
    .child1x = CKelStbColumn::ElementName,
    .child20 = CKelStbColumn::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbColumns::CKelStbColumns(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbColumns::~CKelStbColumns() = default;

int CKelStbColumns::AddColumn(const wchar_t* szName, int nIdNodeBottom, int nIdNodeTop, double dRotate,
                              int nIdSection, const wchar_t* szKindStructure, double dOffsetX,
                              double dOffsetY, double dOffsetBottomX, double dOffsetBottomY,
                              double dOffsetBottomZ, double dOffsetTopX, double dOffsetTopY,
                              double dOffsetTopZ, double dThicknessExStartX, double dThicknessExEndX,
                              double dThicknessExStartY, double dThicknessExEndY,
                              const wchar_t* szConditionBottom, const wchar_t* szConditionTop,
                              double dJointTop, double dJointBottom, const wchar_t* szKindJointTop,
                              const wchar_t* szKindJointBottom, int nUserKey) {
  return AddItem(szName, nIdNodeBottom, nIdNodeTop, dRotate, nIdSection, szKindStructure, dOffsetX, dOffsetY,
                 dOffsetBottomX, dOffsetBottomY, dOffsetBottomZ, dOffsetTopX, dOffsetTopY, dOffsetTopZ,
                 dThicknessExStartX, dThicknessExEndX, dThicknessExStartY, dThicknessExEndY,
                 szConditionBottom, szConditionTop, dJointTop, dJointBottom, szKindJointTop,
                 szKindJointBottom, nUserKey);
}

CKelStbColumn* CKelStbColumns::FindColumnByUserKey(int nKey) const { return FindItemByUserKey(nKey); }
