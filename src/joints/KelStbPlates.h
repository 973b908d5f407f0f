// CKelStbPlates: the diaphragm and rib plates KelStbDiaRibPlates of the members, in document order, then in
// the order of addition.
#pragma once

#include <utility>

#include "joints/KelStbPlate.h"
#include "core/KelStbMemberList.h"

class CKelStbPlates : public CKelStbMemberList<CKelStbPlate> {
public:
  explicit CKelStbPlates(CKelStbManager* pManager);
  ~CKelStbPlates() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new plate with the manager's next id, set as CKelStbPlate::Set says. Returns the id, or -1 when no id
  // is left.
  template <class... Args>
  int AddPlate(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
};
