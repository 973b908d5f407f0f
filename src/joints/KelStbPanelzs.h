// CKelStbPanelzs: the panel zones KelStbPanelZones of the members, in document order, then in the order of
// addition.
#pragma once

#include <utility>

#include "joints/KelStbPanelz.h"
#include "core/KelStbMemberList.h"

class CKelStbPanelzs : public CKelStbMemberList<CKelStbPanelz> {
public:
  explicit CKelStbPanelzs(CKelStbManager* pManager);
  ~CKelStbPanelzs() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new panel zone with the manager's next id, set as CKelStbPanelz::Set says. Returns the id, or -1.
  template <class... Args>
  int AddPanelz(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
  // The first panel zone in list order with that id, or null; it stays owned by the list.
  CKelStbPanelz* FindPanelz(int id) const;
};
