// CKelStbSecRollLipC: a lipped channel shape StbSecRoll-LipC of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecRollLipC : public CKelStbSecShape<CKelStbSecRollLipC, SEC_ROLL_LIP_C> {
public:
  explicit CKelStbSecRollLipC(CKelStbManager* pManager);
  ~CKelStbSecRollLipC() override = default;

  // "StbSecRoll-LipC", the library's own name, and "StbSecLipC", the 2.0.2 schema's (see KelStbElementSpelling).
  static const wchar_t* const ElementName;
  static const wchar_t* const StandardName20;

  // Stores the name, the type and every dimension as given (null texts as empty), and the side unless INT_MIN; no
  // name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double H, double A, double C, double t, int nSide);

  const std::wstring& GetType() const { return m_sType; }
  double GetH() const { return m_dH; }
  double GetA() const { return m_dA; }
  double GetC() const { return m_dC; }
  double GetT() const { return m_dT; }
  // INT_MIN until given; zero false, any other value true.
  int GetSide() const { return m_nSide; }

  static const KelStbAttribute<CKelStbSecRollLipC> kAttributes[];

private:
  std::wstring m_sType;
  double m_dH = DBL_MIN;
  double m_dA = DBL_MIN;
  double m_dC = DBL_MIN;
  double m_dT = DBL_MIN;
  int m_nSide = INT_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecRollLipC::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecRollLipC> kTraits;
};
