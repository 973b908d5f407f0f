// CKelStbJointColumnShapeCross: the cross joint shape of a column.
#include "joints/KelStbJointColumnShapeCross.h"

#include "core/KelStbTableRows.h"
#include "joints/KelStbJointShapeSlots.h"
#include "joints/KelStbJointShapeCross.h"
#include "joints/KelStbJointShapeCrossXFlange.h"
#include "joints/KelStbJointShapeCrossXWebLong.h"
#include "joints/KelStbJointShapeCrossXWebShort.h"
#include "joints/KelStbJointShapeCrossYFlange.h"
#include "joints/KelStbJointShapeCrossYWebLong.h"
#include "joints/KelStbJointShapeCrossYWebShort.h"

// field                                         1.x name       2.0 name       type               write
const KelStbAttribute<CKelStbJointColumnShapeCross> CKelStbJointColumnShapeCross::kAttributes[] = {
    {&CKelStbJointColumnShapeCross::m_id,          L"id",         L"id",         ValueKind::Int,    WriteRule::Always},
    {&CKelStbJointColumnShapeCross::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,   WriteRule::Always},
    {&CKelStbJointColumnShapeCross::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,   WriteRule::Always},
};

const wchar_t* const CKelStbJointColumnShapeCross::ElementName = L"StbJointColumnShapeCross";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointColumnShapeCross";
}  // namespace

CKelStbJointColumnShapeCross::CKelStbJointColumnShapeCross(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbJointColumnShapeCross::~CKelStbJointColumnShapeCross() { kel::joints::DeleteParts(Slots(*this)); }

const wchar_t* CKelStbJointColumnShapeCross::GetElementName() const { return ElementName; }

bool CKelStbJointColumnShapeCross::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbJointColumnShapeCross>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        return kel::joints::LoadPart(Slots(*this), name, m_pManager, r);
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbJointColumnShapeCross::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbJointColumnShapeCross>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return kel::joints::SaveParts(Slots(*this), w);
  });
}

CKelStbJointShapeCross* CKelStbJointColumnShapeCross::GetShapeCross(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeCross, m_pManager, bCreate);
}

CKelStbJointShapeCrossXFlange* CKelStbJointColumnShapeCross::GetShapeCrossXFlange(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeCrossXFlange, m_pManager, bCreate);
}

CKelStbJointShapeCrossXWebLong* CKelStbJointColumnShapeCross::GetShapeCrossXWebLong(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeCrossXWebLong, m_pManager, bCreate);
}

CKelStbJointShapeCrossXWebShort* CKelStbJointColumnShapeCross::GetShapeCrossXWebShort(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeCrossXWebShort, m_pManager, bCreate);
}

CKelStbJointShapeCrossYFlange* CKelStbJointColumnShapeCross::GetShapeCrossYFlange(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeCrossYFlange, m_pManager, bCreate);
}

CKelStbJointShapeCrossYWebLong* CKelStbJointColumnShapeCross::GetShapeCrossYWebLong(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeCrossYWebLong, m_pManager, bCreate);
}

CKelStbJointShapeCrossYWebShort* CKelStbJointColumnShapeCross::GetShapeCrossYWebShort(bool bCreate) {
  return kel::joints::GetOrCreatePart(m_pShapeCrossYWebShort, m_pManager, bCreate);
}

void CKelStbJointColumnShapeCross::Dump(std::FILE* file) const {
  kel::joints::DumpParts(Slots(*this), file);
  WriteTableRows<CKelStbJointColumnShapeCross>(file, *this, kAttributes);
}
