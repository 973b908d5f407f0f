// CKelStbSecSteelColumnSSame: the steel part StbSecSteelColumn_S_Same of a steel column figure.
#pragma once

#include "sections_steel/KelStbSecSteelColumnSAbstract.h"

class CKelStbSecSteelColumnSSame : public CKelStbSecSteelColumnSAbstract {
public:
  explicit CKelStbSecSteelColumnSSame(CKelStbManager* pManager) : CKelStbSecSteelColumnSAbstract(pManager) {}
  ~CKelStbSecSteelColumnSSame() override = default;

  // "StbSecSteelColumn_S_Same" in every version.
  const wchar_t* GetElementName() const override { return ElementName; }
  static constexpr const wchar_t* ElementName = L"StbSecSteelColumn_S_Same";
};
