// CKelStbGirders: the girders StbGirders of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "members/KelStbGirder.h"
#include "core/KelStbMemberList.h"

class CKelStbGirders : public CKelStbMemberList<CKelStbGirder> {
public:
  explicit CKelStbGirders(CKelStbManager* pManager);
  ~CKelStbGirders() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbGirder::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddGirder(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
  // The first member whose key (the last argument of AddGirder) equals nKey, or null.
  CKelStbGirder* FindGirderByUserKey(int nKey) const;
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbGirder>>& GetGirders() const { return m_items; }
};
