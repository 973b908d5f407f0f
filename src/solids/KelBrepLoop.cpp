// Loop of a face.
#include "solids/KelBrepLoop.h"

#include <algorithm>
#include <cmath>

#include "core/KelLogOut.h"
#include "geometry/KelGePoint3dArray.h"
#include "solids/KelBrepArchive.h"
#include "solids/KelBrepFace.h"
#include "solids/KelBrepLists.h"
#include "solids/KelBrepManager.h"
#include "solids/KelBrepShell.h"
#include "solids/KelBrepSolid.h"
#include "solids/KelBrepVertex.h"

namespace {

// Keeps a face's boundary as a ring of borrowed vertex pointers; the vertices belong to the solid,
// reached through the face and its shell. SetPoints turns corner points into shared vertices,
// AddEdges turns neighbouring references into sides identified by vertex index, and Serialize
// stores the same indexes. The ring closes by wrapping the position, so the first corner need not
// be repeated at the end. A solid's vertices must be in place before its loops are read, because
// stored indexes are resolved at once.
constexpr double kEdgeTolerance = 0.0001;

}  // namespace

CKelBrepLoop::CKelBrepLoop(CKelBrepFace* face) : m_pFace(face) {}

CKelBrepLoop::~CKelBrepLoop() = default;

CKelBrepVertex* CKelBrepLoop::GetVertex(int index) const { return kel::brep::ItemAt(m_vpVertex, index); }

CKelBrepSolid* CKelBrepLoop::GetSolid() const
{
  if (!m_pFace || !m_pFace->GetShell())
    return nullptr;
  return m_pFace->GetShell()->GetSolid();
}

void CKelBrepLoop::AddVertex(CKelBrepVertex* vertex) { m_vpVertex.push_back(vertex); }

void CKelBrepLoop::SetPoints(const CKelGePoint3dArray& points, bool bInner)
{
  // The old references and the hole flag are replaced even when there is no solid, so the loop is
  // then left empty.
  m_vpVertex.clear();
  m_bInner = bInner;
  CKelBrepSolid* solid = GetSolid();
  if (!solid)
    return;
  for (int i = 0; i < points.GetCount(); ++i) {
    CKelGePoint3d point;
    points.GetPoint(i, point);
    CKelBrepVertex* vertex = solid->FindVertex(point);
    if (!vertex) {
      vertex = new CKelBrepVertex(point);
      // The solid takes ownership here, before the next point is looked up, so a later point
      // within tolerance of this one finds it instead of adding a second vertex.
      solid->AddVertex(vertex);
    }
    m_vpVertex.push_back(vertex);
    vertex->AddReference(this);
  }
}

int CKelBrepLoop::AddEdges(stBrepEdgeList& edges) const
{
  CKelBrepSolid* solid = GetSolid();
  if (!solid)
    return 0;
  const size_t count = m_vpVertex.size();
  int added = 0;
  for (size_t i = 0; i < count; ++i) {
    const CKelBrepVertex* from = m_vpVertex[i];
    // The modulo joins the last corner to the first: with 4 vertices, i = 3 gives the side 3 to 0.
    // An empty loop never gets here, so count is not zero.
    const CKelBrepVertex* to = m_vpVertex[(i + 1) % count];
    if (!from || !to)
      continue;
    const int a = solid->GetVertexIndex(from);
    const int b = solid->GetVertexIndex(to);
    auto found = std::find_if(edges.begin(), edges.end(), [a, b](const stBrepEdge& edge) {
      return (edge.nFirst == a && edge.nSecond == b) || (edge.nFirst == b && edge.nSecond == a);
    });
    if (found != edges.end()) {
      // The neighbouring face's side lands here. A loop of two distinct vertices also meets
      // itself: 0 to 1 is added, then 1 to 0 raises its use count to 2, and the method returns 1.
      ++found->nUseCount;
      continue;
    }
    stBrepEdge edge;
    edge.nFirst = a;
    edge.nSecond = b;
    edge.nUseCount = 1;
    // A degenerate side (one vertex to itself) keeps both ends, as the segment's setter stores them anyway.
    edge.segment.Set(from->GetPointX(), from->GetPointY(), from->GetPointZ(), to->GetPointX(), to->GetPointY(),
                     to->GetPointZ(), kEdgeTolerance);
    edges.push_back(edge);
    ++added;
  }
  return added;
}

