// CKelStbPosts: the posts list.
#include "members/KelStbPosts.h"

// Sets up the shared member list for StbPost elements: both versions use the same list and child
// names, writeEmptyIn20 is off, and key lookup is handed to the base list.
const KelStbMemberListNames CKelStbPosts::Names = {
    .className = L"CKelStbPosts",
    .list1x = L"StbPosts",
    .list20 = L"StbPosts",
    .child1x = CKelStbPost::ElementName,
    .child20 = CKelStbPost::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbPosts::CKelStbPosts(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbPosts::~CKelStbPosts() = default;

CKelStbPost* CKelStbPosts::FindPostByUserKey(int nKey) const { return FindItemByUserKey(nKey); }
