// CKelStbPanelzs: the panel zones KelStbPanelZones of the members, in document order, then in the order of
// addition.
#pragma once

#include "joints/KelStbPanelz.h"
#include "members/KelStbMemberList.h"

class CKelStbPanelzs : public CKelStbMemberList<CKelStbPanelz> {
public:
  explicit CKelStbPanelzs(CKelStbManager* pManager);
  ~CKelStbPanelzs() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new panel zone with the manager's next id, set as CKelStbPanelz::Set says. Returns the id, or -1.
  int AddPanelz(int idPlatePos, int idPlatePosNum, int kind, double thick, double thickfln, double width,
                double height, double r, double length, const wchar_t* szStrength, int taperKind,
                double taperThick, double taperWidth, double taperHeight, const wchar_t* szTaperStrength,
                double taikoUnitWeight, double taperThickfln);
  // The first panel zone in list order with that id, or null; it stays owned by the list.
  CKelStbPanelz* FindPanelz(int id) const;
};
