// CKelStbJoint: the common attributes of every joint kind.
#include "joints/KelStbJoint.h"

// field                                   1.x name          2.0 name          type                write
const KelStbAttribute<CKelStbJoint> CKelStbJoint::kCommonAttributes[] = {
    {&CKelStbJoint::m_id,                  L"id",            L"id",            ValueKind::Int,     WriteRule::Always},
    {&CKelStbJoint::m_sName,               L"name",          L"name",          ValueKind::Text,    WriteRule::Always},
    {&CKelStbJoint::m_sKind,               L"kind",          L"kind",          ValueKind::Text,    WriteRule::Always},
    {&CKelStbJoint::m_sAttachFace,         L"attach_face",   L"attach_face",   ValueKind::Text,    WriteRule::Always},
    {&CKelStbJoint::m_nIdCoord,            L"id_coord",      L"id_coord",      ValueKind::Int,     WriteRule::Always},
    {&CKelStbJoint::m_nIdCoordNum,         L"id_coord_num",  L"id_coord_num",  ValueKind::Int,     WriteRule::Always},
    {&CKelStbJoint::m_dWeight,             L"weight",        L"weight",        ValueKind::Double,  WriteRule::Always},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJoint";
}  // namespace

CKelStbJoint::CKelStbJoint(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbJoint::~CKelStbJoint() = default;

bool CKelStbJoint::Load(kel::XmlReader& reader) {
  std::wstring name;
  std::wstring value;
  // A failed read returns before any field is touched. A name that is read but not known still
  // counts as success.
  if (!ReadAttribute(reader, name, value)) return false;
  LoadCommonAttribute(name, value);
  return true;
}

// The last stop for a name: LoadJoint tries the kind's own table and passes on here what that
// lacks. Nothing is returned, so an unknown name cannot make a load fail.
void CKelStbJoint::LoadCommonAttribute(const std::wstring& name, const std::wstring& value) {
  if (StoreAttribute<CKelStbJoint>(*this, kCommonAttributes, name, value)) return;
  kel::engine::LogUnknownAttribute(m_pManager, kClassName, L"Load", name);
}

// Writes attributes only, so the start tag must already be open. SaveJoint calls it with the class
// name in front, because a plain call would reach the kind's override and recurse.
bool CKelStbJoint::Save(kel::XmlWriter& writer) {
  return SaveAttributes<CKelStbJoint>(writer, *this, kCommonAttributes, kClassName);
}

bool CKelStbJoint::Set(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                       int idCoord, int idCoordNum, double weight) {
  SetCommon(id, szName, szKind, szAttachFace, idCoord, idCoordNum, weight);
  return true;
}

// Overwrites all seven fields without range checks, so nothing of an earlier state survives.
void CKelStbJoint::SetCommon(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                             int idCoord, int idCoordNum, double weight) {
  m_id = id;
  // Assigning a null pointer to a std::wstring is undefined, hence the test before each text.
  m_sName = szName ? szName : L"";
  m_sKind = szKind ? szKind : L"";
  m_sAttachFace = szAttachFace ? szAttachFace : L"";
  // First id and count belong together: idCoord 12 with idCoordNum 3 stands for the coordinates
  // 12, 13 and 14.
  m_nIdCoord = idCoord;
  m_nIdCoordNum = idCoordNum;
  m_dWeight = weight;
}
