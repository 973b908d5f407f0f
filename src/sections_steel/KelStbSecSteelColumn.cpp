// CKelStbSecSteelColumn: one 1.x steel entry of a steel column section.
#include "sections_steel/KelStbSecSteelColumn.h"

#include "core/KelStbDumpRows.h"

// field                                      1.x name           2.0 name           type              write
const KelStbAttribute<CKelStbSecSteelColumn> CKelStbSecSteelColumn::kAttributes[] = {
    {&CKelStbSecSteelColumn::m_sPos,          L"pos",            L"pos",            ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelColumn::m_sShape,        L"shape",          L"shape",          ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelColumn::m_sStrengthMain, L"strength_main",  L"strength_main",  ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelColumn::m_sStrengthWeb,  L"strength_web",   L"strength_web",   ValueKind::Text,  WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecSteelColumn::ElementName = L"StbSecSteelColumn";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelColumn";
}  // namespace

CKelStbSecSteelColumn::CKelStbSecSteelColumn(CKelStbManager* pManager) : CKelStbElement(pManager) {}

const wchar_t* CKelStbSecSteelColumn::GetElementName() const { return ElementName; }

bool CKelStbSecSteelColumn::Load(kel::XmlReader& reader) { return LoadLeaf<CKelStbSecSteelColumn>(*this, kAttributes, reader, kClassName); }

bool CKelStbSecSteelColumn::Save(kel::XmlWriter& writer) { return SaveElement<CKelStbSecSteelColumn>(writer, *this, kAttributes, kClassName); }

bool CKelStbSecSteelColumn::Set(const stStbSecSteelColumn& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  m_sStrengthMain = record.strength_main;
  m_sStrengthWeb = record.strength_web;
  return true;
}

void CKelStbSecSteelColumn::Dump(std::FILE* file) const {
  WriteCsvLine(file, 5, ElementName, L"pos", L"shape", L"strength_main", L"strength_web");
  std::wstring web;
  WriteCsvLine(file, 5, L"", m_sPos, m_sShape, m_sStrengthMain, FormatUnsetString(web, m_sStrengthWeb));
}
