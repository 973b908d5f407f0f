// CKelStbSecRollBar: a round bar shape StbSecRoll-Bar of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecRollBar : public CKelStbSecShape<CKelStbSecRollBar, SEC_ROLL_BAR> {
public:
  explicit CKelStbSecRollBar(CKelStbManager* pManager);
  ~CKelStbSecRollBar() override = default;

  // "StbSecRoll-Bar", the library's own name, and "StbSecRoundBar", the 2.0.2 schema's (see KelStbElementSpelling).
  static const wchar_t* const ElementName;
  static const wchar_t* const StandardName20;

  // Stores the name and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, double R);

  double GetR() const { return m_dR; }

  static const KelStbAttribute<CKelStbSecRollBar> kAttributes[];

private:
  double m_dR = DBL_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecRollBar::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecRollBar> kTraits;
};
