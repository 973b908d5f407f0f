// CKelStbPanelzs: the panel zone list.
#include "joints/KelStbPanelzs.h"

// Gives the shared list base the element names for panel zones, the same for both format versions,
// and adds a lookup by id.
const KelStbMemberListNames CKelStbPanelzs::Names = {
    .className = L"CKelStbPanelzs",
    .list1x = L"KelStbPanelZones",
    .list20 = L"KelStbPanelZones",
    .child1x = CKelStbPanelz::ElementName,
    .child20 = CKelStbPanelz::ElementName,
    .writeEmptyIn20 = true,
};

CKelStbPanelzs::CKelStbPanelzs(CKelStbManager* pManager) : CKelStbMemberList(pManager, Names) {}

CKelStbPanelzs::~CKelStbPanelzs() = default;

// Ids are compared one by one, so a call takes time in proportion to the list.
CKelStbPanelz* CKelStbPanelzs::FindPanelz(int id) const {
  for (const std::unique_ptr<CKelStbPanelz>& panelz : m_items)
    if (panelz->GetId() == id) return panelz.get();
  return nullptr;
}
