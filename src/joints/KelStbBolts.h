// CKelStbBolts: the bolt groups KelStbBolts of the members, in document order, then in the order of addition.
#pragma once

#include <utility>

#include "joints/KelStbBolt.h"
#include "core/KelStbMemberList.h"

class CKelStbBolts : public CKelStbMemberList<CKelStbBolt> {
public:
  explicit CKelStbBolts(CKelStbManager* pManager);
  ~CKelStbBolts() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new bolt group with the manager's next id, every field as CKelStbBolt::Set stores it. Returns the id,
  // or -1 when no id is left.
  template <class... Args>
  int AddBolt(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
};
