// CKelStbSecSteelColumnSThreeTypes: the steel part StbSecSteelColumn_S_ThreeTypes of a steel column figure.
#pragma once

#include "sections_steel/KelStbSecSteelColumnSAbstract.h"

class CKelStbSecSteelColumnSThreeTypes : public CKelStbSecSteelColumnSAbstract {
public:
  explicit CKelStbSecSteelColumnSThreeTypes(CKelStbManager* pManager) : CKelStbSecSteelColumnSAbstract(pManager) {}
  ~CKelStbSecSteelColumnSThreeTypes() override = default;

  // "StbSecSteelColumn_S_ThreeTypes" in every version.
  const wchar_t* GetElementName() const override { return ElementName; }
  static constexpr const wchar_t* ElementName = L"StbSecSteelColumn_S_ThreeTypes";
};
