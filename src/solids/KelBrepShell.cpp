// Shell of a solid.
#include "solids/KelBrepShell.h"

#include "core/KelLogOut.h"
#include "solids/KelBrepArchive.h"
#include "solids/KelBrepFace.h"

CKelBrepShell::CKelBrepShell(CKelBrepSolid* solid) : m_pSolid(solid) {}

CKelBrepShell::~CKelBrepShell() = default;

CKelBrepFace* CKelBrepShell::GetFace(int index) const
{
  if (index < 0 || index >= GetFaceCount())
    return nullptr;
  return m_vpFace[static_cast<size_t>(index)].get();
}

void CKelBrepShell::Clear() { m_vpFace.clear(); }

int CKelBrepShell::AddFace(CKelBrepFace* face)
{
  if (face)
    m_vpFace.emplace_back(face);
  return GetFaceCount();
}

int CKelBrepShell::AddEdges(stBrepEdgeList& edges) const
{
  edges.clear();
  for (const auto& face : m_vpFace) {
    const int result = face->AddEdges(edges);
    if (result < 0)
      return result;
  }
  return static_cast<int>(edges.size());
}

void CKelBrepShell::GetCenter(double out[3]) const
{
  if (out && !m_vpFace.empty())
    m_vpFace.front()->GetCenter(out);
}

int CKelBrepShell::Serialize(CKelBrepArchive& ar)
{
  if (ar.IsStoring()) {
    ar.WriteInt32(GetFaceCount());
    ar.WriteInt32(0);
    for (const auto& face : m_vpFace)
      face->Serialize(ar);
    return 8;
  }
  std::uint8_t bytes[8] = {};
  const int headerBytes = static_cast<int>(ar.ReadBlock(bytes, sizeof bytes));
  stHeader header;
  header.nFaceCount = CKelBrepArchive::DecodeInt32(bytes);
  for (std::int32_t i = 0; i < header.nFaceCount; ++i) {
    auto face = std::make_unique<CKelBrepFace>(this);
    // A face without header bytes means the data has ended.
    if (face->Serialize(ar) == 0)
      break;
    m_vpFace.push_back(std::move(face));
  }
  return headerBytes;
}

void CKelBrepShell::LogOut(CKelLogOut& log) const
{
  log.Printf(LOG_MSG, L">>>> CKelBrepShell");
  for (size_t i = 0; i < m_vpFace.size(); ++i) {
    log.Printf(LOG_MSG, L"---- m_vpFace[%d] ----", static_cast<int>(i));
    m_vpFace[i]->LogOut(log);
  }
  log.Printf(LOG_MSG, L"<<<< CKelBrepShell");
}
