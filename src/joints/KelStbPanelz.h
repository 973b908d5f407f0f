// CKelStbPanelz: one panel zone KelStbPanelZone: a kind with sizes and a grade, an optional taper part, a run
// of plate positions and a stored unit weight.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbPanelz : public CKelStbIdElement {
public:
  explicit CKelStbPanelz(CKelStbManager* pManager);
  ~CKelStbPanelz() override;

  // Reads every attribute it finds, whatever kind and taper_kind say.
  bool Load(kel::XmlReader& reader) override;
  // id and kind; the panel values only when kind is 0 or more (strength only when not empty); taper_kind;
  // the taper values only when taper_kind is 0 or more (taper_strength only when not empty); then the run of
  // plate positions.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbPanelZone" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Stores id, the run and kind; the panel values only when kind is 0 or more; taper_kind; the taper values
  // only when taper_kind is 0 or more (a null text gives an empty one). Fields not stored keep their values.
  // True.
  bool Set(int id, int idPlatePos, int idPlatePosNum, int kind, double thick, double thickfln, double width,
           double height, double r, double length, const wchar_t* szStrength, int taperKind, double taperThick,
           double taperWidth, double taperHeight, const wchar_t* szTaperStrength, double taikoUnitWeight,
           double taperThickfln);

  // Negative (-1 after construction): the panel values are not in use.
  int GetKind() const { return m_nKind; }
  // 0.0 after construction.
  double GetThick() const { return m_dThick; }
  double GetThickFln() const { return m_dThickfln; }
  double GetWidth() const { return m_dWidth; }
  double GetHeight() const { return m_dHeight; }
  double GetR() const { return m_dR; }
  double GetLength() const { return m_dLength; }
  const std::wstring& GetStrength() const { return m_sStrength; }
  // Negative (-1 after construction): the taper values are not in use.
  int GetTaperKind() const { return m_nTaperKind; }
  double GetTaperThick() const { return m_dTaperThick; }
  double GetTaperWidth() const { return m_dTaperWidth; }
  double GetTaperHeight() const { return m_dTaperHeight; }
  const std::wstring& GetTaperStrength() const { return m_sTaperStrength; }
  // The run of plate positions: first id and count; INT_MIN until given.
  int GetIdPlatePos() const { return m_nIdPlatePos; }
  int GetIdPlatePosNum() const { return m_nIdPlatePosNum; }
  // A stored value, never computed; DBL_MIN until given.
  double GetTaikoUnitWeight() const { return m_dTaikoUnitWeight; }
  double GetTaperThickFln() const { return m_dTaperThickfln; }

  // Writes no row into the text dump.
  void Dump(std::FILE* file) const { (void)file; }

  static const KelStbAttribute<CKelStbPanelz> kAttributes[];

private:
  // Whether Save writes the row under the kind and taper kind.
  bool IsWritten(const KelStbAttribute<CKelStbPanelz>& row) const;

  int m_nKind = -1;
  double m_dThick = 0.0;
  double m_dThickfln = 0.0;
  double m_dWidth = 0.0;
  double m_dHeight = 0.0;
  double m_dR = 0.0;
  double m_dLength = 0.0;
  std::wstring m_sStrength;
  int m_nTaperKind = -1;
  double m_dTaperThick = 0.0;
  double m_dTaperWidth = 0.0;
  double m_dTaperHeight = 0.0;
  std::wstring m_sTaperStrength;
  int m_nIdPlatePos = INT_MIN;
  int m_nIdPlatePosNum = INT_MIN;
  double m_dTaikoUnitWeight = DBL_MIN;
  double m_dTaperThickfln = 0.0;
};
