// Face of a shell.
#include "solids/KelBrepFace.h"

#include "core/KelLogOut.h"
#include "solids/KelBrepArchive.h"
#include "solids/KelBrepLists.h"
#include "solids/KelBrepLoop.h"
#include "solids/KelBrepVertex.h"

// Holds the loops of one face and passes most work on to them: edges, dump and record are gathered
// loop by loop in list order, and the centre comes from the first loop alone. That order therefore
// matters to callers. The face owns its loops but only points to its shell.
CKelBrepFace::CKelBrepFace(CKelBrepShell* shell) : m_pShell(shell) {}

// Defined here because deleting the loops needs the full CKelBrepLoop type, which the header only
// declares.
CKelBrepFace::~CKelBrepFace() = default;

CKelBrepLoop* CKelBrepFace::GetLoop(int index) const { return kel::brep::ItemAt(m_vpLoop, index); }

void CKelBrepFace::Clear() { m_vpLoop.clear(); }

void CKelBrepFace::AddLoop(CKelBrepLoop* loop)
{
  // The face will delete this loop, so it must come from new and have no other owner.
  if (loop)
    m_vpLoop.emplace_back(loop);
}

bool CKelBrepFace::AddLoop(const CKelGePoint3dArray& points, bool bInner)
{
  auto loop = std::make_unique<CKelBrepLoop>(this);
  loop->SetPoints(points, bInner);
  if (loop->GetVertexCount() < 3) {
    // The vertices stay in the solid, but no longer list the discarded loop.
    for (int i = 0; i < loop->GetVertexCount(); ++i)
      loop->GetVertex(i)->RemoveReference(loop.get());
    return false;
  }
  m_vpLoop.push_back(std::move(loop));
  return true;
}

int CKelBrepFace::AddEdges(stBrepEdgeList& edges) const
{
  int added = 0;
  for (const auto& loop : m_vpLoop) {
    const int result = loop->AddEdges(edges);
    // A negative result ends the walk and replaces the count; edges that earlier loops put into
    // the list stay there.
    if (result < 0)
      return result;
    added += result;
  }
  return added;
}

void CKelBrepFace::GetCenter(double out[3]) const
{
  if (!out)
    return;
  out[0] = out[1] = out[2] = 0.0;
  if (!m_vpLoop.empty())
    m_vpLoop.front()->GetCenter(out);
}

int CKelBrepFace::Serialize(CKelBrepArchive& ar) { return kel::brep::SerializeChildren(ar, this, m_vpLoop); }

void CKelBrepFace::LogOut(CKelLogOut& log) const
{
  log.Printf(LOG_MSG, L">>>> CKelBrepFace");
  log.Printf(LOG_MSG, L"m_Id = %d", m_Id);
  log.Printf(LOG_MSG, L"---- m_pOuterLoop ----");
  for (size_t i = 0; i < m_vpLoop.size(); ++i) {
    log.Printf(LOG_MSG, L"---- m_vpLoop[%d] ----", static_cast<int>(i));
    m_vpLoop[i]->LogOut(log);
  }
  log.Printf(LOG_MSG, L"<<<< CKelBrepFace");
}
