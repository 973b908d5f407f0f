// CKelStbCoords: the coordinates KelStbCoords of the members, in document order, then in the order of addition.
#pragma once

#include <utility>

#include "joints/KelStbCoord.h"
#include "core/KelStbMemberList.h"

class CKelStbCoords : public CKelStbMemberList<CKelStbCoord> {
public:
  explicit CKelStbCoords(CKelStbManager* pManager);
  ~CKelStbCoords() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new coordinate with the manager's next id, set as CKelStbCoord::Set says. Returns the id, or -1 when no
  // id is left.
  template <class... Args>
  int AddCoord(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
};
