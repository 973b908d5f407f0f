// CKelStbBases: the column base plates KelStbBases of the members, in document order, then in the order of
// addition.
#pragma once

#include <utility>

#include "joints/KelStbBase.h"
#include "core/KelStbMemberList.h"

class CKelStbBases : public CKelStbMemberList<CKelStbBase> {
public:
  explicit CKelStbBases(CKelStbManager* pManager);
  ~CKelStbBases() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new base plate with the manager's next id, set as CKelStbBase::Set says. Returns the id, or -1.
  template <class... Args>
  int AddBase(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
  // The first base plate in list order with that id, or null; it stays owned by the list.
  CKelStbBase* FindBase(int id) const;
};
