// CKelStbSecSteelEntryBase: a steel entry of four texts (position, shape name, grades) as the 1.x entries of
// the S sections and the parts of the 2.0 S column and brace figures hold it, served from the class's own
// table (E::kAttributes) and log name (E::kClassName). The members are defined in
// KelStbSecSteelEntryBaseImpl.h and instantiated in each class's .cpp.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbElement.h"

namespace kel::steel {

// How a steel entry writes its dump rows.
enum class EntryDumpKind {
  Entry,  // a header under E::ElementName; strength_web "(省略)" when empty, the other texts as they stand
  Part,   // a header under the variant's element name; every text "(省略)" when empty
};

}  // namespace kel::steel

template <class E, class Record, kel::steel::EntryDumpKind DumpKind>
class CKelStbSecSteelEntryBase : public CKelStbElement {
public:
  explicit CKelStbSecSteelEntryBase(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "<class>::Load" and ignored.
  bool Load(kel::XmlReader& reader) override;
  // The table's attributes by their write rules; false at the first failing write, logged under
  // "<class>::Save".
  bool Save(kel::XmlWriter& writer) override;

  // Copies the four texts of the record, empty ones included. Always true.
  bool Set(const Record& record);

  const std::wstring& GetPos() const { return m_sPos; }
  const std::wstring& GetShape() const { return m_sShape; }
  const std::wstring& GetStrengthMain() const { return m_sStrengthMain; }
  const std::wstring& GetStrengthWeb() const { return m_sStrengthWeb; }

  // A header row and a value row, as DumpKind says.
  void Dump(std::FILE* file) const;

protected:
  std::wstring m_sPos;
  std::wstring m_sShape;
  std::wstring m_sStrengthMain;
  std::wstring m_sStrengthWeb;
};
