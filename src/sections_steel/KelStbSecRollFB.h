// CKelStbSecRollFB: a flat bar shape StbSecRoll-FB of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecRollFB : public CKelStbSecShape<CKelStbSecRollFB, SEC_ROLL_FB> {
public:
  explicit CKelStbSecRollFB(CKelStbManager* pManager);
  ~CKelStbSecRollFB() override = default;

  // "StbSecRoll-FB", the library's own name, and "StbSecFlatBar", the 2.0.2 schema's (see KelStbElementSpelling).
  static const wchar_t* const ElementName;
  static const wchar_t* const StandardName20;

  // Stores the name and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, double B, double t);

  double GetB() const { return m_dB; }
  double GetT() const { return m_dT; }

  static const KelStbAttribute<CKelStbSecRollFB> kAttributes[];

private:
  double m_dB = DBL_MIN;
  double m_dT = DBL_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecRollFB::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecRollFB> kTraits;
};
