// CKelStbStripFootings: the strip footings StbStrip_Footings (1.x) or StbStripFootings (2.0), in order.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "members/KelStbStripFooting.h"
#include "core/KelStbMemberList.h"

class CKelStbStripFootings : public CKelStbMemberList<CKelStbStripFooting> {
public:
  explicit CKelStbStripFootings(CKelStbManager* pManager);
  ~CKelStbStripFootings() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbStripFooting::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddStripFooting(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
};
