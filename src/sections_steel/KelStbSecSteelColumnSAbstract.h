// CKelStbSecSteelColumnSAbstract: one steel part of the ST-Bridge 2.0 figure of a steel column section (position,
// shape name, grades); its variants Same, NotSame and ThreeTypes differ only in their element names.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecSteelEntryBase.h"
#include "sections_steel/KelStbSecSteelColumn.h"

// pos and strength_web are written when not empty, shape and strength_main always; the log texts name
// "CKelStbSecSteelColumnSAbstract" whatever the variant. The dump rows go under the variant's element name and
// show every empty text as "(省略)".
class CKelStbSecSteelColumnSAbstract
    : public CKelStbSecSteelEntryBase<CKelStbSecSteelColumnSAbstract, stStbSecSteelColumn,
                                      kel::steel::EntryDumpKind::Part> {
public:
  explicit CKelStbSecSteelColumnSAbstract(CKelStbManager* pManager);
  ~CKelStbSecSteelColumnSAbstract() override = default;

  static const KelStbAttribute<CKelStbSecSteelColumnSAbstract> kAttributes[];

private:
  friend CKelStbSecSteelEntryBase;
  static const wchar_t* const kClassName;
};
