// A straight 3-D segment between two points: point and overlap tests, comparison and intersection.
#include "geometry/KelGeLineSeg3d.h"

#include "geometry/KelPointOnSegment.h"
#include "geometry/KelGeLineSeg2d.h"
#include "geometry/KelGeMath2d.h"
#include "geometry/KelGeMath3d.h"
#include "geometry/KelGePoint2d.h"

#include <cmath>

namespace {

// Holds a 3-D segment as two end points and answers where points and other segments lie relative
// to it. Classify is the basis of the 3-D point, overlap and intersection tests: it gives -1 for a
// degenerate segment, 0 off the line, 1 at an end, 2 inside and 3 on the line beyond the ends. The
// public methods translate these into their own result codes, which differ from method to method.
// GetIntersection first tries the ends and then solves the general case in a local plane.
int Classify(const double p[3], const double a[3], const double b[3], double tol)
{
  int code = 0;
  ClassifyPointOnSegment(p[0], p[1], p[2], a[0], a[1], a[2], b[0], b[1], b[2], tol, code);
  return code;
}

double Distance(const double a[3], const double b[3])
{
  double d = 0.0;
  PointDistance(a[0], a[1], a[2], b[0], b[1], b[2], d);
  return d;
}

// Shorter than tol, of length exactly 0 whatever tol is, or not measurable (not-a-number).
bool IsShort(const double a[3], const double b[3], double tol)
{
  const double d = Distance(a, b);
  // Negating >= also catches not-a-number, for which d < tol would be false. The test for exactly
  // 0 matters when tol is 0 or negative.
  return !(d >= tol) || d == 0.0;
}

bool IsOnOrInside(int code)
{
  return code == 1 || code == 2;
}

}  // namespace

CKelGeLineSeg3d::CKelGeLineSeg3d() = default;

CKelGeLineSeg3d::CKelGeLineSeg3d(const CKelGePoint3d& p1, const CKelGePoint3d& p2) : m_start(p1), m_end(p2) {}

CKelGeLineSeg3d::CKelGeLineSeg3d(double x1, double y1, double z1, double x2, double y2, double z2)
{
  Set(x1, y1, z1, x2, y2, z2, kGeSegmentTolerance);
}

CKelGeLineSeg3d::CKelGeLineSeg3d(const double p1[3], const double p2[3])
{
  Set(p1, p2, kGeSegmentTolerance);
}

void CKelGeLineSeg3d::SetStart(const CKelGePoint3d& p) { m_start = p; }
void CKelGeLineSeg3d::SetStart(double x, double y, double z) { m_start.SetPoint(x, y, z); }
void CKelGeLineSeg3d::SetEnd(const CKelGePoint3d& p) { m_end = p; }
void CKelGeLineSeg3d::SetEnd(double x, double y, double z) { m_end.SetPoint(x, y, z); }

bool CKelGeLineSeg3d::Set(const double p1[3], const double p2[3], double tol)
{
  if (!p1 || !p2)
    return false;
  return Set(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], tol);
}

bool CKelGeLineSeg3d::Set(const CKelGePoint3d& p1, const CKelGePoint3d& p2, double tol)
{
  if (p1.IsEqual(p2, tol))
    return false;
  m_start = p1;
  m_end = p2;
  return true;
}

bool CKelGeLineSeg3d::Set(double x1, double y1, double z1, double x2, double y2, double z2, double tol)
{
  // Both ends are stored before the comparison, so false still leaves the new points in place; the
  // point overload keeps the old ones instead.
  m_start.SetPoint(x1, y1, z1);
  m_end.SetPoint(x2, y2, z2);
  return !m_start.IsEqual(m_end, tol);
}

CKelGePoint3d CKelGeLineSeg3d::GetStart() const { return m_start; }
void CKelGeLineSeg3d::GetStart(double& x, double& y, double& z) const { m_start.GetPoint(x, y, z); }
CKelGePoint3d CKelGeLineSeg3d::GetEnd() const { return m_end; }
void CKelGeLineSeg3d::GetEnd(double& x, double& y, double& z) const { m_end.GetPoint(x, y, z); }

const double* CKelGeLineSeg3d::GetPoint(int which) const
{
  // Any value other than 0 selects the end point.
  return which == 0 ? m_start.GetPoint() : m_end.GetPoint();
}

