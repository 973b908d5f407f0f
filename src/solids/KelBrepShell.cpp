// Shell of a solid.
#include "solids/KelBrepShell.h"

#include "core/KelLogOut.h"
#include "solids/KelBrepArchive.h"
#include "solids/KelBrepFace.h"
#include "solids/KelBrepLists.h"

// Holds the faces of one shell and passes edge collection, storage and logging on to them in list
// order. AddFace takes ownership, and reading creates the faces with this shell as owner, which is
// how their loops reach the solid.
CKelBrepShell::CKelBrepShell(CKelBrepSolid* solid) : m_pSolid(solid) {}

CKelBrepShell::~CKelBrepShell() = default;

CKelBrepFace* CKelBrepShell::GetFace(int index) const { return kel::brep::ItemAt(m_vpFace, index); }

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
    // A negative result from a face is passed straight on, and the list keeps the edges gathered
    // so far.
    if (result < 0)
      return result;
  }
  return static_cast<int>(edges.size());
}

void CKelBrepShell::GetCenter(double out[3]) const
{
  // The solid's ToLocalCoordinates relies on out keeping its value here.
  if (out && !m_vpFace.empty())
    m_vpFace.front()->GetCenter(out);
}

int CKelBrepShell::Serialize(CKelBrepArchive& ar) { return kel::brep::SerializeChildren(ar, this, m_vpFace); }

void CKelBrepShell::LogOut(CKelLogOut& log) const
{
  log.Printf(LOG_MSG, L">>>> CKelBrepShell");
  for (size_t i = 0; i < m_vpFace.size(); ++i) {
    log.Printf(LOG_MSG, L"---- m_vpFace[%d] ----", static_cast<int>(i));
    m_vpFace[i]->LogOut(log);
  }
  log.Printf(LOG_MSG, L"<<<< CKelBrepShell");
}
