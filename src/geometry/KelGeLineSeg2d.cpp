// A 2-D segment: direction, offsets, trimming, mirroring, point tests, intersection and overlap.
#include "geometry/KelGeLineSeg2d.h"

#include "geometry/KelGeMath2d.h"

#include <cmath>

namespace {

// Stores a segment as two end points and delegates most of the geometry to the free functions of
// KelGeMath2d, turning their status codes into return values and leaving outputs alone on most
// failures. The array form of GetDirection is the common base for the unit direction: GetVector,
// IntersectLine, Project and IsParallel all go through it. An end can be set without a length
// check, so the queries must cope with a degenerate segment themselves.
constexpr double kSegmentTolerance = 0.0001;

}  // namespace

CKelGeLineSeg2d::CKelGeLineSeg2d() = default;

CKelGeLineSeg2d::CKelGeLineSeg2d(const CKelGePoint2d& p1, const CKelGePoint2d& p2) : m_start(p1), m_end(p2) {}

CKelGeLineSeg2d::CKelGeLineSeg2d(double x1, double y1, double x2, double y2)
{
  // The result is dropped, so a segment that is too short is still built. Set is virtual, but
  // during construction the call runs this class's own version.
  Set(x1, y1, x2, y2, kSegmentTolerance);
}

CKelGeLineSeg2d::CKelGeLineSeg2d(const double a[2], const double b[2])
{
  Set(a, b, kSegmentTolerance);
}

void CKelGeLineSeg2d::SetStart(const CKelGePoint2d& p) { m_start = p; }
void CKelGeLineSeg2d::SetStart(const double xy[2]) { m_start.SetPoint(xy); }
void CKelGeLineSeg2d::SetStart(double x, double y) { m_start.SetPoint(x, y); }
void CKelGeLineSeg2d::SetEnd(const CKelGePoint2d& p) { m_end = p; }
void CKelGeLineSeg2d::SetEnd(const double xy[2]) { m_end.SetPoint(xy); }
void CKelGeLineSeg2d::SetEnd(double x, double y) { m_end.SetPoint(x, y); }

bool CKelGeLineSeg2d::Set(const CKelGePoint2d& p1, const CKelGePoint2d& p2, double tol)
{
  // Tested before storing, whereas the coordinate overload stores first and reports afterwards. A
  // caller that ignores the result therefore keeps the old segment here but gets the new one
  // there.
  if (p1.IsEqual(p2, tol))
    return false;
  m_start = p1;
  m_end = p2;
  return true;
}

bool CKelGeLineSeg2d::Set(const double a[2], const double b[2], double tol)
{
  if (!a || !b)
    return false;
  return Set(a[0], a[1], b[0], b[1], tol);
}

bool CKelGeLineSeg2d::Set(double x1, double y1, double x2, double y2, double tol)
{
  m_start.SetPoint(x1, y1);
  m_end.SetPoint(x2, y2);
  double d = 0.0;
  bool within = false;
  GetDistance2d(m_start.GetPoint(), m_end.GetPoint(), tol, d, within);
  // A distance of exactly tol still counts as too short; the flag in within is not used.
  return d > tol;
}

CKelGePoint2d CKelGeLineSeg2d::GetStart() const { return m_start; }
void CKelGeLineSeg2d::GetStart(double xy[2]) const { m_start.GetPoint(xy); }
void CKelGeLineSeg2d::GetStart(double& x, double& y) const { m_start.GetPoint(x, y); }
CKelGePoint2d CKelGeLineSeg2d::GetEnd() const { return m_end; }
void CKelGeLineSeg2d::GetEnd(double xy[2]) const { m_end.GetPoint(xy); }
void CKelGeLineSeg2d::GetEnd(double& x, double& y) const { m_end.GetPoint(x, y); }

void CKelGeLineSeg2d::GetPoints(double a[2], double b[2]) const
{
  m_start.GetPoint(a);
  m_end.GetPoint(b);
}

