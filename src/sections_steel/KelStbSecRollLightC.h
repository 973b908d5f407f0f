// CKelStbSecRollLightC: a light channel shape KelStbSecRoll-LightC of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecRollLightC : public CKelStbSecShape<CKelStbSecRollLightC, SEC_ROLL_LIGHT_C> {
public:
  explicit CKelStbSecRollLightC(CKelStbManager* pManager);
  ~CKelStbSecRollLightC() override = default;

  // "KelStbSecRoll-LightC" in every version.
  static const wchar_t* const ElementName;

  // Stores the name, the type and every dimension as given (null texts as empty), and the side unless INT_MIN; no
  // name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double H, double A, double B, double t, double r, int nSide);

  const std::wstring& GetType() const { return m_sType; }
  double GetH() const { return m_dH; }
  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT() const { return m_dT; }
  double GetR() const { return m_dR; }
  // INT_MIN until given; zero false, any other value true.
  int GetSide() const { return m_nSide; }

  static const KelStbAttribute<CKelStbSecRollLightC> kAttributes[];

private:
  std::wstring m_sType;
  double m_dH = DBL_MIN;
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT = DBL_MIN;
  double m_dR = DBL_MIN;
  int m_nSide = INT_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecRollLightC::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecRollLightC> kTraits;
};
