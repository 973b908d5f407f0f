// CKelStbStripFootings: the strip footings list.
#include "members/KelStbStripFootings.h"

// Unsupported members are logged under the operation that reads the version: Load13 or Load20.
const KelStbMemberListNames CKelStbStripFootings::Names = {
    .className = L"CKelStbStripFootings",
    .list1x = L"StbStrip_Footings",
    .list20 = L"StbStripFootings",
    .child1x = CKelStbStripFooting::ElementName13,
    .child20 = CKelStbStripFooting::ElementName20,
    .writeEmptyIn20 = true,
    .childOperation1x = L"Load13",
    .childOperation20 = L"Load20",
};

CKelStbStripFootings::CKelStbStripFootings(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbStripFootings::~CKelStbStripFootings() = default;
