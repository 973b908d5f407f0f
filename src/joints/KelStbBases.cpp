// CKelStbBases: the column base plate list.
#include "joints/KelStbBases.h"

// Gives the shared list base class the element names for base plates, the same in 1.x and 2.0, and
// adds a search by id.
const KelStbMemberListNames CKelStbBases::Names = {
    .className = L"CKelStbBases",
    .list1x = L"KelStbBases",
    .list20 = L"KelStbBases",
    .child1x = CKelStbBase::ElementName,
    .child20 = CKelStbBase::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbBases::CKelStbBases(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbBases::~CKelStbBases() = default;

CKelStbBase* CKelStbBases::FindBase(int id) const {
  // A linear scan, so each lookup costs time in proportion to the list.
  for (const std::unique_ptr<CKelStbBase>& base : m_items)
    if (base->GetId() == id) return base.get();
  return nullptr;
}
