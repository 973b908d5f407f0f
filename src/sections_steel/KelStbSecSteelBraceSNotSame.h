// CKelStbSecSteelBraceSNotSame: the steel part StbSecSteelBrace_S_NotSame of a steel brace figure.
#pragma once

#include "sections_steel/KelStbSecSteelBraceSAbstract.h"

class CKelStbSecSteelBraceSNotSame : public CKelStbSecSteelBraceSAbstract {
public:
  explicit CKelStbSecSteelBraceSNotSame(CKelStbManager* pManager) : CKelStbSecSteelBraceSAbstract(pManager) {}
  ~CKelStbSecSteelBraceSNotSame() override = default;

  // "StbSecSteelBrace_S_NotSame" in every version.
  const wchar_t* GetElementName() const override { return ElementName; }
  static constexpr const wchar_t* ElementName = L"StbSecSteelBrace_S_NotSame";
};
