// CKelStbJointBeamShapeH: the H joint shape of a beam.
#include "joints/KelStbJointBeamShapeH.h"

#include "core/KelStbTableRows.h"
#include "joints/KelStbJointShapeSlots.h"

// The beam joint shape writes its name and mark only when they are not empty.
// field                                   1.x name       2.0 name       type               write
const KelStbAttribute<CKelStbJointBeamShapeH> CKelStbJointBeamShapeH::kAttributes[] = {
    {&CKelStbJointBeamShapeH::m_id,          L"id",         L"id",         ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointBeamShapeH::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbJointBeamShapeH::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,   WriteRule::WhenSet},
};

const wchar_t* const CKelStbJointBeamShapeH::ElementName = L"StbJointBeamShapeH";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointBeamShapeH";
}  // namespace

CKelStbJointBeamShapeH::CKelStbJointBeamShapeH(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbJointBeamShapeH::~CKelStbJointBeamShapeH() { kel::joints::DeleteParts(Slots(*this)); }

const wchar_t* CKelStbJointBeamShapeH::GetElementName() const { return ElementName; }

bool CKelStbJointBeamShapeH::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbJointBeamShapeH>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        return kel::joints::LoadPart(Slots(*this), name, m_pManager, r);
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbJointBeamShapeH::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbJointBeamShapeH>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return kel::joints::SaveParts(Slots(*this), w);
  });
}

bool CKelStbJointBeamShapeH::Set(int id, const stStbJointShapeH& record) {
  m_id = id;
  m_sJointName = record.jointName;
  m_sJointMark = record.jointMark;
  kel::joints::SetShapeHParts(*this, record);
  return true;
}

CKelStbJointShapeH* CKelStbJointBeamShapeH::GetShapeH(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeH, m_pManager, bCreate);
}

CKelStbJointShapeHFlange* CKelStbJointBeamShapeH::GetShapeHFlange(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeHFlange, m_pManager, bCreate);
}

CKelStbJointShapeHWeb* CKelStbJointBeamShapeH::GetShapeHWeb(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeHWeb, m_pManager, bCreate);
}

void CKelStbJointBeamShapeH::Dump(std::FILE* file) const {
  kel::joints::DumpParts(Slots(*this), file);
  WriteTableRows<CKelStbJointBeamShapeH>(file, *this, kAttributes);
}
