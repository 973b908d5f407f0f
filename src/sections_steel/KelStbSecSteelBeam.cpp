// CKelStbSecSteelBeam: one 1.x steel entry of a steel beam section.
#include "sections_steel/KelStbSecSteelBeam.h"

#include "core/KelStbDumpRows.h"

// field                                      1.x name           2.0 name           type              write
const KelStbAttribute<CKelStbSecSteelBeam> CKelStbSecSteelBeam::kAttributes[] = {
    {&CKelStbSecSteelBeam::m_sPos,          L"pos",            L"pos",            ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelBeam::m_sShape,        L"shape",          L"shape",          ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelBeam::m_sStrengthMain, L"strength_main",  L"strength_main",  ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelBeam::m_sStrengthWeb,  L"strength_web",   L"strength_web",   ValueKind::Text,  WriteRule::WhenSet},
};

// This pointer is both what GetElementName returns and the first cell of the dump header, so
// changing the text changes the XML and the dump together.
const wchar_t* const CKelStbSecSteelBeam::ElementName = L"StbSecSteelBeam";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelBeam";
}  // namespace

CKelStbSecSteelBeam::CKelStbSecSteelBeam(CKelStbManager* pManager) : CKelStbElement(pManager) {}

const wchar_t* CKelStbSecSteelBeam::GetElementName() const { return ElementName; }

// The attribute table drives Load and Save, while Set and Dump list the fields by hand; a new
// attribute needs a row in the table and a line in both of those.
bool CKelStbSecSteelBeam::Load(kel::XmlReader& reader) { return LoadLeaf<CKelStbSecSteelBeam>(*this, kAttributes, reader, kClassName); }

// An empty pos, shape or strength_main is still written as an empty attribute, since those rows
// are Always; an empty strength_web leaves no attribute at all.
bool CKelStbSecSteelBeam::Save(kel::XmlWriter& writer) { return SaveElement<CKelStbSecSteelBeam>(writer, *this, kAttributes, kClassName); }

bool CKelStbSecSteelBeam::Set(const stStbSecSteelBeam& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  m_sStrengthMain = record.strength_main;
  // Copied even when empty, so a second Set clears a web grade left by an earlier Set or Load.
  m_sStrengthWeb = record.strength_web;
  return true;
}

void CKelStbSecSteelBeam::Dump(std::FILE* file) const {
  // The count 5 covers the element name cell plus four attribute names; it must match the number
  // of texts passed here and in the value row.
  WriteCsvLine(file, 5, ElementName, L"pos", L"shape", L"strength_main", L"strength_web");
  std::wstring web;
  // The blank first cell keeps the values under their names. With pos "A", shape "H1",
  // strength_main "G1" and no web grade, the row is blank, A, H1, G1, (省略).
  WriteCsvLine(file, 5, L"", m_sPos, m_sShape, m_sStrengthMain, FormatUnsetString(web, m_sStrengthWeb));
}
