// The text dump rows of an element read off its attribute table, for the classes whose rows are exactly
// their attributes (the 2.0 axis groups, their arc and radial axes, the 2.0 drawing axes).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbDumpRows.h"

namespace kel::engine {

// The field's column of a value row: FormatUnsetInt, FormatUnsetDouble or FormatUnsetString of it.
inline std::wstring UnsetColumnText(const FieldSlot& slot) {
  std::wstring text;
  switch (slot.type) {
    case FieldSlot::Type::Int:
      return FormatUnsetInt(text, *static_cast<const int*>(slot.field));
    case FieldSlot::Type::Double:
      return FormatUnsetDouble(text, *static_cast<const double*>(slot.field));
    case FieldSlot::Type::Text:
      return FormatUnsetString(text, *static_cast<const std::wstring*>(slot.field));
    case FieldSlot::Type::Bool:
      return *static_cast<const bool*>(slot.field) ? L"TRUE" : L"FALSE";
  }
  return text;
}

}  // namespace kel::engine

// The header row (the element name, then the table's attribute names in the manager's version) and the value
// row (an empty first column, then each attribute by its unset text). A row without a name in the version is
// left out of both, as Save leaves it out. A given extra column (header and value) comes last.
template <class T>
void WriteTableRows(std::FILE* file, const T& object, KelStbAttributeTable<T> table,
                    const wchar_t* extraHeader = nullptr, const std::wstring& extraValue = std::wstring()) {
  const int version = kel::engine::VersionOf(object.GetManager());
  std::vector<std::wstring> header{object.GetElementName()};
  std::vector<std::wstring> values{std::wstring()};
  for (const KelStbAttribute<T>& row : table) {
    const wchar_t* name = kel::engine::NameFor(row.name1x, row.name20, version);
    if (!name) continue;
    header.emplace_back(name);
    values.push_back(kel::engine::UnsetColumnText(kel::engine::SlotOf(const_cast<T&>(object), row.field)));
  }
  if (extraHeader) {
    header.emplace_back(extraHeader);
    values.push_back(extraValue);
  }
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}
