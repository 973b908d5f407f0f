// CKelStbJointShapeCross: the common part of a cross joint shape.
#include "joints/KelStbJointShapeCross.h"

#include "core/KelStbTableRows.h"

// field                                         1.x name           2.0 name           type               write
const KelStbAttribute<CKelStbJointShapeCross> CKelStbJointShapeCross::kAttributes[] = {
    {&CKelStbJointShapeCross::m_sStrengthPlate,  L"strength_plate", L"strength_plate", ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeCross::m_sStrengthBolt,   L"strength_bolt",  L"strength_bolt",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeCross::m_sNameBolt,       L"name_bolt",      L"name_bolt",      ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeCross::m_dOffsetHY,       L"offset_HY",      L"offset_HY",      ValueKind::Double, WriteRule::OutsideBand},
    {&CKelStbJointShapeCross::m_dOffsetHX,       L"offset_HX",      L"offset_HX",      ValueKind::Double, WriteRule::OutsideBand},
    {&CKelStbJointShapeCross::m_dClearance,      L"clearance",      L"clearance",      ValueKind::Double, WriteRule::WhenSet},
};

// Starts with "Stb", without the "Kel" that the gusset joint element names carry.
const wchar_t* const CKelStbJointShapeCross::ElementName = L"StbJointShapeCross";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointShapeCross";
}  // namespace

// Builds on the H shape and adds the two offsets, which start at 0.0. That lies inside the band,
// so a new object saves without them.
CKelStbJointShapeCross::CKelStbJointShapeCross(CKelStbManager* pManager) : CKelStbJointShapeH(pManager) {}

CKelStbJointShapeCross::~CKelStbJointShapeCross() = default;

const wchar_t* CKelStbJointShapeCross::GetElementName() const { return ElementName; }

// Uses this class's table alone and does not call the H shape's Load. The table therefore repeats
// the four inherited rows, and an attribute added to the H table must be added here too.
bool CKelStbJointShapeCross::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbJointShapeCross>(*this, kAttributes, reader, kClassName);
}

bool CKelStbJointShapeCross::Save(kel::XmlWriter& writer) {
  // With offset_HY 2.5 and offset_HX 0.00005, the first is written and the second left out as
  // being within 0.0001 of zero.
  return SaveElement<CKelStbJointShapeCross>(writer, *this, kAttributes, kClassName);
}

void CKelStbJointShapeCross::Dump(std::FILE* file) const {
  // Needs the cross table as well: the H table has no rows for the offsets.
  WriteTableRows<CKelStbJointShapeCross>(file, *this, kAttributes);
}
