// CKelStbSecSteelBraceSAbstract: one steel part of the ST-Bridge 2.0 figure of a steel brace section (position,
// shape name, grades); its variants Same, NotSame and ThreeTypes differ only in their element names.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecSteelEntryBase.h"
#include "sections_steel/KelStbSecSteelBrace.h"

// pos and strength_web are written when not empty, shape and strength_main always; the log texts name
// "CKelStbSecSteelBraceSAbstract" whatever the variant. The dump rows go under the variant's element name and
// show every empty text as "(省略)".
class CKelStbSecSteelBraceSAbstract
    : public CKelStbSecSteelEntryBase<CKelStbSecSteelBraceSAbstract, stStbSecSteelBrace,
                                      kel::steel::EntryDumpKind::Part> {
public:
  explicit CKelStbSecSteelBraceSAbstract(CKelStbManager* pManager);
  ~CKelStbSecSteelBraceSAbstract() override = default;

  static const KelStbAttribute<CKelStbSecSteelBraceSAbstract> kAttributes[];

private:
  friend CKelStbSecSteelEntryBase;
  static const wchar_t* const kClassName;
};
