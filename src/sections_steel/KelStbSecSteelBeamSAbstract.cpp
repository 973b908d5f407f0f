// CKelStbSecSteelBeamSAbstract: one steel part of a 2.0 beam steel figure.
#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

#include "core/KelStbTableRows.h"

// field                                                1.x name          2.0 name          type              write
const KelStbAttribute<CKelStbSecSteelBeamSAbstract> CKelStbSecSteelBeamSAbstract::kAttributes[] = {
    {&CKelStbSecSteelBeamSAbstract::m_sPos,           L"pos",           L"pos",           ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecSteelBeamSAbstract::m_sPosName,       L"pos_name",      L"pos_name",      ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecSteelBeamSAbstract::m_sShape,         L"shape",         L"shape",         ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelBeamSAbstract::m_sStrengthMain,  L"strength_main", L"strength_main", ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecSteelBeamSAbstract::m_sStrengthWeb,   L"strength_web",  L"strength_web",  ValueKind::Text,  WriteRule::WhenSet},
};

namespace {
// Shared by the variants, so a log line names this class and not the element that was being read
// or written.
constexpr const wchar_t* kClassName = L"CKelStbSecSteelBeamSAbstract";
}  // namespace

CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract(CKelStbManager* pManager) : CKelStbElement(pManager) {}

// The table has a pos_name row, so Load is the one method here that can fill m_sPosName.
bool CKelStbSecSteelBeamSAbstract::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecSteelBeamSAbstract>(*this, kAttributes, reader, kClassName);
}

// This class has no GetElementName of its own; the override in the concrete variant supplies the
// element name.
bool CKelStbSecSteelBeamSAbstract::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecSteelBeamSAbstract>(writer, *this, kAttributes, kClassName);
}

// Takes the same record as the 1.x beam entry, which has no pos_name. An object loaded with
// pos_name "P1" and then given a new record still saves "P1" beside the new shape, so use a fresh
// object when the old name must not carry over.
bool CKelStbSecSteelBeamSAbstract::Set(const stStbSecSteelBeam& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  m_sStrengthMain = record.strength_main;
  m_sStrengthWeb = record.strength_web;
  return true;
}

// The rows come from kAttributes, so a row added to the table shows up here without further edits,
// pos_name included.
void CKelStbSecSteelBeamSAbstract::Dump(std::FILE* file) const {
  WriteTableRows<CKelStbSecSteelBeamSAbstract>(file, *this, kAttributes);
}
