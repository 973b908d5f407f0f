// CKelStbSecSteelColumnCFT: one 1.x steel entry of a CFT column section.
#include "sections_steel/KelStbSecSteelColumnCFT.h"

#include "core/KelStbDumpRows.h"

using Entry = CKelStbSecSteelColumnCFT;

// field                     1.x name           2.0 name           type              write
const KelStbAttribute<Entry> Entry::kAttributes[] = {
    {&Entry::m_sPos,          L"pos",            L"pos",            ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sShape,        L"shape",          L"shape",          ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sStrengthMain, L"strength_main",  L"strength_main",  ValueKind::Text,  WriteRule::Always},
};

// The suffix _CFT is part of the XML name and sets this entry apart from StbSecSteelColumn.
const wchar_t* const Entry::ElementName = L"StbSecSteelColumn_CFT";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelColumnCFT";
}  // namespace

Entry::CKelStbSecSteelColumnCFT(CKelStbManager* pManager) : CKelStbElement(pManager) {}

const wchar_t* Entry::GetElementName() const { return ElementName; }

// The table has no strength_web row, so such an attribute in the input is not kept and a later
// Save does not write it back.
bool Entry::Load(kel::XmlReader& reader) { return LoadLeaf<Entry>(*this, kAttributes, reader, kClassName); }

// The three rows are all Always, so even an entry that was never filled writes three attributes,
// each with an empty text.
bool Entry::Save(kel::XmlWriter& writer) { return SaveElement<Entry>(writer, *this, kAttributes, kClassName); }

// The record has one grade only, and it goes to m_sStrengthMain.
bool Entry::Set(const stStbSecSteelColumnCFT& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  m_sStrengthMain = record.strength_main;
  return true;
}

void Entry::Dump(std::FILE* file) const {
  // Four cells here, the element name and three attribute names; the count must follow if a column
  // is added.
  WriteCsvLine(file, 4, ElementName, L"pos", L"shape", L"strength_main");
  // No text is optional in this entry, so none goes through FormatUnsetString and an empty one
  // prints as an empty cell.
  WriteCsvLine(file, 4, L"", m_sPos, m_sShape, m_sStrengthMain);
}
