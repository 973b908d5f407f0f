// CKelStbFootings: the footings list.
#include "members/KelStbFootings.h"

// Gives the generic member list its class name, element names and empty-list rule; the list and
// child names are the same in both versions.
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