void CKelGeLineSeg2d::GetPoints(double& x1, double& y1, double& x2, double& y2) const
{
  m_start.GetPoint(x1, y1);
  m_end.GetPoint(x2, y2);
}

bool CKelGeLineSeg2d::GetLength(double& len, double tol) const
{
  // len is written even when the result is false, which lets GetDirection test it for zero
  // separately.
  len = std::hypot(m_end.GetX() - m_start.GetX(), m_end.GetY() - m_start.GetY());
  return len > tol;
}

bool CKelGeLineSeg2d::GetVector(CKelGeVector2d& out, double tol) const
{
  double d[2];
  if (!GetDirection(d, tol))
    return false;
  out.SetVector(d, kGeVectorTolerance2d);
  return true;
}

bool CKelGeLineSeg2d::GetDirection(double& dx, double& dy, double tol) const
{
  double d[2];
  const bool ok = GetDirection(d, tol);
  // Safe to copy on failure too, because the array form has already set d to (0, 0).
  dx = d[0];
  dy = d[1];
  return ok;
}

bool CKelGeLineSeg2d::GetDirection(double d[2], double tol) const
{
  if (!d)
    return false;
  // Zeroed ahead of the failure exit because Project and the two-reference overload use d without
  // testing the result first.
  d[0] = d[1] = 0.0;
  double len = 0.0;
  // A zero length is refused whatever tol is, so the direction never divides by zero.
  if (!GetLength(len, tol) || len == 0.0)
    return false;
  d[0] = (m_end.GetX() - m_start.GetX()) / len;
  d[1] = (m_end.GetY() - m_start.GetY()) / len;
  return true;
}

bool CKelGeLineSeg2d::IntersectLine(const CKelGePoint2d& p, const CKelGeVector2d& u, double tol,
                                    CKelGePoint2d& out) const
{
  double d[2];
  if (!GetDirection(d, tol))
    return false;
  const double w[2] = {u.GetX(), u.GetY()};
  double q[2];
  int status = 1;
  // Only the line of this segment counts, so the answer may lie beyond its ends: (0, 0)-(1, 0)
  // against the line through (5, 3) along (0, 1) gives (5, 0).
  IntersectLinePoint(m_start.GetPoint(), d, p.GetPoint(), w, tol, q, status);
  if (status != 0)
    return false;
  out.SetPoint(q);
  return true;
}

bool CKelGeLineSeg2d::Intersect(const CKelGeLineSeg2d& s, double tol, int& kind, CKelGePoint2d& out) const
{
  double q[2];
  int status = 1;
  IntersectSegments2d(m_start.GetPoint(), m_end.GetPoint(), s.m_start.GetPoint(), s.m_end.GetPoint(), tol, q,
                      kind, status);
  if (status != 0)
    return false;
  // Parallel segments have no single point to store, yet the result is still true. Callers must
  // look at kind before using out.
  if (kind != 3)
    out.SetPoint(q);
  return true;
}

void CKelGeLineSeg2d::GetOffsetPoints(double d, double a[2], double b[2], double tol) const
{
  GetOffset(d, tol).GetPoints(a, b);
}

CKelGeLineSeg2d CKelGeLineSeg2d::GetOffset(double d, double tol) const
{
  double na[2], nb[2];
  if (OffsetSegment2d(m_start.GetPoint(), m_end.GetPoint(), d, tol, na, nb) != 0)
    return *this;
  CKelGeLineSeg2d moved;
  // This overload stores both ends even when it returns false, so ignoring the result loses
  // nothing.
  moved.Set(na, nb, kSegmentTolerance);
  return moved;
}

void CKelGeLineSeg2d::GetMidPoint(CKelGePoint2d& out) const
{
  double m[2];
  GetMidPoint2d(m_start.GetPoint(), m_end.GetPoint(), m);
  out.SetPoint(m);
}

void CKelGeLineSeg2d::GetMidPoint(double out[2]) const
{
  if (!out)
    return;
  GetMidPoint2d(m_start.GetPoint(), m_end.GetPoint(), out);
}

