// Solid of a KBR file.
#include "solids/KelBrepSolid.h"

#include <algorithm>

#include "core/KelLogOut.h"
#include "solids/KelBrepArchive.h"
#include "solids/KelBrepLists.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepShell.h"
#include "solids/KelBrepVertex.h"

// Owns the vertices, the outer shell and the inner shells of one body, along with its product
// data. Loops only refer to the vertices, by pointer in memory and by list position in the file,
// so the order of the vertex list must not change while loops use it. FindVertex and AddVertex let
// loops share corners, and GetVertexIndex supplies the positions for edges and records. Reading
// fills the vertices first and the shells afterwards, since each loop looks its vertices up
// through this solid.
CKelBrepSolid::CKelBrepSolid(CKelBrepManager* manager, int id) : m_pManager(manager) { m_info.m_Id = id; }

CKelBrepSolid::~CKelBrepSolid() = default;

// Takes ownership of the shell and deletes the one held before; null leaves the solid without an
// outer shell.
bool CKelBrepSolid::SetOuter(CKelBrepShell* shell)
{
  // Setting the shell already held must not delete it.
  if (shell != m_pOuter.get())
    m_pOuter.reset(shell);
  return true;
}

CKelBrepShell* CKelBrepSolid::GetInner(int index) const { return kel::brep::ItemAt(m_vpInner, index); }

// Takes ownership and returns the new count; a null shell is ignored and the count stays.
int CKelBrepSolid::AddInner(CKelBrepShell* shell)
{
  if (shell)
    m_vpInner.emplace_back(shell);
  return GetInnerCount();
}

CKelBrepVertex* CKelBrepSolid::GetVertex(int index) const { return kel::brep::ItemAt(m_vpVertex, index); }

int CKelBrepSolid::GetVertexIndex(const CKelBrepVertex* vertex) const
{
  if (!vertex)
    return -1;
  // The vertex's own index is its position once added or read; try it before the scan.
  if (GetVertex(vertex->GetIndex()) == vertex)
    return vertex->GetIndex();
  // Reached when the vertex's own index does not lead back to it, for instance a vertex of another
  // solid. Comparing addresses keeps such a vertex from passing as the one held at the same
  // position; it gets -1.
  auto found = std::find_if(m_vpVertex.begin(), m_vpVertex.end(),
                            [vertex](const auto& held) { return held.get() == vertex; });
  return found == m_vpVertex.end() ? -1 : static_cast<int>(found - m_vpVertex.begin());
}

CKelBrepVertex* CKelBrepSolid::FindVertex(const CKelGePoint3d& point) const
{
  // Without a manager the tolerance falls back to 0.0001, the manager's own default. The first
  // match in list order wins, even if a later vertex is closer.
  const double tol = m_pManager ? m_pManager->GetPointAllowance() : 0.0001;
  for (const auto& vertex : m_vpVertex) {
    if (vertex->IsEqual(point, tol))
      return vertex.get();
  }
  return nullptr;
}

void CKelBrepSolid::AddVertex(CKelBrepVertex* vertex)
{
  if (!vertex)
    return;
  // The count before appending is the position the vertex is about to take: the first gets 0.
  // GetVertexIndex uses this for its quick test.
  vertex->SetIndex(GetVertexCount());
  m_vpVertex.emplace_back(vertex);
}

void CKelBrepSolid::Transform(const double origin[3], const double axes[9], bool inverse)
{
  // Each shared vertex is moved once here, however many loops refer to it, and the loops follow
  // through their pointers.
  for (const auto& vertex : m_vpVertex)
    vertex->Transform(origin, axes, inverse);
}

void CKelBrepSolid::ToLocalCoordinates()
{
  // The origin has to be set before the transform that uses it. With no outer shell, or one
  // without faces, m_dOrigin keeps its earlier value.
  if (m_pOuter)
    m_pOuter->GetCenter(m_dOrigin);
  Transform(m_dOrigin, m_dAxes, true);
}

int CKelBrepSolid::AddEdges(stBrepEdgeList& edges) const
{
  // Only the outer shell supplies edges. The list is emptied here too, so a caller does not see
  // edges from an earlier call.
  if (!m_pOuter) {
    edges.clear();
    return 0;
  }
  return m_pOuter->AddEdges(edges);
}

namespace {

// The eight texts of the record, in file order.
std::wstring T_SolidProductInfo::* const kTextFields[] = {
    &T_SolidProductInfo::m_sListName, &T_SolidProductInfo::m_sSizeStr, &T_SolidProductInfo::m_sAiban,
    &T_SolidProductInfo::m_sKoku,     &T_SolidProductInfo::m_sSeihin,  &T_SolidProductInfo::m_sKikaku,
    &T_SolidProductInfo::m_sMark,     &T_SolidProductInfo::m_sSeihinGrp,
};

}  // namespace

