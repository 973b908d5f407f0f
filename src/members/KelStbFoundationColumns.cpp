// CKelStbFoundationColumns: the foundation columns list.
#include "members/KelStbFoundationColumns.h"

// Gives the generic member list the names it needs for foundation columns; list and child names
// are equal in both versions, so the version differences lie in the child's attribute table.
const KelStbMemberListNames CKelStbFoundationColumns::Names = {
    .className = L"CKelStbFoundationColumns",
    .list1x = L"StbFoundationColumns",
    .list20 = L"StbFoundationColumns",
    .child1x = CKelStbFoundationColumn::ElementName,
    .child20 = CKelStbFoundationColumn::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbFoundationColumns::CKelStbFoundationColumns(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbFoundationColumns::~CKelStbFoundationColumns() = default;
