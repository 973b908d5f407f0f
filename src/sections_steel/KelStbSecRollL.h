// CKelStbSecRollL: an angle shape StbSecRoll-L of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecRollL : public CKelStbSecShape<CKelStbSecRollL, SEC_ROLL_L> {
public:
  explicit CKelStbSecRollL(CKelStbManager* pManager);
  ~CKelStbSecRollL() override = default;

  // "StbSecRoll-L" in every version.
  static const wchar_t* const ElementName;

  // Stores the name, the type and every dimension as given (null texts as empty), and the side unless INT_MIN; no
  // name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2, double r1,
           double r2, int nSide);

  const std::wstring& GetType() const { return m_sType; }
  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT1() const { return m_dT1; }
  double GetT2() const { return m_dT2; }
  double GetR1() const { return m_dR1; }
  double GetR2() const { return m_dR2; }
  // INT_MIN until given; zero false, any other value true.
  int GetSide() const { return m_nSide; }

  static const KelStbAttribute<CKelStbSecRollL> kAttributes[];

private:
  std::wstring m_sType;
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT1 = DBL_MIN;
  double m_dT2 = DBL_MIN;
  double m_dR1 = DBL_MIN;
  double m_dR2 = DBL_MIN;
  int m_nSide = INT_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecRollL::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecRollL> kTraits;
};
