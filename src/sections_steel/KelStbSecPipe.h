// CKelStbSecPipe: a pipe shape StbSecPipe of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecPipe : public CKelStbSecShape<CKelStbSecPipe, SEC_PIPE> {
public:
  explicit CKelStbSecPipe(CKelStbManager* pManager);
  ~CKelStbSecPipe() override = default;

  // "StbSecPipe" in every version.
  static const wchar_t* const ElementName;

  // Stores the name and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, double D, double t);

  double GetD() const { return m_dD; }
  double GetT() const { return m_dT; }

  static const KelStbAttribute<CKelStbSecPipe> kAttributes[];

private:
  double m_dD = DBL_MIN;
  double m_dT = DBL_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecPipe::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecPipe> kTraits;
};