void CKelGeLineSeg3d::GetPoints(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const
{
  GetStart(x1, y1, z1);
  GetEnd(x2, y2, z2);
}

void CKelGeLineSeg3d::GetPoints2d(CKelGePoint2d& p1, CKelGePoint2d& p2) const
{
  p1.SetPoint(m_start.GetPointX(), m_start.GetPointY());
  p2.SetPoint(m_end.GetPointX(), m_end.GetPointY());
}

CKelGeVector3d CKelGeLineSeg3d::GetVector() const
{
  return m_start.GetVectorTo(m_end, kGeVectorTolerance);
}

bool CKelGeLineSeg3d::IsEqual(const CKelGeLineSeg3d& s, double tol) const
{
  // Direction is ignored: (0, 0, 0)-(1, 0, 0) equals (1, 0, 0)-(0, 0, 0).
  const auto isEnd = [&](const CKelGePoint3d& p) { return p.IsEqual(m_start, tol) || p.IsEqual(m_end, tol); };
  return isEnd(s.m_start) && isEnd(s.m_end);
}

int CKelGeLineSeg3d::CheckOverlap(const CKelGeLineSeg3d& s, double tol) const
{
  return CheckOverlap(s.m_start.GetPoint(), s.m_end.GetPoint(), tol);
}

// Gives -2 for null or degenerate input, -1 when some end is off the other's line, 30 for the same
// ends, 21 when the other segment lies within this one, 22 when this one lies within the other,
// and 0 for other collinear cases, overlapping partly or not. Along x, 0-10 against 2-5 gives 21,
// against 5-15 gives 0.
int CKelGeLineSeg3d::CheckOverlap(const double p1[3], const double p2[3], double tol) const
{
  if (!p1 || !p2)
    return -2;
  const double* a = m_start.GetPoint();
  const double* b = m_end.GetPoint();
  const int r[4] = {Classify(a, p1, p2, tol), Classify(b, p1, p2, tol), Classify(p1, a, b, tol),
                    Classify(p2, a, b, tol)};
  for (int code : r)
    if (code == -1)
      return -2;
  for (int code : r)
    if (code == 0)
      return -1;
  // Must precede the containment tests, since segments with the same ends would also pass those.
  if (r[0] == 1 && r[1] == 1)
    return 30;
  if (IsOnOrInside(r[2]) && IsOnOrInside(r[3]))
    return 21;
  if (IsOnOrInside(r[0]) && IsOnOrInside(r[1]))
    return 22;
  return 0;
}

int CKelGeLineSeg3d::CheckPoint(const CKelGePoint3d& p, double tol) const
{
  return CheckPoint(p.GetPoint(), tol);
}

int CKelGeLineSeg3d::CheckPoint(const double p[3], double tol) const
{
  if (!p)
    return 0;
  const double* a = m_start.GetPoint();
  switch (Classify(p, a, m_end.GetPoint(), tol)) {
  case -1:
    return -1;
  case 1:
    // Classify reports an end without saying which, so the distance to the start decides: 1 for
    // the start, 2 for the end.
    return IsShort(p, a, tol) ? 1 : 2;
  case 2:
    return 3;
  case 3:
    return 4;
  default:
    return 0;
  }
}

int CKelGeLineSeg3d::CheckPoint2d(const CKelGePoint3d& p, double tol) const
{
  CKelGePoint2d a, b;
  GetPoints2d(a, b);
  const CKelGeLineSeg2d projected(a, b);
  const double q[2] = {p.GetPointX(), p.GetPointY()};
  // The codes are those of the 2-D test, not of the 3-D CheckPoint: 1 is either end and 2 is
  // inside. A vertical segment projects to a single point and gives -1.
  return projected.CheckPoint(q, tol);
}

void CKelGeLineSeg3d::Move(const CKelGeVector3d& v, double d)
{
  m_start = m_start.GetPointAlong(v, d);
  m_end = m_end.GetPointAlong(v, d);
}

// Returns 0 with out set, 1 when there is no meeting point within the limits of mode, -1 when a
// segment is too short, -2 for parallel and -3 for skew lines. out is written only with 0.
int CKelGeLineSeg3d::GetIntersection(int mode, const CKelGeLineSeg3d& s, double tol, CKelGePoint3d& out) const
{
  const double* a = m_start.GetPoint();
  const double* b = m_end.GetPoint();
  const double* c = s.m_start.GetPoint();
  const double* d = s.m_end.GetPoint();
  if (IsShort(a, b, tol) || IsShort(c, d, tol))
    return -1;

  // The angle from the raw differences: a segment shorter than the vector tolerance still has a direction.
  double angle = 0.0;
  GetAngle3(b[0] - a[0], b[1] - a[1], b[2] - a[2], d[0] - c[0], d[1] - c[1], d[2] - c[2], angle);
  // Both bounds are needed because segments running in opposite directions are parallel too, with
  // an angle near pi.
  if (angle < tol || angle > kGePi - tol)
    return -2;

  // Ends of one segment that lie on the other (or, for lines, on its line) are candidates for the answer.
  // Only mode 1 takes the lines here; any other mode treats the ends as those of segments.
  const bool lines = mode == 1;
  bool found = false;
  CKelGePoint3d candidate;
  const struct {
    const double* p;
    const double* s1;
    const double* s2;
  } tests[4] = {{a, c, d}, {b, c, d}, {c, a, b}, {d, a, b}};
  for (const auto& test : tests) {
    const int code = Classify(test.p, test.s1, test.s2, tol);
    // Lines that are not parallel meet only once, so an end on the other's line is that meeting
    // point. Lying beyond the other segment, it rules out a common point of the segments.
    if (code == 3 && !lines)
      return 1;
    if (code == 1 || code == 2 || code == 3) {
      candidate.SetPoint(test.p);
      found = true;
    }
  }

  double ux = 0.0, uy = 0.0, uz = 0.0, wx = 0.0, wy = 0.0, wz = 0.0;
  // u is normal to the plane through a, c and d, w to the plane through a, c and b. If a lies on
  // the other line or c on this one, a product vanishes, but the loop has then already recorded a
  // candidate.
  GetCross3(c[0] - a[0], c[1] - a[1], c[2] - a[2], d[0] - a[0], d[1] - a[1], d[2] - a[2], ux, uy, uz);
  NormalizeVectorSafe(ux, uy, uz);
  GetCross3(c[0] - a[0], c[1] - a[1], c[2] - a[2], b[0] - a[0], b[1] - a[1], b[2] - a[2], wx, wy, wz);
  NormalizeVectorSafe(wx, wy, wz);
  double uw = 0.0;
  GetDotXyz(ux, uy, uz, wx, wy, wz, uw);
  // All four ends share a plane when the normals are parallel; fabs accepts opposite ones as well.
  if (1.0 - std::fabs(uw) > tol) {
    if (!found)
      return -3;
    out = candidate;
    return 0;
  }

  // A frame at this segment's start with x along it and z normal to the common plane.
  double xAxis[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  NormalizeVectorSafe(xAxis[0], xAxis[1], xAxis[2]);
  double yAxis[3];
  GetCross3(ux, uy, uz, xAxis[0], xAxis[1], xAxis[2], yAxis[0], yAxis[1], yAxis[2]);
  NormalizeVectorSafe(yAxis[0], yAxis[1], yAxis[2]);
  double frame[9];
  // The axes are passed interleaved, first components first. Passing them one after another would
  // give the transpose, which rotates the other way.
  MatrixSet(frame, xAxis[0], yAxis[0], ux, xAxis[1], yAxis[1], uy, xAxis[2], yAxis[2], uz);
  double la[3], lb[3], lc[3], ld[3];
  // With a as origin, a becomes (0, 0, 0) and b lies on the local x axis, so the rest is a 2-D
  // problem.
  ToLocal(a, a, frame, la);
  ToLocal(b, a, frame, lb);
  ToLocal(c, a, frame, lc);
  ToLocal(d, a, frame, ld);
  double x = 0.0, y = 0.0;
  int status = 1;
  IntersectLines2d(mode, la, lb, lc, ld, tol, x, y, status);
  if (status != 0)
    return 1;
  // Local z is set to 0, which drops any small offset from the plane that tol let through.
  const double local[3] = {x, y, 0.0};
  double global[3];
  ToGlobal(local, a, frame, global);
  out.SetPoint(global);
  return 0;
}
