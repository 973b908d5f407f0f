// CKelStbOpen: one opening of a slab.
#include "members/KelStbOpen.h"

//   field                       1.x name       2.0 name       type               write
const KelStbAttribute<CKelStbOpen> CKelStbOpen::kAttributes[] = {
    {&CKelStbOpen::m_nIdSection, L"id_section", L"id_section", ValueKind::Int,    WriteRule::Always},
    {&CKelStbOpen::m_dPositionX, L"position_x", L"position_x", ValueKind::Double, WriteRule::Always},
    {&CKelStbOpen::m_dPositionY, L"position_y", L"position_y", ValueKind::Double, WriteRule::Always},
    {&CKelStbOpen::m_dLengthX,   L"length_x",   L"length_x",   ValueKind::Double, WriteRule::Always},
    {&CKelStbOpen::m_dLengthY,   L"length_y",   L"length_y",   ValueKind::Double, WriteRule::Always},
    {&CKelStbOpen::m_dRotate,    L"rotate",     L"rotate",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbOpen::ElementName = L"StbOpen";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbOpen";
}  // namespace

// The fields get their unset values from the header's initialisers. The class has no Set, so an
// opening is filled through Load.
CKelStbOpen::CKelStbOpen(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbOpen::~CKelStbOpen() = default;

const wchar_t* CKelStbOpen::GetElementName() const { return ElementName; }

// Load and Save work from the same kAttributes table, so a new attribute needs a field and a row
// there, with no change to either method.
bool CKelStbOpen::Load(kel::XmlReader& reader) { return LoadLeaf<CKelStbOpen>(*this, kAttributes, reader, kClassName); }

// Every row has the rule Always, so unset fields are not left out as they would be under WhenSet.
bool CKelStbOpen::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbOpen>(writer, *this, kAttributes, kClassName);
}
