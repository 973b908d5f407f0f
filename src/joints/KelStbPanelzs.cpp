// CKelStbPanelzs: the panel zone list.
#include "joints/KelStbPanelzs.h"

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

int CKelStbPanelzs::AddPanelz(int idPlatePos, int idPlatePosNum, int kind, double thick, double thickfln,
                              double width, double height, double r, double length, const wchar_t* szStrength,
                              int taperKind, double taperThick, double taperWidth, double taperHeight,
                              const wchar_t* szTaperStrength, double taikoUnitWeight, double taperThickfln) {
  return AddItem(idPlatePos, idPlatePosNum, kind, thick, thickfln, width, height, r, length, szStrength, taperKind,
                 taperThick, taperWidth, taperHeight, szTaperStrength, taikoUnitWeight, taperThickfln);
}

CKelStbPanelz* CKelStbPanelzs::FindPanelz(int id) const {
  for (const std::unique_ptr<CKelStbPanelz>& panelz : m_items)
    if (panelz->GetId() == id) return panelz.get();
  return nullptr;
}
