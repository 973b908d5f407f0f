// CKelStbSecSteelBrace: one 1.x steel entry of a steel brace section.
#include "sections_steel/KelStbSecSteelBrace.h"

#include "core/KelStbDumpRows.h"

using Entry = CKelStbSecSteelBrace;

// field                     1.x name           2.0 name           type              write
const KelStbAttribute<Entry> Entry::kAttributes[] = {
    {&Entry::m_sPos,          L"pos",            L"pos",            ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sShape,        L"shape",          L"shape",          ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sStrengthMain, L"strength_main",  L"strength_main",  ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sStrengthWeb,  L"strength_web",   L"strength_web",   ValueKind::Text,  WriteRule::WhenSet},
};

const wchar_t* const Entry::ElementName = L"StbSecSteelBrace";

namespace {
// Passed to LoadLeaf and SaveElement for their log texts; it is separate from ElementName, which
// is the XML name.
constexpr const wchar_t* kClassName = L"CKelStbSecSteelBrace";
}  // namespace

Entry::CKelStbSecSteelBrace(CKelStbManager* pManager) : CKelStbElement(pManager) {}

const wchar_t* Entry::GetElementName() const { return ElementName; }

// LoadLeaf finds the members through the pointers in kAttributes, so renaming or retyping a field
// means changing its row too.
bool Entry::Load(kel::XmlReader& reader) { return LoadLeaf<Entry>(*this, kAttributes, reader, kClassName); }

// Stops with false at the first failing write, so the output may already hold part of the element.
bool Entry::Save(kel::XmlWriter& writer) { return SaveElement<Entry>(writer, *this, kAttributes, kClassName); }

// Replaces all four texts, so nothing from an earlier Load survives; no text is checked for being
// empty.
bool Entry::Set(const stStbSecSteelBrace& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  m_sStrengthMain = record.strength_main;
  m_sStrengthWeb = record.strength_web;
  return true;
}

// Only strength_web gets the "(省略)" mark. An empty pos, shape or strength_main comes out as an
// empty cell, which sets a missing required text apart from an omitted optional one.
void Entry::Dump(std::FILE* file) const {
  WriteCsvLine(file, 5, ElementName, L"pos", L"shape", L"strength_main", L"strength_web");
  // Buffer for FormatUnsetString; the member stays untouched, so a Save after Dump still leaves
  // out an empty strength_web.
  std::wstring web;
  WriteCsvLine(file, 5, L"", m_sPos, m_sShape, m_sStrengthMain, FormatUnsetString(web, m_sStrengthWeb));
}