void CKelGeLineSeg2d::Project(double foot[2], double& dist, const double p[2], double tol) const
{
  if (!foot || !p)
    return;
  double u[2];
  GetDirection(u, tol);
  ProjectOnLine2d(p, m_start.GetPoint(), u, foot, dist);
}

int CKelGeLineSeg2d::GetOverlap(CKelGePoint2d& o1, CKelGePoint2d& o2, const CKelGeLineSeg2d& s, double tol,
                                double /*tol2*/) const
{
  int status = 1, kind = 0;
  double p1[2], p2[2];
  ClassifyOverlap2d(m_start.GetPoint(), m_end.GetPoint(), s.m_start.GetPoint(), s.m_end.GetPoint(), tol, status,
                    kind, p1, p2);
  if (status == 1)
    return -1;
  if (status == 2)
    return 0;
  // The outputs are written only as far as the result promises: neither point for 1, o1 alone for
  // 2, both for 3.
  switch (kind) {
  case 0:
  case 1:
    return 1;
  case 2:
    o1.SetPoint(p1);
    return 2;
  default:
    o1.SetPoint(p1);
    o2.SetPoint(p2);
    return 3;
  }
}

bool CKelGeLineSeg2d::Offset(double d, double tol)
{
  if (-tol <= d && d <= tol)
    return false;
  *this = GetOffset(d, tol);
  // True means only that d was beyond tol. A degenerate segment gets its own unchanged copy back
  // and still reports true.
  return true;
}

int CKelGeLineSeg2d::Trim(int mode, double d, double tol)
{
  // This 0 is the same value as a successful trim, so the status alone does not tell whether the
  // ends moved.
  if (-tol <= d && d <= tol)
    return 0;
  double na[2], nb[2];
  const int status = TrimSegment2d(mode, d, m_start.GetPoint(), m_end.GetPoint(), tol, na, nb);
  // A segment shortened past its middle collapses onto its midpoint.
  if (status == 0 || status == 2) {
    m_start.SetPoint(na);
    m_end.SetPoint(nb);
  }
  return status;
}

int CKelGeLineSeg2d::Mirror(const double a[2], const double u[2])
{
  if (!a || !u)
    return -1;
  double p[2];
  MirrorPoint2d(m_start.GetPoint(), a, u, p);
  m_start.SetPoint(p);
  MirrorPoint2d(m_end.GetPoint(), a, u, p);
  m_end.SetPoint(p);
  return 0;
}

bool CKelGeLineSeg2d::IsOn(const double p[2], double tol) const
{
  // Being at an end counts as on the segment. The degenerate code -1 is not above 0, so a
  // degenerate segment contains no point.
  return CheckPoint(p, tol) > 0;
}

int CKelGeLineSeg2d::CheckPoint(const CKelGePoint2d& p, double tol) const
{
  return CheckPoint(p.GetPoint(), tol);
}

int CKelGeLineSeg2d::CheckPoint(const double p[2], double tol) const
{
  if (!p)
    return 0;
  return ClassifyPointOnSegment2d(p, m_start.GetPoint(), m_end.GetPoint(), tol);
}

bool CKelGeLineSeg2d::IsOverlapping(const double a[2], const double b[2], double tol) const
{
  if (!a || !b)
    return false;
  int status = 1, kind = 0;
  double o1[2], o2[2];
  ClassifyOverlap2d(m_start.GetPoint(), m_end.GetPoint(), a, b, tol, status, kind, o1, o2);
  // Status comes first because kind means something only when it is 0. Kind 2, a single common
  // end, is not an overlap here.
  return status == 0 && (kind == 3 || kind == 4 || kind == 5);
}

bool CKelGeLineSeg2d::IsParallel(const CKelGeLineSeg2d& s, double tol) const
{
  double u[2], w[2];
  // tol serves twice: first as the length each segment must exceed, then as the limit of the
  // parallel test. A segment that is too short is parallel to nothing.
  if (!GetDirection(u, tol) || !s.GetDirection(w, tol))
    return false;
  return IsParallel2d(u, w, tol);
}
