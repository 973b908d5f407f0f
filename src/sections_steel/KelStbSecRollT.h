// CKelStbSecRollT: a rolled T shape StbSecRoll-T of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecRollT : public CKelStbSecShape<CKelStbSecRollT, SEC_ROLL_T> {
public:
  explicit CKelStbSecRollT(CKelStbManager* pManager);
  ~CKelStbSecRollT() override = default;

  // "StbSecRoll-T" in every version.
  static const wchar_t* const ElementName;

  // Stores the name, the type and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2, double r);

  const std::wstring& GetType() const { return m_sType; }
  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT1() const { return m_dT1; }
  double GetT2() const { return m_dT2; }
  double GetR() const { return m_dR; }

  static const KelStbAttribute<CKelStbSecRollT> kAttributes[];

private:
  std::wstring m_sType;
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT1 = DBL_MIN;
  double m_dT2 = DBL_MIN;
  double m_dR = DBL_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecRollT::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecRollT> kTraits;
};
