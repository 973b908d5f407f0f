// CKelStbFootings: the footings StbFootings of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "members/KelStbFooting.h"
#include "core/KelStbMemberList.h"

class CKelStbFootings : public CKelStbMemberList<CKelStbFooting> {
public:
  explicit CKelStbFootings(CKelStbManager* pManager);
  ~CKelStbFootings() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbFooting::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddFooting(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
};
