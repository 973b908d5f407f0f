// CKelStbColumns: the columns StbColumns of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "members/KelStbColumn.h"
#include "core/KelStbMemberList.h"

class CKelStbColumns : public CKelStbMemberList<CKelStbColumn> {
public:
  explicit CKelStbColumns(CKelStbManager* pManager);
  ~CKelStbColumns() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbColumn::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddColumn(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
  // The first member whose key (the last argument of AddColumn) equals nKey, or null.
  CKelStbColumn* FindColumnByUserKey(int nKey) const;
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbColumn>>& GetColumns() const { return m_items; }
};
