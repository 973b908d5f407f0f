// CKelStbFootings: the footings list.
#include "members/KelStbFootings.h"

const KelStbMemberListNames CKelStbFootings::Names = {
    .className = L"CKelStbFootings",
    .list1x = L"StbFootings",
    .list20 = L"StbFootings",
    .child1x = CKelStbFooting::ElementName,
    .child20 = CKelStbFooting::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbFootings::CKelStbFootings(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbFootings::~CKelStbFootings() = default;

int CKelStbFootings::AddFooting(const wchar_t* szName, int nIdNode, double dRotate, int nIdSection,
                                double dOffsetX, double dOffsetY, double dLevelBottom,
                                double dThicknessStartX, double dThicknessEndX, double dThicknessStartY,
                                double dThicknessEndY, double dThicknessTop, double dThicknessBottom) {
  return AddItem(szName, nIdNode, dRotate, nIdSection, dOffsetX, dOffsetY, dLevelBottom, dThicknessStartX,
                 dThicknessEndX, dThicknessStartY, dThicknessEndY, dThicknessTop, dThicknessBottom);
}
