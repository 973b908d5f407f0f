// CKelStbPlatePoses: the plate position list.
#include "joints/KelStbPlatePoses.h"

// Gives the shared list base the element names for plate positions, the same for both format
// versions; loading, saving and adding come from that base.
const KelStbMemberListNames CKelStbPlatePoses::Names = {
    .className = L"CKelStbPlatePoses",
    .list1x = L"KelStbPlatePoses",
    .list20 = L"KelStbPlatePoses",
    .child1x = CKelStbPlatePos::ElementName,
    .child20 = CKelStbPlatePos::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbPlatePoses::CKelStbPlatePoses(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbPlatePoses::~CKelStbPlatePoses() = default;
