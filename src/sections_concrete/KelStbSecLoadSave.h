// The frames shared by the concrete sections: the version-split read and write of the reinforced-concrete
// sections ("Load13"/"Load20", "Save13"/"Save20" in the log texts), a child whose failure does not stop its
// parent, and the dump rows of a section's own attributes.
#pragma once

#include <cstdio>
#include <span>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbVersionSplit.h"

namespace kel::sections {

// "Load20" for an ST-Bridge 2.0 document, else "Load13"; the same for "Save20" and "Save13".
inline const wchar_t* LoadOperation(const CKelStbManager* manager) {
  return kel::members::IsVersion20(manager) ? L"Load20" : L"Load13";
}
inline const wchar_t* SaveOperation(const CKelStbManager* manager) {
  return kel::members::IsVersion20(manager) ? L"Save20" : L"Save13";
}

// Brings the reader to the end of the element that starts at depth (its end tag; the element itself when it
// is closed in its start tag), from wherever inside that element's subtree a failed load left it.
void FinishElement(kel::XmlReader& reader, int depth);

// Lets the child read the element the reader stands on. A child that fails has logged why; its parent goes
// on, so the reader is first brought to the end of the child's element and nothing after it is lost.
// Always Loaded.
template <class C>
ChildResult LoadChildGoingOn(C& child, kel::XmlReader& reader) {
  const int depth = reader.GetDepth();
  if (!child.Load(reader)) FinishElement(reader, depth);
  return ChildResult::Loaded;
}

// The version-split section: emptiness is noted, the attributes are read under the version's operation
// name (none at all fails), an empty element logs "<class>::Load 空要素のため終了\n", and the children go to
// the loader, unknown ones being logged under the version's operation name.
template <class T>
bool LoadVersionSplitSection(T& object, KelStbAttributeTable<T> table, kel::XmlReader& reader,
                             const wchar_t* className, const KelStbChildLoader& loader) {
  CKelStbManager* manager = object.GetManager();
  const wchar_t* operation = LoadOperation(manager);
  const bool empty = reader.IsEmptyElement();
  if (!LoadAttributes<T>(object, table, reader, className, operation)) return false;
  if (empty) {
    LogEmptyContainer(manager, className);
    return true;
  }
  reader.MoveToElement();
  return LoadChildren(reader, manager, className, loader, operation);
}

// Start tag, the version's attributes, the children, end tag. A failed attribute is logged under the
// version's operation name and the element is still completed; the failure stays the result.
template <class T>
bool SaveVersionSplitSection(kel::XmlWriter& writer, const T& object, KelStbAttributeTable<T> table,
                             const wchar_t* className, const KelStbChildSaver& children) {
  if (!SaveStart(writer, object, className)) return false;
  const bool attributes =
      SaveAttributes<T>(writer, object, table, className, SaveOperation(object.GetManager()));
  if (!children(writer)) return false;
  if (!SaveEnd(writer, object, className)) return false;
  return attributes;
}

// How a section's dump shows its texts other than "name" (which is always shown as it is).
enum class DumpTextKind {
  Plain,       // as stored
  MarkUnset,   // "(省略)" when empty
};

// One header row (the element name, then the names of the table's rows in the manager's version) and one
// value row (an empty first column, then each row's value: integers through FormatUnsetInt, doubles through
// FormatUnsetDouble, flags as BoolToText gives them, texts as textKind says). Rows without a name in the
// version, and the rows listed in skip, are left out.
template <class T>
void DumpAttributes(std::FILE* file, const T& object, KelStbAttributeTable<T> table, DumpTextKind textKind,
                    std::span<const int> skip = {});

// The untyped part of DumpAttributes: the row of one field.
void AddDumpColumn(std::vector<std::wstring>& values, const kel::engine::FieldSlot& slot, ValueKind kind,
                   bool isName, DumpTextKind textKind);
void WriteDumpRows(std::FILE* file, const std::vector<std::wstring>& header,
                   const std::vector<std::wstring>& values);

template <class T>
void DumpAttributes(std::FILE* file, const T& object, KelStbAttributeTable<T> table, DumpTextKind textKind,
                    std::span<const int> skip) {
  CKelStbManager* manager = object.GetManager();
  const int version = kel::engine::VersionOf(manager);
  std::vector<std::wstring> header{object.GetElementName()};
  std::vector<std::wstring> values{L""};
  for (std::size_t row = 0; row < table.size(); ++row) {
    const KelStbAttribute<T>& attribute = table[row];
    const wchar_t* name = kel::engine::NameFor(attribute.name1x, attribute.name20, version);
    if (!name) continue;
    bool skipped = false;
    for (int index : skip) skipped = skipped || index == static_cast<int>(row);
    if (skipped) continue;
    header.emplace_back(name);
    AddDumpColumn(values, kel::engine::SlotOf(const_cast<T&>(object), attribute.field), attribute.kind,
                  IsSameName(name, L"name"), textKind);
  }
  WriteDumpRows(file, header, values);
}

}  // namespace kel::sections
