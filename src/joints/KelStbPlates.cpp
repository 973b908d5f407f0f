// CKelStbPlates: the diaphragm and rib plate list.
#include "joints/KelStbPlates.h"

// Gives the shared list base the names for diaphragm and rib plates, identical in both format
// versions; the base does the list work.
const KelStbMemberListNames CKelStbPlates::Names = {
    .className = L"CKelStbPlates",
    .list1x = L"KelStbDiaRibPlates",
    .list20 = L"KelStbDiaRibPlates",
    .child1x = CKelStbPlate::ElementName,
    .child20 = CKelStbPlate::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbPlates::CKelStbPlates(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbPlates::~CKelStbPlates() = default;