// The record runs: two counts, five numbers, the weight, eight texts, two more numbers, the
// vertices, the outer shell, the inner shells. Both branches must keep this order. Reading appends
// to the lists, so it needs a new solid; otherwise the stored indexes would point at older
// vertices.
int CKelBrepSolid::Serialize(CKelBrepArchive& ar)
{
  if (ar.IsStoring()) {
    nInnerCount = GetInnerCount();
    nVertexCount = GetVertexCount();
    ar.WriteInt32(nInnerCount);
    ar.WriteInt32(nVertexCount);
    ar.WriteInt32(m_info.m_Id);
    ar.WriteInt32(m_info.m_nBuino);
    ar.WriteInt32(m_info.m_nBuhinno);
    ar.WriteInt32(m_info.m_nKai);
    ar.WriteInt32(m_info.m_nSyuzai);
    ar.WriteDouble(m_info.m_dWeight);
    for (auto field : kTextFields)
      ar.WriteString(m_info.*field);
    ar.WriteInt32(m_info.m_nSpCode);
    ar.WriteInt32(m_info.m_nSeihinGrp);
    for (const auto& vertex : m_vpVertex)
      vertex->Serialize(ar);
    if (m_pOuter) {
      m_pOuter->Serialize(ar);
    } else {
      // An empty shell header, so that the record reads back with an empty outer shell.
      ar.WriteInt32(0);
      ar.WriteInt32(0);
    }
    for (const auto& shell : m_vpInner)
      shell->Serialize(ar);
    // Counts 28 per vertex and 8 per shell header, leaving out the fixed fields, the texts and the
    // faces. With 8 vertices and 1 inner shell that is 224 + 16 = 240, the same sum a complete
    // read returns.
    return 28 * nVertexCount + 8 * (1 + nInnerCount);
  }

  // The fixed part goes into locals first, so data ending inside it returns 0 with the members
  // unchanged.
  std::int32_t counts[2] = {0, 0};
  std::int32_t numbers[5] = {0, 0, 0, 0, 0};
  double weight = 0.0;
  if (!ar.ReadInt32(counts[0]) || !ar.ReadInt32(counts[1]))
    return 0;
  for (std::int32_t& number : numbers) {
    if (!ar.ReadInt32(number))
      return 0;
  }
  if (!ar.ReadDouble(weight))
    return 0;
  std::wstring texts[std::size(kTextFields)];
  for (std::wstring& text : texts) {
    if (!ar.ReadString(text))
      return 0;
  }
  std::int32_t spCode = 0;
  std::int32_t seihinGrp = 0;
  if (!ar.ReadInt32(spCode) || !ar.ReadInt32(seihinGrp))
    return 0;

  nInnerCount = counts[0];
  nVertexCount = counts[1];
  m_info.m_Id = numbers[0];
  m_info.m_nBuino = numbers[1];
  m_info.m_nBuhinno = numbers[2];
  m_info.m_nKai = numbers[3];
  m_info.m_nSyuzai = numbers[4];
  m_info.m_dWeight = weight;
  for (size_t i = 0; i < std::size(kTextFields); ++i)
    m_info.*kTextFields[i] = std::move(texts[i]);
  m_info.m_nSpCode = spCode;
  m_info.m_nSeihinGrp = seihinGrp;

  int result = 0;
  for (std::int32_t i = 0; i < nVertexCount; ++i) {
    auto vertex = std::make_unique<CKelBrepVertex>();
    // A missing vertex ends the whole record with 0, because the shells that follow would refer to
    // positions that were not filled.
    if (vertex->Serialize(ar) == 0)
      return 0;
    vertex->SetIndex(GetVertexCount());
    m_vpVertex.push_back(std::move(vertex));
    result += 28;
  }
  // The outer shell exists after this even when its record holds no faces, matching the empty
  // header written for a solid without one.
  m_pOuter = std::make_unique<CKelBrepShell>(this);
  result += m_pOuter->Serialize(ar);
  for (std::int32_t i = 0; i < nInnerCount; ++i) {
    auto shell = std::make_unique<CKelBrepShell>(this);
    const int headerBytes = shell->Serialize(ar);
    // Without header bytes the data has ended: stop rather than make one empty shell per claimed count.
    if (headerBytes == 0)
      break;
    result += headerBytes;
    m_vpInner.push_back(std::move(shell));
  }
  // A failed archive turns the sum into 0; the manager's ReadRecords then discards this solid and
  // stops.
  return ar.IsFailed() ? 0 : result;
}

// The product data is written in every case; the three flags add the outer shell, the inner shells
// and the vertex list.
void CKelBrepSolid::LogOut(CKelLogOut& log, bool bOuter, bool bInside, bool bVert) const
{
  log.Printf(LOG_MSG, L">>>> CKelBrepSolid");
  log.Printf(LOG_MSG, L"m_Id = %d, m_nBuino = %d, m_nBuhinno = %d", m_info.m_Id, m_info.m_nBuino,
             m_info.m_nBuhinno);
  log.Printf(LOG_MSG, L"m_nKai = %d, m_nSyuzai = %d, m_dWeight = %f", m_info.m_nKai, m_info.m_nSyuzai,
             m_info.m_dWeight);
  log.Printf(LOG_MSG, L"m_sListName = %s, m_sSizeStr = %s, m_sAiban = %s, m_sKoku = %s, m_sSeihin = %s",
             m_info.m_sListName.c_str(), m_info.m_sSizeStr.c_str(), m_info.m_sAiban.c_str(),
             m_info.m_sKoku.c_str(), m_info.m_sSeihin.c_str());
  log.Printf(LOG_MSG, L"m_sKikaku = %s, m_sMark = %s m_sSeihinGrp = %s m_nSpCode = %d m_nSeihinGrp = %d",
             m_info.m_sKikaku.c_str(), m_info.m_sMark.c_str(), m_info.m_sSeihinGrp.c_str(), m_info.m_nSpCode,
             m_info.m_nSeihinGrp);
  if (bOuter && m_pOuter)
    m_pOuter->LogOut(log);
  if (bInside) {
    for (size_t i = 0; i < m_vpInner.size(); ++i) {
      log.Printf(LOG_MSG, L"---- m_vpInner[%d] ----", static_cast<int>(i));
      m_vpInner[i]->LogOut(log);
    }
  }
  if (bVert) {
    for (size_t i = 0; i < m_vpVertex.size(); ++i) {
      log.Printf(LOG_MSG, L"---- m_vpVertex[%d] ----", static_cast<int>(i));
      m_vpVertex[i]->LogOut(log);
    }
  }
  log.Printf(LOG_MSG, L"<<<< CKelBrepSolid");
}
