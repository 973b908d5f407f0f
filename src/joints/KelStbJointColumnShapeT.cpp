// CKelStbJointColumnShapeT: the T joint shape of a column.
#include "joints/KelStbJointColumnShapeT.h"

#include "core/KelStbTableRows.h"
#include "joints/KelStbJointShapeSlots.h"
#include "joints/KelStbJointShapeT.h"
#include "joints/KelStbJointShapeTFlangeH.h"
#include "joints/KelStbJointShapeTFlangeT.h"
#include "joints/KelStbJointShapeTWebHLong.h"
#include "joints/KelStbJointShapeTWebHShort.h"
#include "joints/KelStbJointShapeTWebT.h"

// field                                     1.x name       2.0 name       type               write
const KelStbAttribute<CKelStbJointColumnShapeT> CKelStbJointColumnShapeT::kAttributes[] = {
    {&CKelStbJointColumnShapeT::m_id,          L"id",         L"id",         ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointColumnShapeT::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointColumnShapeT::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,   WriteRule::Always},
};

const wchar_t* const CKelStbJointColumnShapeT::ElementName = L"StbJointColumnShapeT";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointColumnShapeT";
}  // namespace

CKelStbJointColumnShapeT::CKelStbJointColumnShapeT(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbJointColumnShapeT::~CKelStbJointColumnShapeT() { kel::joints::DeleteParts(Slots(*this)); }

const wchar_t* CKelStbJointColumnShapeT::GetElementName() const { return ElementName; }

bool CKelStbJointColumnShapeT::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbJointColumnShapeT>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        return kel::joints::LoadPart(Slots(*this), name, m_pManager, r);
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbJointColumnShapeT::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbJointColumnShapeT>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return kel::joints::SaveParts(Slots(*this), w);
  });
}

CKelStbJointShapeT* CKelStbJointColumnShapeT::GetShapeT(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeT, m_pManager, bCreate);
}

CKelStbJointShapeTFlangeH* CKelStbJointColumnShapeT::GetShapeTFlangeH(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeTFlangeH, m_pManager, bCreate);
}

CKelStbJointShapeTWebHLong* CKelStbJointColumnShapeT::GetShapeTWebHLong(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeTWebHLong, m_pManager, bCreate);
}

CKelStbJointShapeTWebHShort* CKelStbJointColumnShapeT::GetShapeTWebHShort(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeTWebHShort, m_pManager, bCreate);
}

CKelStbJointShapeTFlangeT* CKelStbJointColumnShapeT::GetShapeTFlangeT(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeTFlangeT, m_pManager, bCreate);
}

CKelStbJointShapeTWebT* CKelStbJointColumnShapeT::GetShapeTWebT(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeTWebT, m_pManager, bCreate);
}

void CKelStbJointColumnShapeT::Dump(std::FILE* file) const {
  kel::joints::DumpParts(Slots(*this), file);
  WriteTableRows<CKelStbJointColumnShapeT>(file, *this, kAttributes);
}
