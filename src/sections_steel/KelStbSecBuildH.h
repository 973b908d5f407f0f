// CKelStbSecBuildH: a built-up H shape StbSecBuild-H of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecBuildH : public CKelStbSecShape<CKelStbSecBuildH, SEC_BUILD_H> {
public:
  explicit CKelStbSecBuildH(CKelStbManager* pManager);
  ~CKelStbSecBuildH() override = default;

  // "StbSecBuild-H" in every version.
  static const wchar_t* const ElementName;

  // Stores the name and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, double A, double B, double t1, double t2);

  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT1() const { return m_dT1; }
  double GetT2() const { return m_dT2; }

  static const KelStbAttribute<CKelStbSecBuildH> kAttributes[];

private:
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT1 = DBL_MIN;
  double m_dT2 = DBL_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecBuildH::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecBuildH> kTraits;
};
