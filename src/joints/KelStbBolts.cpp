// CKelStbBolts: the bolt group list.
#include "joints/KelStbBolts.h"

const KelStbMemberListNames CKelStbBolts::Names = {
    .className = L"CKelStbBolts",
    .list1x = L"KelStbBolts",
    .list20 = L"KelStbBolts",
    .child1x = CKelStbBolt::ElementName,
    .child20 = CKelStbBolt::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbBolts::CKelStbBolts(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbBolts::~CKelStbBolts() = default;

int CKelStbBolts::AddBolt(int kind, int ancKind, double kei, double length, int count, const wchar_t* szStrength,
                          const double* pStart, const double* pEnd, const double* pTip, double weight) {
  return AddItem(kind, ancKind, kei, length, count, szStrength, pStart, pEnd, pTip, weight);
}
