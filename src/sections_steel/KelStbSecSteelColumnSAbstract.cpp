// CKelStbSecSteelColumnSAbstract: one steel part of a steel column figure.
#include "sections_steel/KelStbSecSteelColumnSAbstract.h"

#include "core/KelStbDumpRows.h"

using Part = CKelStbSecSteelColumnSAbstract;

// field                    1.x name           2.0 name           type              write
const KelStbAttribute<Part> Part::kAttributes[] = {
    {&Part::m_sPos,          L"pos",            L"pos",            ValueKind::Text,  WriteRule::WhenSet},
    {&Part::m_sShape,        L"shape",          L"shape",          ValueKind::Text,  WriteRule::Always},
    {&Part::m_sStrengthMain, L"strength_main",  L"strength_main",  ValueKind::Text,  WriteRule::Always},
    {&Part::m_sStrengthWeb,  L"strength_web",   L"strength_web",   ValueKind::Text,  WriteRule::WhenSet},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelColumnSAbstract";
}  // namespace

Part::CKelStbSecSteelColumnSAbstract(CKelStbManager* pManager) : CKelStbElement(pManager) {}

bool Part::Load(kel::XmlReader& reader) { return LoadLeaf<Part>(*this, kAttributes, reader, kClassName); }

bool Part::Save(kel::XmlWriter& writer) { return SaveElement<Part>(writer, *this, kAttributes, kClassName); }

bool Part::Set(const stStbSecSteelColumn& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  m_sStrengthMain = record.strength_main;
  m_sStrengthWeb = record.strength_web;
  return true;
}

void Part::Dump(std::FILE* file) const {
  WriteCsvLine(file, 5, GetElementName(), L"pos", L"shape", L"strength_main", L"strength_web");
  std::wstring pos, shape, main, web;
  WriteCsvLine(file, 5, L"", FormatUnsetString(pos, m_sPos), FormatUnsetString(shape, m_sShape),
               FormatUnsetString(main, m_sStrengthMain), FormatUnsetString(web, m_sStrengthWeb));
}
