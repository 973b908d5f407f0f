// CKelStbJointShapeT: the common part of a T joint shape.
#include "joints/KelStbJointShapeT.h"

#include "core/KelStbTableRows.h"

// field                                     1.x name           2.0 name           type               write
const KelStbAttribute<CKelStbJointShapeT> CKelStbJointShapeT::kAttributes[] = {
    {&CKelStbJointShapeT::m_sStrengthPlate,  L"strength_plate", L"strength_plate", ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeT::m_sStrengthBolt,   L"strength_bolt",  L"strength_bolt",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeT::m_sNameBolt,       L"name_bolt",      L"name_bolt",      ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointShapeT::m_dOffsetT,        L"offset_T",       L"offset_T",       ValueKind::Double, WriteRule::OutsideBand},
    {&CKelStbJointShapeT::m_dClearance,      L"clearance",      L"clearance",      ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const CKelStbJointShapeT::ElementName = L"StbJointShapeT";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointShapeT";
}  // namespace

// The base constructor leaves the clearance at 10.0 and the offset starts at 0.0, which lies
// inside the band of its write rule, so a new part has no offset to save.
CKelStbJointShapeT::CKelStbJointShapeT(CKelStbManager* pManager) : CKelStbJointShapeH(pManager) {}

CKelStbJointShapeT::~CKelStbJointShapeT() = default;

const wchar_t* CKelStbJointShapeT::GetElementName() const { return ElementName; }

bool CKelStbJointShapeT::Load(kel::XmlReader& reader) {
  // The base Load is not called. This class's table repeats the four common attributes and adds
  // the offset, so an attribute added to the base table alone would not be read here.
  return LoadLeaf<CKelStbJointShapeT>(*this, kAttributes, reader, kClassName);
}

bool CKelStbJointShapeT::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbJointShapeT>(writer, *this, kAttributes, kClassName);
}

void CKelStbJointShapeT::Dump(std::FILE* file) const {
  // Here kAttributes means the T table, which hides the inherited one; that is what gives the dump
  // its offset_T column.
  WriteTableRows<CKelStbJointShapeT>(file, *this, kAttributes);
}
