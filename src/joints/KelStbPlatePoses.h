// CKelStbPlatePoses: the plate positions KelStbPlatePoses of the members, in document order, then in the order
// of addition.
#pragma once

#include <utility>

#include "joints/KelStbPlatePos.h"
#include "core/KelStbMemberList.h"

class CKelStbPlatePoses : public CKelStbMemberList<CKelStbPlatePos> {
public:
  explicit CKelStbPlatePoses(CKelStbManager* pManager);
  ~CKelStbPlatePoses() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new plate position with the manager's next id, set as CKelStbPlatePos::Set says (pos, vec and vecY are
  // three doubles each). Returns the id, or -1 when no id is left.
  template <class... Args>
  int AddPlatePos(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
};
