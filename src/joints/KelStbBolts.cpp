// CKelStbBolts: the bolt group list.
#include "joints/KelStbBolts.h"

// Gives the shared list base class the element names for bolt groups, with one set of names
// serving both 1.x and 2.0.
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
