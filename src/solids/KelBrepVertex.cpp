// Vertex of a solid or a key plan.
#include "solids/KelBrepVertex.h"

#include <iterator>

#include "core/KelLogOut.h"
#include "geometry/KelGeMath3d.h"
#include "solids/KelBrepArchive.h"

// Holds a point, its index and an ordered list of loop pointers that are stored and compared but
// never followed. Transform and Serialize fill local variables first and call SetPoint once the
// new coordinates are complete. The three operations are independent: moving or reading the vertex
// leaves its loop list alone.
CKelBrepVertex::CKelBrepVertex(const CKelGePoint3d& point) : CKelGePoint3d(point) {}

CKelBrepVertex::~CKelBrepVertex() = default;

void CKelBrepVertex::AddReference(CKelBrepLoop* loop) { m_vpLoop.push_back(loop); }

void CKelBrepVertex::RemoveReference(const CKelBrepLoop* loop)
{
  // Searching from the back finds the newest entry, so a loop entered twice keeps its earlier one.
  for (auto it = m_vpLoop.rbegin(); it != m_vpLoop.rend(); ++it) {
    if (*it == loop) {
      // A reverse iterator's base() lies one element further on, hence the step by next before
      // erasing.
      m_vpLoop.erase(std::next(it).base());
      return;
    }
  }
}

CKelBrepLoop* CKelBrepVertex::GetReference(int index) const
{
  if (index < 0 || index >= GetReferenceCount())
    return nullptr;
  return m_vpLoop[static_cast<size_t>(index)];
}

void CKelBrepVertex::Transform(const double origin[3], const double axes[9], bool inverse)
{
  if (!origin || !axes)
    return;
  double out[3];
  if (inverse)
    ToLocal(m_dPnt, origin, axes, out);
  else
    ToGlobal(m_dPnt, origin, axes, out);
  SetPoint(out[0], out[1], out[2]);
}

int CKelBrepVertex::Serialize(CKelBrepArchive& ar)
{
  if (ar.IsStoring()) {
    ar.WriteDouble(m_dPnt[0]);
    ar.WriteDouble(m_dPnt[1]);
    ar.WriteDouble(m_dPnt[2]);
    ar.WriteInt32(m_nIndex);
    return 28;
  }
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  std::int32_t index = 0;
  // Index and point are stored only after all four reads succeed, so a short record changes
  // nothing.
  if (!ar.ReadDouble(x) || !ar.ReadDouble(y) || !ar.ReadDouble(z) || !ar.ReadInt32(index))
    return 0;
  SetPoint(x, y, z);
  m_nIndex = index;
  return 28;
}

void CKelBrepVertex::LogOut(CKelLogOut& log) const
{
  log.Printf(LOG_MSG, L">>>> CKelBrepVertex");
  log.Printf(LOG_MSG, L"m_dPnt = (%.1f, %.1f, %.1f)", m_dPnt[0], m_dPnt[1], m_dPnt[2]);
  log.Printf(LOG_MSG, L"<<<< CKelBrepVertex");
}
