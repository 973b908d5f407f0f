// CKelStbSecRollBox: a rolled box shape (square tube) StbSecRoll-BOX of the steel shape library.
// Load, Save, the dimension operations and Dump come from CKelStbSecShape.
#pragma once

#include <cfloat>
#include <climits>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecShape.h"

class CKelStbSecRollBox : public CKelStbSecShape<CKelStbSecRollBox, SEC_ROLL_BOX> {
public:
  explicit CKelStbSecRollBox(CKelStbManager* pManager);
  ~CKelStbSecRollBox() override = default;

  // "StbSecRoll-BOX" in every version.
  static const wchar_t* const ElementName;

  // Stores the name, the type and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t, double R);

  const std::wstring& GetType() const { return m_sType; }
  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT() const { return m_dT; }
  double GetR() const { return m_dR; }

  static const KelStbAttribute<CKelStbSecRollBox> kAttributes[];

private:
  std::wstring m_sType;
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT = DBL_MIN;
  double m_dR = DBL_MIN;

  friend CKelStbSecShape;
  static double CKelStbSecRollBox::*const kDimFields[];
  static const kel::steel::ShapeTraits<CKelStbSecRollBox> kTraits;
};
