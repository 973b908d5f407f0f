// CKelStbBraces: the braces list.
#include "members/KelStbBraces.h"

// Sets up the brace list: both document versions share the names StbBraces and StbBrace, which
// construction passes to the base list.
const KelStbMemberListNames CKelStbBraces::Names = {
    .className = L"CKelStbBraces",
    .list1x = L"StbBraces",
    .list20 = L"StbBraces",
    .child1x = CKelStbBrace::ElementName,
    .child20 = CKelStbBrace::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbBraces::CKelStbBraces(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbBraces::~CKelStbBraces() = default;