// Takes a unit normal at each corner from its two sides and sums, over x, y and z, the range of
// the absolute components. Normals (0, 0, 1) and (0, 1, 0) give 0 + 1 + 1 = 2. Without a usable
// corner the spread stays 0, which passes for a tol of 0 or more.
bool CKelBrepLoop::IsPlanar(double tol) const
{
  const size_t count = m_vpVertex.size();
  bool any = false;
  double minimum[3] = {0.0, 0.0, 0.0};
  double maximum[3] = {0.0, 0.0, 0.0};
  for (size_t i = 0; i < count; ++i) {
    const CKelBrepVertex* a = m_vpVertex[i];
    const CKelBrepVertex* b = m_vpVertex[(i + 1) % count];
    const CKelBrepVertex* c = m_vpVertex[(i + 2) % count];
    if (!a || !b || !c)
      continue;
    const double u[3] = {c->GetPointX() - b->GetPointX(), c->GetPointY() - b->GetPointY(),
                         c->GetPointZ() - b->GetPointZ()};
    const double v[3] = {a->GetPointX() - b->GetPointX(), a->GetPointY() - b->GetPointY(),
                         a->GetPointZ() - b->GetPointZ()};
    double normal[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    // Collinear or coincident corners have no normal, and dividing by this length would spoil the
    // ranges.
    if (length == 0.0)
      continue;
    for (int k = 0; k < 3; ++k) {
      // A concave corner's normal points opposite to a convex one's in the same plane; dropping
      // the sign makes the two agree.
      normal[k] = std::fabs(normal[k] / length);
      if (!any || normal[k] < minimum[k])
        minimum[k] = normal[k];
      if (!any || normal[k] > maximum[k])
        maximum[k] = normal[k];
    }
    any = true;
  }
  const double spread = (maximum[0] - minimum[0]) + (maximum[1] - minimum[1]) + (maximum[2] - minimum[2]);
  return -tol <= spread && spread <= tol;
}

bool CKelBrepLoop::GetCenter(double out[3]) const
{
  if (!out)
    return false;
  out[0] = out[1] = out[2] = 0.0;
  if (m_vpVertex.empty())
    return false;
  int used = 0;
  for (const CKelBrepVertex* vertex : m_vpVertex) {
    if (!vertex)
      continue;
    out[0] += vertex->GetPointX();
    out[1] += vertex->GetPointY();
    out[2] += vertex->GetPointZ();
    ++used;
  }
  // References exist but all are null: the result is true with the centre left at (0, 0, 0).
  if (used == 0)
    return true;
  // Divides by the vertices actually summed, not by the list size, so null references do not pull
  // the centre towards the origin.
  for (int k = 0; k < 3; ++k)
    out[k] /= used;
  return true;
}

int CKelBrepLoop::Serialize(CKelBrepArchive& ar)
{
  CKelBrepSolid* solid = GetSolid();
  if (ar.IsStoring()) {
    ar.WriteInt32(GetVertexCount());
    ar.WriteInt32(m_bInner ? 1 : 0);
    // A null reference is stored as -1, which GetVertex answers with null on reading, so the
    // corner keeps its place.
    for (const CKelBrepVertex* vertex : m_vpVertex)
      ar.WriteInt32(solid ? solid->GetVertexIndex(vertex) : -1);
    return 8 + 4 * GetVertexCount();
  }
  std::uint8_t bytes[8] = {};
  const int headerBytes = static_cast<int>(ar.ReadBlock(bytes, sizeof bytes));
  stHeader header;
  header.nVertexCount = CKelBrepArchive::DecodeInt32(bytes);
  header.bInner = CKelBrepArchive::DecodeInt32(bytes + 4);
  m_bInner = header.bInner != 0;
  int result = headerBytes;
  // References are appended, so reading expects a new loop. A short header leaves zero bytes in
  // the count, and an index cut off by the end of the data is dropped.
  for (std::int32_t i = 0; i < header.nVertexCount; ++i) {
    std::uint8_t index[4];
    if (ar.ReadBlock(index, sizeof index) != sizeof index)
      break;
    const std::int32_t position = CKelBrepArchive::DecodeInt32(index);
    // An index outside the solid's list keeps its place as a null reference.
    m_vpVertex.push_back(solid ? solid->GetVertex(position) : nullptr);
    result += 4;
  }
  return result;
}

void CKelBrepLoop::LogOut(CKelLogOut& log) const
{
  log.Printf(LOG_MSG, L">>>> CKelBrepLoop");
  log.Printf(LOG_MSG, L"m_bInner = %d", m_bInner ? 1 : 0);
  for (size_t i = 0; i < m_vpVertex.size(); ++i) {
    log.Printf(LOG_MSG, L"---- m_vpVertex[%d] ----", static_cast<int>(i));
    if (m_vpVertex[i])
      m_vpVertex[i]->LogOut(log);
  }
  log.Printf(LOG_MSG, L"<<<< CKelBrepLoop");
}
