// The member definitions of CKelStbSecSteelEntryBase. Only an entry class's own .cpp includes this file and
// instantiates the template there, after its table: elsewhere the table's size is not known.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "core/KelStbDumpRows.h"
#include "sections_steel/KelStbSecSteelEntryBase.h"

// The cast to E holds because each entry class passes itself as E. The table and log name are E's
// own, so a class that keeps kClassName private must make this base a friend.
template <class E, class Record, kel::steel::EntryDumpKind DumpKind>
bool CKelStbSecSteelEntryBase<E, Record, DumpKind>::Load(kel::XmlReader& reader) {
  return LoadLeaf<E>(static_cast<E&>(*this), E::kAttributes, reader, E::kClassName);
}

template <class E, class Record, kel::steel::EntryDumpKind DumpKind>
bool CKelStbSecSteelEntryBase<E, Record, DumpKind>::Save(kel::XmlWriter& writer) {
  return SaveElement<E>(writer, static_cast<const E&>(*this), E::kAttributes, E::kClassName);
}

template <class E, class Record, kel::steel::EntryDumpKind DumpKind>
bool CKelStbSecSteelEntryBase<E, Record, DumpKind>::Set(const Record& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  m_sStrengthMain = record.strength_main;
  m_sStrengthWeb = record.strength_web;
  return true;
}

template <class E, class Record, kel::steel::EntryDumpKind DumpKind>
void CKelStbSecSteelEntryBase<E, Record, DumpKind>::Dump(std::FILE* file) const {
  // One buffer for each text, since all the formatted results are used together in a single
  // WriteCsvLine call.
  std::wstring pos, shape, main, web;
  // The branch must be constexpr: a Part class such as CKelStbSecSteelColumnSAbstract has no
  // ElementName of its own, so E::ElementName would not compile for it. The Part rows call the
  // virtual GetElementName instead, which gives the variant's name.
  if constexpr (DumpKind == kel::steel::EntryDumpKind::Entry) {
    WriteCsvLine(file, 5, E::ElementName, L"pos", L"shape", L"strength_main", L"strength_web");
    WriteCsvLine(file, 5, L"", m_sPos, m_sShape, m_sStrengthMain, FormatUnsetString(web, m_sStrengthWeb));
    return;
  }
  WriteCsvLine(file, 5, GetElementName(), L"pos", L"shape", L"strength_main", L"strength_web");
  WriteCsvLine(file, 5, L"", FormatUnsetString(pos, m_sPos), FormatUnsetString(shape, m_sShape),
               FormatUnsetString(main, m_sStrengthMain), FormatUnsetString(web, m_sStrengthWeb));
}
