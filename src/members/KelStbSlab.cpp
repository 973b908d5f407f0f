// CKelStbSlab: one slab of the model with its outline and openings.
#include "members/KelStbSlab.h"

#include "core/KelStbNodeid.h"

//   field                               1.x name                2.0 name                type               write
const KelStbAttribute<CKelStbSlab> CKelStbSlab::kAttributes[] = {
    {&CKelStbSlab::m_id,                 L"id",                  L"id",                  ValueKind::Int,    WriteRule::Always},
    {&CKelStbSlab::m_sName,              L"name",                L"name",                ValueKind::Text,   WriteRule::Always},
    {&CKelStbSlab::m_nIdSection,         L"id_section",          L"id_section",          ValueKind::Int,    WriteRule::Always},
    {&CKelStbSlab::m_sKindStructure,     L"kind_structure",      L"kind_structure",      ValueKind::Text,   WriteRule::Always},
    {&CKelStbSlab::m_sKindSlab,          L"kind_slab",           L"kind_slab",           ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSlab::m_dLevel,             L"level",               L"level",               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSlab::m_dThicknessExUpper,  L"thickness_ex_upper",  L"thickness_ex_upper",  ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSlab::m_dThicknessExBottom, L"thickness_ex_bottom", L"thickness_ex_bottom", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSlab::m_sDirLoad,           L"dir_load",            L"dir_load",            ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSlab::m_dAngleLoad,         L"angle_load",          L"angle_load",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSlab::m_nIsFoundation,      L"isFoundation",        L"isFoundation",        ValueKind::Bool,   WriteRule::WhenSet},
};

const wchar_t* const CKelStbSlab::ElementName = L"StbSlab";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSlab";
}  // namespace

CKelStbSlab::CKelStbSlab(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

// The outline, then every opening in order.
CKelStbSlab::~CKelStbSlab() {
  m_pNodeidList.reset();
  for (std::unique_ptr<CKelStbOpen>& open : m_opens) open.reset();
}

const wchar_t* CKelStbSlab::GetElementName() const { return ElementName; }

bool CKelStbSlab::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSlab>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        // Only the version's spelling of the outline is taken; a second outline adds to the first.
        if (IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager)))
          return LoadOwnedChild(m_pNodeidList, m_pManager, r);
        if (IsSameName(name, CKelStbOpen::ElementName)) return LoadListChild(m_opens, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool CKelStbSlab::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSlab>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    if (m_pNodeidList && !m_pNodeidList->Save(w)) return false;
    return SaveList(w, m_opens);
  });
}

void CKelStbSlab::CollectNodeIds(std::set<int>& ids) const {
  if (!m_pNodeidList) return;
  for (const std::unique_ptr<CKelStbNodeid>& entry : m_pNodeidList->GetItems())
    if (entry->GetId() != INT_MIN) ids.insert(entry->GetId());
}
