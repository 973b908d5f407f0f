// CKelStbColumns: the columns list.
#include "members/KelStbColumns.h"

// Sets up the column list: both document versions share the names StbColumns and StbColumn,
// construction passes them to the base list, and key lookup is delegated there.
const KelStbMemberListNames CKelStbColumns::Names = {
    .className = L"CKelStbColumns",
    .list1x = L"StbColumns",
    .list20 = L"StbColumns",
    .child1x = CKelStbColumn::ElementName,
    .child20 = CKelStbColumn::ElementName,
    .writeEmptyIn20 = false,
};

CKelStbColumns::CKelStbColumns(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbColumns::~CKelStbColumns() = default;

CKelStbColumn* CKelStbColumns::FindColumnByUserKey(int nKey) const { return FindItemByUserKey(nKey); }
