// CKelStbSecSteelBeam: one ST-Bridge 1.x steel entry StbSecSteelBeam of a steel beam section (position, shape name,
// grades), and the record stStbSecSteelBeam it is filled from.
#pragma once

#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecSteelEntryBase.h"

// One steel entry as the host gives it; every text empty when not given.
struct stStbSecSteelBeam {
  std::wstring pos;
  std::wstring shape;
  std::wstring strength_main;
  std::wstring strength_web;
};

// pos, shape and strength_main are written always, strength_web when not empty; the dump row shows an empty
// strength_web as "(省略)".
class CKelStbSecSteelBeam
    : public CKelStbSecSteelEntryBase<CKelStbSecSteelBeam, stStbSecSteelBeam, kel::steel::EntryDumpKind::Entry> {
public:
  explicit CKelStbSecSteelBeam(CKelStbManager* pManager);
  ~CKelStbSecSteelBeam() override = default;

  // "StbSecSteelBeam" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  static const KelStbAttribute<CKelStbSecSteelBeam> kAttributes[];

private:
  friend CKelStbSecSteelEntryBase;
  static const wchar_t* const kClassName;
};
