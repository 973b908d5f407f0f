// CKelStbSecSteelBraceSSame: the steel part StbSecSteelBrace_S_Same of a steel brace figure.
#pragma once

#include "sections_steel/KelStbSecSteelBraceSAbstract.h"

class CKelStbSecSteelBraceSSame : public CKelStbSecSteelBraceSAbstract {
public:
  explicit CKelStbSecSteelBraceSSame(CKelStbManager* pManager) : CKelStbSecSteelBraceSAbstract(pManager) {}
  ~CKelStbSecSteelBraceSSame() override = default;

  // "StbSecSteelBrace_S_Same" in every version.
  const wchar_t* GetElementName() const override { return ElementName; }
  static constexpr const wchar_t* ElementName = L"StbSecSteelBrace_S_Same";
};
