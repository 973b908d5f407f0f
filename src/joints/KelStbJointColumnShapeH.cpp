// CKelStbJointColumnShapeH: the H joint shape of a column.
#include "joints/KelStbJointColumnShapeH.h"

#include "core/KelStbTableRows.h"
#include "joints/KelStbJointShapeSlots.h"

// field                                     1.x name       2.0 name       type               write
const KelStbAttribute<CKelStbJointColumnShapeH> CKelStbJointColumnShapeH::kAttributes[] = {
    {&CKelStbJointColumnShapeH::m_id,          L"id",         L"id",         ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointColumnShapeH::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointColumnShapeH::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,   WriteRule::Always},
};

const wchar_t* const CKelStbJointColumnShapeH::ElementName = L"StbJointColumnShapeH";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointColumnShapeH";
}  // namespace

CKelStbJointColumnShapeH::CKelStbJointColumnShapeH(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbJointColumnShapeH::~CKelStbJointColumnShapeH() { kel::joints::DeleteParts(Slots(*this)); }

const wchar_t* CKelStbJointColumnShapeH::GetElementName() const { return ElementName; }

bool CKelStbJointColumnShapeH::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbJointColumnShapeH>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        return kel::joints::LoadPart(Slots(*this), name, m_pManager, r);
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbJointColumnShapeH::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbJointColumnShapeH>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return kel::joints::SaveParts(Slots(*this), w);
  });
}

bool CKelStbJointColumnShapeH::Set(int id, const stStbJointShapeH& record) {
  m_id = id;
  m_sJointName = record.jointName;
  m_sJointMark = record.jointMark;
  kel::joints::SetShapeHParts(*this, record);
  return true;
}

CKelStbJointShapeH* CKelStbJointColumnShapeH::GetShapeH(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeH, m_pManager, bCreate);
}

CKelStbJointShapeHFlange* CKelStbJointColumnShapeH::GetShapeHFlange(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeHFlange, m_pManager, bCreate);
}

CKelStbJointShapeHWeb* CKelStbJointColumnShapeH::GetShapeHWeb(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeHWeb, m_pManager, bCreate);
}

void CKelStbJointColumnShapeH::Dump(std::FILE* file) const {
  kel::joints::DumpParts(Slots(*this), file);
  WriteTableRows<CKelStbJointColumnShapeH>(file, *this, kAttributes);
}
