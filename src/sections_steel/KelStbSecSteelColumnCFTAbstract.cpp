// CKelStbSecSteelColumnCFTAbstract: one steel part of a 2.0 CFT column steel figure, and its variants.
#include "sections_steel/KelStbSecSteelColumnCFTAbstract.h"

#include "core/KelStbTableRows.h"

using CftPart = CKelStbSecSteelColumnCFTAbstract;

// field                         1.x name      2.0 name      type             write
const KelStbAttribute<CftPart> CftPart::kAttributes[] = {
    {&CftPart::m_sPos,           L"pos",       L"pos",       ValueKind::Text, WriteRule::WhenSet},
    {&CftPart::m_sShape,         L"shape",     L"shape",     ValueKind::Text, WriteRule::Always},
    {&CftPart::m_sStrength,      L"strength",  L"strength",  ValueKind::Text, WriteRule::Always},
};

// The three names are the only data that differ between the variants; each class returns its own
// through GetElementName.
const wchar_t* const CKelStbSecSteelColumnCFTSame::ElementName = L"StbSecSteelColumn_CFT_Same";
const wchar_t* const CKelStbSecSteelColumnCFTNotSame::ElementName = L"StbSecSteelColumn_CFT_NotSame";
const wchar_t* const CKelStbSecSteelColumnCFTThreeTypes::ElementName = L"StbSecSteelColumn_CFT_ThreeTypes";

namespace {
// One log name for the three variants, so a log text alone does not tell which of them failed.
constexpr const wchar_t* kClassName = L"CKelStbSecSteelColumnCFTAbstract";
}  // namespace

CftPart::CKelStbSecSteelColumnCFTAbstract(CKelStbManager* pManager) : CKelStbElement(pManager) {}

bool CftPart::Load(kel::XmlReader& reader) { return LoadLeaf<CftPart>(*this, kAttributes, reader, kClassName); }

// Here pos is WhenSet, unlike in the 1.x CFT entry: an empty pos is left out, while an empty shape
// or strength is still written.
bool CftPart::Save(kel::XmlWriter& writer) { return SaveElement<CftPart>(writer, *this, kAttributes, kClassName); }

bool CftPart::Set(const stStbSecSteelColumnCFT& record) {
  m_sPos = record.pos;
  m_sShape = record.shape;
  // The record uses the 1.x field name, but the attribute of this part is strength: a record with
  // strength_main "G1" is saved as strength="G1".
  m_sStrength = record.strength_main;
  return true;
}

// Because the rows follow the table, the grade column is headed strength, not strength_main as in
// the 1.x entry's dump.
void CftPart::Dump(std::FILE* file) const { WriteTableRows<CftPart>(file, *this, kAttributes); }
