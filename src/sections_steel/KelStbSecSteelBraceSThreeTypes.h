// CKelStbSecSteelBraceSThreeTypes: the steel part StbSecSteelBrace_S_ThreeTypes of a steel brace figure.
#pragma once

#include "sections_steel/KelStbSecSteelBraceSAbstract.h"

class CKelStbSecSteelBraceSThreeTypes : public CKelStbSecSteelBraceSAbstract {
public:
  explicit CKelStbSecSteelBraceSThreeTypes(CKelStbManager* pManager) : CKelStbSecSteelBraceSAbstract(pManager) {}
  ~CKelStbSecSteelBraceSThreeTypes() override = default;

  // "StbSecSteelBrace_S_ThreeTypes" in every version.
  const wchar_t* GetElementName() const override { return ElementName; }
  static constexpr const wchar_t* ElementName = L"StbSecSteelBrace_S_ThreeTypes";
};
