// CKelStbJointShapeH: the common part of a joint shape.
#include "joints/KelStbJointShapeH.h"

#include "core/KelStbTableRows.h"
#include "core/KelStbUtil.h"

// field                                    1.x name            2.0 name            type               write
const KelStbAttribute<CKelStbJointShapeH> CKelStbJointShapeH::kAttributes[] = {
    {&CKelStbJointShapeH::m_sStrengthPlate, L"strength_plate",  L"strength_plate",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeH::m_sStrengthBolt,  L"strength_bolt",   L"strength_bolt",   ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeH::m_sNameBolt,      L"name_bolt",       L"name_bolt",       ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeH::m_dClearance,     L"clearance",       L"clearance",       ValueKind::Double, WriteRule::WhenSet},
};

// Derived shapes define an ElementName of their own, which hides this one; code holding a base
// pointer should call GetElementName instead.
const wchar_t* const CKelStbJointShapeH::ElementName = L"StbJointShapeH";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointShapeH";
}  // namespace

CKelStbJointShapeH::CKelStbJointShapeH(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbJointShapeH::~CKelStbJointShapeH() = default;

const wchar_t* CKelStbJointShapeH::GetElementName() const { return ElementName; }

// The table names fields of this class, so an offset held by a derived cross shape is not reached
// from here.
bool CKelStbJointShapeH::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbJointShapeH>(*this, kAttributes, reader, kClassName);
}

bool CKelStbJointShapeH::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbJointShapeH>(writer, *this, kAttributes, kClassName);
}

// Overwrites the four table fields from the record and checks none of them, so the result is true
// whatever the record holds. The offsets of a cross shape are left as they were.
bool CKelStbJointShapeH::SetFromStruct(const stStbJointShapeH& record) {
  m_sStrengthPlate = record.strengthPlate;
  m_sStrengthBolt = record.strengthBolt;
  // FormatDiameter takes a pointer to double, so the diameter is first copied into a local whose
  // address can be passed.
  const double diameter = record.boltDiameter;
  // The bolt name is the one field not copied: it is text made from the numeric diameter and the
  // letter M.
  FormatDiameter(m_sNameBolt, &diameter, L"M");
  m_dClearance = record.clearance;
  return true;
}

void CKelStbJointShapeH::Dump(std::FILE* file) const {
  // Shares the table with Load and Save, so a new row appears in the dump as well.
  WriteTableRows<CKelStbJointShapeH>(file, *this, kAttributes);
}
