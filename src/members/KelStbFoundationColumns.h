// CKelStbFoundationColumns: the foundation columns StbFoundationColumns of the model, in order.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "members/KelStbFoundationColumn.h"
#include "core/KelStbMemberList.h"

class CKelStbFoundationColumns : public CKelStbMemberList<CKelStbFoundationColumn> {
public:
  explicit CKelStbFoundationColumns(CKelStbManager* pManager);
  ~CKelStbFoundationColumns() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbFoundationColumn::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddFoundationColumn(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
};
