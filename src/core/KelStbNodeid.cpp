// CKelStbNodeid: one node id of a node id list.
#include "core/KelStbNodeid.h"

#include "core/KelStbManager.h"

// field                   1.x name  2.0 name  type            write
const KelStbAttribute<CKelStbNodeid> CKelStbNodeid::kAttributes[] = {
    {&CKelStbNodeid::m_id,  L"id",    L"id",    ValueKind::Int, WriteRule::Always},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbNodeid";
}  // namespace

// A null manager gives the 1.x name, as does every version other than 2.0. The two names differ
// only in the case of one letter.
const wchar_t* CKelStbNodeid::ElementNameFor(const CKelStbManager* pManager) {
  return pManager && pManager->GetVersion() == STB_VERSION_20 ? L"StbNodeId" : L"StbNodeid";
}

const wchar_t* CKelStbNodeid::GetElementName() const { return ElementNameFor(m_pManager); }

bool CKelStbNodeid::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbNodeid>(*this, kAttributes, reader, kClassName);
}

// Writes by the same kAttributes table that Load reads by, so a changed row affects both
// directions.
bool CKelStbNodeid::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbNodeid>(writer, *this, kAttributes, kClassName);
}
