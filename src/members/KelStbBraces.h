// CKelStbBraces: the braces StbBraces of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "members/KelStbBrace.h"
#include "core/KelStbMemberList.h"

class CKelStbBraces : public CKelStbMemberList<CKelStbBrace> {
public:
  explicit CKelStbBraces(CKelStbManager* pManager);
  ~CKelStbBraces() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbBrace::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddBrace(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbBrace>>& GetBraces() const { return m_items; }
};
