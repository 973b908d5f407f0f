// CKelStbSlabs: the slabs list.
#include "members/KelStbSlabs.h"

// Sets up the shared member list for StbSlab elements, with the same names in both versions and
// writeEmptyIn20 switched on.
const KelStbMemberListNames CKelStbSlabs::Names = {
    .className = L"CKelStbSlabs",
    .list1x = L"StbSlabs",
    .list20 = L"StbSlabs",
    .child1x = CKelStbSlab::ElementName,
    .child20 = CKelStbSlab::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbSlabs::CKelStbSlabs(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbSlabs::~CKelStbSlabs() = default;
