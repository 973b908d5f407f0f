// Key plan of a KBR file.
#include "solids/KelBrepKeyPlan.h"

#include <cstring>

#include "core/KelLogOut.h"
#include "geometry/KelGeMath3d.h"
#include "solids/KelBrepArchive.h"
#include "solids/KelBrepLists.h"
#include "solids/KelBrepText.h"
#include "solids/KelBrepVertex.h"

namespace {

// Keeps a level or grid line as a type, a name and one or two vertices when built by Set, and
// moves it to and from the archive as a 24-byte header followed by the vertex records. Both Set
// and loading append to the vertices already held, so a fresh object is expected for each key
// plan.
constexpr double kPointTolerance = 0.0001;

}  // namespace

CKelBrepKeyPlan::CKelBrepKeyPlan(CKelBrepManager* manager) : m_pManager(manager) {}

CKelBrepKeyPlan::~CKelBrepKeyPlan() = default;

CKelBrepVertex* CKelBrepKeyPlan::GetVetex(int index) const { return kel::brep::ItemAt(m_vpVertex, index); }

void CKelBrepKeyPlan::AddVertex(CKelBrepVertex* vertex)
{
  if (vertex)
    m_vpVertex.emplace_back(vertex);
}

int CKelBrepKeyPlan::Set(int type, const wchar_t* name, double value)
{
  // Refused before anything is stored: a line grid needs two points, which the other Set takes.
  // TYPE_NONE and types above 3 pass this test and end in the default case, after type and name
  // have been stored.
  if (type < TYPE_NONE || type == TYPE_LINE_GRID)
    return -1;
  m_nType = type;
  m_sName = name ? name : L"";
  CKelGePoint3d point;
  switch (type) {
  case TYPE_LEVEL:
    point.SetPointZ(value);
    break;
  case TYPE_Y_GRID:
    point.SetPointY(value);
    break;
  case TYPE_X_GRID:
    point.SetPointX(value);
    break;
  default:
    return -1;
  }
  AddVertex(new CKelBrepVertex(point));
  return 0;
}

int CKelBrepKeyPlan::Set(int type, const wchar_t* name, const CKelGePoint3d& p1, const CKelGePoint3d& p2)
{
  if (type < TYPE_Y_GRID)
    return -1;
  const bool equal = p1.IsEqual(p2, kPointTolerance);
  // Two equal points give a line no direction. The test comes before the members are set, so a
  // refused call leaves the key plan as it was; for other types equal points simply make one
  // vertex.
  if (type == TYPE_LINE_GRID && equal)
    return -2;
  m_nType = type;
  m_sName = name ? name : L"";
  AddVertex(new CKelBrepVertex(p1));
  if (!equal)
    AddVertex(new CKelBrepVertex(p2));
  return 0;
}

void CKelBrepKeyPlan::Transform(const double origin[3], const double axes[9])
{
  for (const auto& vertex : m_vpVertex)
    vertex->Transform(origin, axes, false);
}

int CKelBrepKeyPlan::Serialize(CKelBrepArchive& ar)
{
  if (ar.IsStoring()) {
    std::uint8_t bytes[kHeaderSize] = {};
    CKelBrepArchive::EncodeInt32(bytes, GetVertexCount());
    CKelBrepArchive::EncodeInt32(bytes + 4, m_nType);
    // A name longer than the field allows is written as an empty name.
    const std::string name = EncodeAnsiText(m_sName);
    // No terminator is copied: the buffer starts as zeros, and 11 bytes at most in the 16-byte
    // field leave zeros behind the name.
    if (name.size() <= static_cast<size_t>(kMaxNameBytes))
      std::memcpy(bytes + 8, name.data(), name.size());
    ar.WriteBlock(bytes, sizeof bytes);
    for (const auto& vertex : m_vpVertex)
      vertex->Serialize(ar);
    // Computed from the counts, for example 24 + 28 * 2 = 80 for two vertices; a failed write
    // shows only in the archive's state.
    return kHeaderSize + 28 * GetVertexCount();
  }
  std::uint8_t bytes[kHeaderSize] = {};
  // A short read leaves the rest of the buffer zero, so a missing vertex count decodes as 0 and
  // the loop below does not run.
  int result = static_cast<int>(ar.ReadBlock(bytes, sizeof bytes));
  stHeader header;
  header.nVertexCount = CKelBrepArchive::DecodeInt32(bytes);
  header.m_nType = CKelBrepArchive::DecodeInt32(bytes + 4);
  std::memcpy(header.szName, bytes + 8, sizeof header.szName);
  m_nType = header.m_nType;
  // strnlen stops at 16 bytes, because a name read from a file may fill the field without a
  // terminating zero.
  m_sName = DecodeAnsiText(std::string(header.szName, strnlen(header.szName, sizeof header.szName)));
  for (std::int32_t i = 0; i < header.nVertexCount; ++i) {
    auto vertex = std::make_unique<CKelBrepVertex>();
    // A vertex that yields nothing ends the reading with 0, the header bytes included; vertices
    // read before it stay in the list.
    if (vertex->Serialize(ar) == 0)
      return 0;
    m_vpVertex.push_back(std::move(vertex));
    result += 28;
  }
  return result;
}

void CKelBrepKeyPlan::LogOut(CKelLogOut& log) const
{
  log.Printf(LOG_MSG, L">>>> CKelBrepKeyPlan");
  log.Printf(LOG_MSG, L"m_nType = %d, m_sName = %s", m_nType, m_sName.c_str());
  for (size_t i = 0; i < m_vpVertex.size(); ++i) {
    log.Printf(LOG_MSG, L"---- m_vpVertex[%d] ----", static_cast<int>(i));
    m_vpVertex[i]->LogOut(log);
  }
  log.Printf(LOG_MSG, L"<<<< CKelBrepKeyPlan");
}
