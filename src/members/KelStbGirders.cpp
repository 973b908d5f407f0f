// CKelStbGirders: the girders list.
#include "members/KelStbGirders.h"

// Gives the shared member list its element names, the same for both versions, and a typed lookup
// by user key; empty girder lists are not written in 2.0.
const KelStbMemberListNames CKelStbGirders::Names = {
    .className = L"CKelStbGirders",
    .list1x = L"StbGirders",
    .list20 = L"StbGirders",
    .child1x = CKelStbGirder::ElementName,
    .child20 = CKelStbGirder::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbGirders::CKelStbGirders(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbGirders::~CKelStbGirders() = default;

CKelStbGirder* CKelStbGirders::FindGirderByUserKey(int nKey) const { return FindItemByUserKey(nKey); }
