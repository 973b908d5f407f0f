// CKelStbNode: one node of the model.
#include "core/KelStbNode.h"

#include <cmath>

#include "core/KelPrintf.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbNodes.h"

// field                        1.x name       2.0 name       type               write
const KelStbAttribute<CKelStbNode> CKelStbNode::kAttributes[] = {
    {&CKelStbNode::m_id,         L"id",         L"id",         ValueKind::Int,    WriteRule::Always},
    {&CKelStbNode::m_X,          L"x",          L"X",          ValueKind::Double, WriteRule::Always},
    {&CKelStbNode::m_Y,          L"y",          L"Y",          ValueKind::Double, WriteRule::Always},
    {&CKelStbNode::m_Z,          L"z",          L"Z",          ValueKind::Double, WriteRule::Always},
    {&CKelStbNode::m_sKind,      L"kind",       L"kind",       ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbNode::m_nIdMember,  L"id_member",  L"id_member",  ValueKind::Int,    WriteRule::WhenSet},
};

const wchar_t* const CKelStbNode::ElementName = L"StbNode";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbNode";

// Both ends count as inside: with given 100 and tolerance 0.5, the values 99.5 and 100.5 match and
// 100.6 does not. A negative tolerance matches nothing.
bool IsWithin(double value, double given, double tol) { return value >= given - tol && given + tol >= value; }

bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) { return IsSameName(a, b.c_str()); }
}  // namespace

CKelStbNode::CKelStbNode(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

const wchar_t* CKelStbNode::GetElementName() const { return ElementName; }

bool CKelStbNode::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbNode>(*this, kAttributes, reader, kClassName);
}

bool CKelStbNode::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbNode>(writer, *this, kAttributes, kClassName);
}

bool CKelStbNode::Set(int id, double x, double y, double z, const wchar_t* kind, int idMember) {
  // A node of a list may move and change its id: its list files it again under the new id and coordinates.
  // The list holds one node per id, so an id that another of its nodes holds is refused.
  CKelStbNodes* list = m_pList;
  // Comes first, while m_id still holds the old id, so that a refusal leaves the node's fields as
  // they were. A node without a list skips the filing steps and just takes the values.
  if (list && id != m_id && !list->RekeyNode(*this, id)) return false;
  // Must run before the coordinates change, because the list has the node filed under the old
  // ones; IndexNode files it again once the new ones are set.
  if (list) list->UnindexNode(*this);
  m_id = id;
  m_X = x;
  m_Y = y;
  m_Z = z;
  if (list) list->IndexNode(*this);
  // SetKindMember returns true in every case, so the refused id above is the only way Set fails.
  return SetKindMember(kind, idMember);
}

bool CKelStbNode::SetKindMember(const wchar_t* kind, int idMember) {
  SetIfGiven(m_sKind, kind);
  SetIfGiven(m_nIdMember, idMember);
  return true;
}

int CKelStbNode::Get(double* xyz, std::wstring& kind, int& idMember) const {
  // Null is allowed for a caller that does not want the coordinates; otherwise there must be room
  // for three doubles.
  if (xyz) {
    xyz[0] = m_X;
    xyz[1] = m_Y;
    xyz[2] = m_Z;
  }
  kind = m_sKind;
  idMember = m_nIdMember;
  return m_id;
}

// All three coordinates must lie within their tolerances before the kind is looked at. A null kind
// list accepts any kind, while an empty list accepts none.
bool CKelStbNode::IsMatch(double x, double y, double z, double tolX, double tolY, double tolZ,
                          const std::vector<std::wstring>* kinds) const {
  if (!IsWithin(m_X, x, tolX) || !IsWithin(m_Y, y, tolY) || !IsWithin(m_Z, z, tolZ)) return false;
  if (!kinds) return true;
  for (const std::wstring& kind : *kinds)
    if (EqualsIgnoringCase(m_sKind, kind)) return true;
  return false;
}

bool CKelStbNode::IsMatch(double x, double y, double z, double tol) const {
  return IsMatch(x, y, z, tol, tol, tol, nullptr);
}

void CKelStbNode::PrintNode() const { KelDebugPrintf(L"m_X,m_Y,m_Z = (%f, %f, %f)\n", m_X, m_Y, m_Z); }

void CKelStbNode::Dump(std::FILE* file) const {
  // Takes the column name from the attribute table by row, in the spelling of the manager's
  // version, "x" or "X". The values below are listed by hand in the table's order, so a reordered
  // table needs the same change here.
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  // Seven fields are the element name and the six attributes. The value line starts with an empty
  // field so that each value stands under its own name.
  WriteCsvLine(file, 7, ElementName, header(0), header(1), header(2), header(3), header(4), header(5));
  // Each formatted value has its own buffer, because all of them are in use in the same
  // WriteCsvLine call.
  std::wstring id, x, y, z, member;
  WriteCsvLine(file, 7, L"", FormatUnsetInt(id, m_id), FormatUnsetDouble(x, m_X), FormatUnsetDouble(y, m_Y),
               FormatUnsetDouble(z, m_Z), m_sKind, FormatUnsetInt(member, m_nIdMember));
}
