// The steps that the bar sets share: reading and writing their attribute table under the version's operation
// names (Load13/Load20, Save13/Save20), the bar diameter attribute "D" of the foundation sets, and the two rows
// of the text dump.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbUtil.h"
#include "core/KelStbVersionSplit.h"
#include "sections_concrete/KelStbSecLoadSave.h"

namespace kel::sections {

// The foundation sets' "D": a bar designation ("D13", "SD13", "R13") read as its diameter.
template <class T>
bool LoadWithDiameter(T& object, KelStbAttributeTable<T> table, kel::XmlReader& reader, const wchar_t* className,
                      double& diameter) {
  const KelStbAttributeHook barDiameter = [&diameter](const std::wstring& name, const std::wstring& value) {
    if (!IsSameName(name, L"D")) return false;
    diameter = ParseBarDiameter(value.c_str());
    return true;
  };
  return LoadLeaf<T>(object, table, reader, className, LoadOperation(object.GetManager()), barDiameter);
}

// Start tag, the table's first rows, "D" as the designation of the diameter ("D0" when unset), the other rows,
// end tag. The element is closed after a failed attribute too (logged, no further attribute written), and the
// failure is still the result.
template <class T>
bool SaveWithDiameter(kel::XmlWriter& writer, const T& object, KelStbAttributeTable<T> table,
                      std::size_t rowsBeforeDiameter, double diameter, const wchar_t* className) {
  if (!SaveStart(writer, object, className)) return false;
  CKelStbManager* manager = object.GetManager();
  const wchar_t* operation = SaveOperation(manager);
  bool attributes = SaveAttributes<T>(writer, object, table.first(rowsBeforeDiameter), className, operation);
  if (attributes) {
    std::wstring text;
    attributes = WriteAttributeString(writer, L"D", FormatDiameter(text, &diameter));
    if (!attributes && manager)
      manager->LogPrintf(L"%s::%s 属性[%s]の書き込みに失敗\n", className, operation, L"D");
  }
  if (attributes)
    attributes = SaveAttributes<T>(writer, object, table.subspan(rowsBeforeDiameter), className, operation);
  if (!SaveEnd(writer, object, className)) return false;
  return attributes;
}

// The dump's header row (the element name, then the name of every row the version has) and value row (an
// empty column, then texts as they are, integers and doubles with "(省略)" when unset).
template <class T>
void DumpTableRows(std::FILE* file, const T& object, KelStbAttributeTable<T> table, const wchar_t* elementName) {
  const CKelStbManager* manager = object.GetManager();
  std::vector<std::wstring> header{elementName};
  std::vector<std::wstring> values{L""};
  std::wstring text;
  for (const KelStbAttribute<T>& row : table) {
    const wchar_t* name = AttributeName(row, manager);
    if (!*name) continue;
    header.emplace_back(name);
    const kel::engine::FieldSlot slot = kel::engine::SlotOf(const_cast<T&>(object), row.field);
    switch (slot.type) {
      case kel::engine::FieldSlot::Type::Int:
        values.push_back(FormatUnsetInt(text, *static_cast<const int*>(slot.field)));
        break;
      case kel::engine::FieldSlot::Type::Double:
        values.push_back(FormatUnsetDouble(text, *static_cast<const double*>(slot.field)));
        break;
      case kel::engine::FieldSlot::Type::Text:
        values.push_back(*static_cast<const std::wstring*>(slot.field));
        break;
      case kel::engine::FieldSlot::Type::Bool:
        values.emplace_back(BoolToText(*static_cast<const bool*>(slot.field)));
        break;
    }
  }
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}

}  // namespace kel::sections
