// CKelStbSecSteelColumnSNotSame: the steel part StbSecSteelColumn_S_NotSame of a steel column figure.
#pragma once

#include "sections_steel/KelStbSecSteelColumnSAbstract.h"

class CKelStbSecSteelColumnSNotSame : public CKelStbSecSteelColumnSAbstract {
public:
  explicit CKelStbSecSteelColumnSNotSame(CKelStbManager* pManager) : CKelStbSecSteelColumnSAbstract(pManager) {}
  ~CKelStbSecSteelColumnSNotSame() override = default;

  // "StbSecSteelColumn_S_NotSame" in every version.
  const wchar_t* GetElementName() const override { return ElementName; }
  static constexpr const wchar_t* ElementName = L"StbSecSteelColumn_S_NotSame";
};
