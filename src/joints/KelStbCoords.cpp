// CKelStbCoords: the coordinate list.
#include "joints/KelStbCoords.h"

// Binds the generic member list to coordinates: the constructor hands the manager and this name
// table to the base, and both versions use the same names.
const KelStbMemberListNames CKelStbCoords::Names = {
    .className = L"CKelStbCoords",
    .list1x = L"KelStbCoords",
    .list20 = L"KelStbCoords",
    .child1x = CKelStbCoord::ElementName,
    .child20 = CKelStbCoord::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbCoords::CKelStbCoords(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbCoords::~CKelStbCoords() = default;
