// Free functions of the 2-D kernel.
#include "geometry/KelGeMath2d.h"

#include "geometry/KelGeLine2d.h"
#include "geometry/KelGeMath3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Measures, projects, classifies, intersects, trims, offsets and mirrors plane points and
// segments, keeping no state between calls. Results leave through reference and array parameters,
// and most outcomes are reported as small integer codes. ProjectOnSegment2d is the shared core:
// ClassifyPointOnSegment2d, IntersectLines2d and ClassifyOverlap2d all combine its perpendicular
// distance with its place code. IntersectSegments2d runs IntersectLines2d first on the segments
// and then, if that finds nothing, on their full lines. Read the status before the other outputs,
// because several early returns leave them unwritten.
double Length(double dx, double dy)
{
  return std::sqrt(dx * dx + dy * dy);
}

// The two points are within tol (GetDistance2d), coincide exactly whatever tol is, or their distance is not a
// number (a coordinate or tol is not-a-number).
bool IsDegenerate(const double a[2], const double b[2], double tol)
{
  double d = 0.0;
  bool within = false;
  GetDistance2d(a, b, tol, d, within);
  // The negated comparison is deliberate in effect: a comparison with not-a-number is false, so a
  // bad distance or tol counts as degenerate here, whereas d <= tol would let it through.
  return !(d > tol) || d == 0.0;
}

// Both differences within tol, or both exactly 0 whatever tol is (a negative or not-a-number tol included).
bool IsNullInBothAxes(double dx, double dy, double tol)
{
  return (std::fabs(dx) <= tol && std::fabs(dy) <= tol) || (dx == 0.0 && dy == 0.0);
}

// TrimSegment2d and OffsetSegment2d test their ends with this, so that an infinite or not-a-number
// coordinate ends in status 1 instead of spreading into the new ends.
bool IsFinite(const double p[2])
{
  return std::isfinite(p[0]) && std::isfinite(p[1]);
}

// Where the parameter t lies along a segment of length len: 2 strictly inside, 1 at an end, 0 outside.
int ClassifyParameter(double t, double len, double tol)
{
  // The inside test comes first and is strict on both sides. With len 10 and tol 0.1, t = 5 gives
  // 2, t = 9.95 gives 1 and t = 10.2 gives 0.
  if (tol < t && t < len - tol)
    return 2;
  if (std::fabs(t) <= tol || std::fabs(t - len) <= tol)
    return 1;
  return 0;
}

// The same for a coordinate between the ends' coordinates lo0 and hi0 of an axis-parallel segment.
int ClassifyOnAxis(double v, double e0, double e1, double tol)
{
  // The ends may come in either order, so they are sorted before the inside test.
  const double lo = std::min(e0, e1), hi = std::max(e0, e1);
  if (lo + tol < v && v < hi - tol)
    return 2;
  if (std::fabs(v - e0) <= tol || std::fabs(v - e1) <= tol)
    return 1;
  return 0;
}

// Zero counts as positive, so the result is always a usable direction of length 1.
double Sign(double v)
{
  return v < 0.0 ? -1.0 : 1.0;
}

}  // namespace

void GetDistance2d(const double p[2], const double q[2], double tol, double& d, bool& within)
{
  // The shortcut makes the tolerance zone a square: within holds when both differences are at most
  // tol. With tol 0.1 and differences of 0.09 and 0.09, d is 0.09 and within is true, although the
  // diagonal is about 0.127.
  const double dx = std::fabs(p[0] - q[0]), dy = std::fabs(p[1] - q[1]);
  if (dx <= tol)
    d = dy;
  else if (dy <= tol)
    d = dx;
  else
    d = Length(dx, dy);
  within = d <= tol;
}

void GetDirection2d(const double a[2], const double b[2], double u[2])
{
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double len = Length(dx, dy);
  u[0] = dx / len;
  u[1] = dy / len;
}

int GetDirectionChecked2d(const double a[2], const double b[2], double tol, double u[2])
{
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  const double len = Length(dx, dy);
  // The exact zero test matters when tol is 0, as in the calls from ClassifyOverlap2d: len < 0 is
  // then never true and the division below would be by zero.
  if (len < tol || len == 0.0) {
    u[0] = u[1] = 0.0;
    return 1;
  }
  u[0] = dx / len;
  u[1] = dy / len;
  return 0;
}

void GetMidPoint2d(const double a[2], const double b[2], double m[2])
{
  const double x = (a[0] + b[0]) / 2.0, y = (a[1] + b[1]) / 2.0;
  m[0] = x;
  m[1] = y;
}

void ProjectOnLine2d(const double p[2], const double a[2], const double u[2], double foot[2], double& dist)
{
  // t is the signed distance from a to the foot only if u has length 1; a longer or shorter u
  // misplaces the foot. The line is unbounded, so t may be negative.
  const double t = (p[0] - a[0]) * u[0] + (p[1] - a[1]) * u[1];
  const double fx = a[0] + u[0] * t, fy = a[1] + u[1] * t;
  dist = Length(p[0] - fx, p[1] - fy);
  foot[0] = fx;
  foot[1] = fy;
}

int ProjectOnSegment2d(const double a[2], const double b[2], const double p[2], double tol, double& dist,
                       double foot[2], bool& degenerate)
{
  degenerate = IsDegenerate(a, b, tol);
  if (degenerate) {
    dist = Length(p[0] - a[0], p[1] - a[1]);
    foot[0] = a[0];
    foot[1] = a[1];
    return 0;
  }
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  // Nearly vertical segments are treated as exactly vertical through a, so the foot keeps p's y
  // and only the y range decides the code. Coordinates of p are read before foot is written, so
  // foot may be p's own array.
  if (std::fabs(dx) <= tol) {
    dist = std::fabs(p[0] - a[0]);
    const double py = p[1];
    foot[0] = a[0];
    foot[1] = py;
    return ClassifyOnAxis(py, a[1], b[1], tol);
  }
  if (std::fabs(dy) <= tol) {
    dist = std::fabs(p[1] - a[1]);
    const double px = p[0];
    foot[0] = px;
    foot[1] = a[1];
    return ClassifyOnAxis(px, a[0], b[0], tol);
  }
  const double len = Length(dx, dy);
  const double ux = dx / len, uy = dy / len;
  // The dot product gives the place along the segment and the cross product the distance from its
  // line. For a = (0, 0), b = (3, 4) and p = (7, 1), t is 5 and dist is 5: the foot is b and the
  // code 1. The foot is not clamped, so with code 0 it lies beyond the ends.
  const double t = (p[0] - a[0]) * ux + (p[1] - a[1]) * uy;
  dist = std::fabs((p[1] - a[1]) * ux - (p[0] - a[0]) * uy);
  const double ax = a[0], ay = a[1];
  foot[0] = ax + ux * t;
  foot[1] = ay + uy * t;
  return ClassifyParameter(t, len, tol);
}

bool IsParallel2d(const double u[2], const double w[2], double tol)
{
  // The inner absolute value makes opposite directions parallel too. Both inputs must be unit
  // vectors. The measure grows with the square of the angle: tol 0.0001 accepts about 0.8 degrees.
  // The comparison is strict, so a zero tol accepts nothing.
  return tol > std::fabs(1.0 - std::fabs(u[0] * w[0] + u[1] * w[1]));
}

bool GetLineCoefficients2d(const double a[2], const double b[2], double tol, double& ca, double& cb, double& cc)
{
  if (IsDegenerate(a, b, tol))
    return false;
  const double len = Length(b[0] - a[0], b[1] - a[1]);
  // (ca, cb) is a unit normal and cc the line's distance from the origin. From (2, 0) to (0, 2)
  // all three start negative and are flipped to about (0.707, 0.707, 1.414), the same as for the
  // reverse order. Only a line through the origin keeps a sign that depends on the order of the
  // ends.
  ca = (a[1] - b[1]) / len;
  cb = (b[0] - a[0]) / len;
  cc = (a[1] * b[0] - a[0] * b[1]) / len;
  if (cc < 0.0) {
    ca = -ca;
    cb = -cb;
    cc = -cc;
  }
  return true;
}

void GetPointFrom2d(const double p[2], const double u[2], bool unitGiven, double s, double t, double out[2])
{
  double ux = u[0], uy = u[1];
  if (!unitGiven) {
    const double len = Length(ux, uy);
    if (len == 0.0) {
      ux = uy = 0.0;
    } else {
      ux /= len;
      uy /= len;
    }
  }
  // s runs along the direction and t to its left. From p = (1, 1) with u = (2, 0) not given as
  // unit, s = 3 and t = 2 lead to (4, 3).
  const double x = p[0] + ux * s - uy * t, y = p[1] + uy * s + ux * t;
  out[0] = x;
  out[1] = y;
}

int GetSide2d(const double p[2], const double a[2], const double u[2], double tol)
{
  // For a unit u the cross product is the signed distance from the line, which is why it can be
  // compared with tol directly.
  const double cross = u[0] * (p[1] - a[1]) - u[1] * (p[0] - a[0]);
  if (std::fabs(cross) <= tol)
    return 0;
  return cross > 0.0 ? 1 : -1;
}

void RotateVector2d(const double v[2], double angle, double out[2])
{
  const double c = std::cos(angle), s = std::sin(angle);
  const double x = v[0] * c - v[1] * s, y = v[0] * s + v[1] * c;
  out[0] = x;
  out[1] = y;
}

double GetSignedAngle2d(const double a[2], const double b[2])
{
  // The unsigned angle is the 3-D one in the plane z = 0, with the same clamp of the cosine.
  double angle = 0.0;
  GetAngle3(a[0], a[1], 0.0, b[0], b[1], 0.0, angle);
  // The cross product supplies the sign that acos loses: from (1, 0) to (0, -1) it is -1, so the
  // result is minus a quarter turn. Exactly opposite vectors have cross product 0 and give plus
  // half a turn.
  if (a[0] * b[1] - a[1] * b[0] < 0.0)
    return -angle;
  return angle;
}

int ClassifyPointOnSegment2d(const double p[2], const double a[2], const double b[2], double tol)
{
  if (IsDegenerate(a, b, tol))
    return -1;
  // The foot's place along the segment decides, once p lies within tol of the segment's line.
  double dist = 0.0;
  double foot[2];
  bool degenerate = false;
  const int code = ProjectOnSegment2d(a, b, p, tol, dist, foot, degenerate);
  return dist > tol ? 0 : code;
}

void IntersectLines2d(int mode, const double a1[2], const double a2[2], const double b1[2], const double b2[2],
                      double tol, double& x, double& y, int& status)
{
  // The cap keeps a coarse tol from rejecting lines that clearly cross: used as it is, a tol of
  // 0.5 would refuse angles up to 30 degrees.
  const double eps = std::min(tol, 0.0001);
  x = b1[0];
  y = b1[1];
  status = 1;

  // Segments whose extents are more than tol apart on either axis cannot meet. The axis-parallel
  // branch below relies on this test, since it does not check the segments' extents again.
  if (mode == 0) {
    for (int axis = 0; axis < 2; ++axis) {
      const double aMin = std::min(a1[axis], a2[axis]), aMax = std::max(a1[axis], a2[axis]);
      const double bMin = std::min(b1[axis], b2[axis]), bMax = std::max(b1[axis], b2[axis]);
      if (aMax + tol < bMin || bMax + tol < aMin)
        return;
    }
  }

  const bool verticalA = std::fabs(a2[0] - a1[0]) <= tol, horizontalA = std::fabs(a2[1] - a1[1]) <= tol;
  const bool verticalB = std::fabs(b2[0] - b1[0]) <= tol, horizontalB = std::fabs(b2[1] - b1[1]) <= tol;
  if ((verticalA || horizontalA) && (verticalB || horizontalB)) {
    // A degenerate segment is both vertical and horizontal, so it matches the other one in some
    // direction and leaves here with status 1.
    if ((horizontalA && horizontalB) || (verticalA && verticalB))
      return;
    const double* vertical = verticalA ? a1 : b1;
    const double* horizontal = verticalA ? b1 : a1;
    x = vertical[0];
    y = horizontal[1];
    status = 0;
    return;
  }

  double ca1 = 0.0, cb1 = 0.0, cc1 = 0.0, ca2 = 0.0, cb2 = 0.0, cc2 = 0.0;
  // The results of these calls need no test: a degenerate segment leaves its coefficients at 0,
  // which makes normals 0 and ends with status 1.
  GetLineCoefficients2d(a1, a2, tol, ca1, cb1, cc1);
  GetLineCoefficients2d(b1, b2, tol, ca2, cb2, cc2);
  // An exact zero is refused too, so that a zero tolerance never divides by zero.
  const double normals = cb2 * ca1 - ca2 * cb1;
  if (std::fabs(normals) < eps || normals == 0.0)
    return;
  // The same cross product without the scaling to unit length; it is the divisor below, so it gets
  // its own zero test. For (0, 0)-(2, 2) and (0, 2)-(2, 0), d is -8, e1 is 0 and e2 is 4, giving
  // the point (1, 1).
  const double d = (b2[1] - b1[1]) * (a2[0] - a1[0]) - (a2[1] - a1[1]) * (b2[0] - b1[0]);
  if (std::fabs(d) < eps || d == 0.0)
    return;
  const double e1 = a1[1] * a2[0] - a1[0] * a2[1];
  const double e2 = b1[1] * b2[0] - b1[0] * b2[1];
  const double px = (e1 * (b2[0] - b1[0]) - e2 * (a2[0] - a1[0])) / d;
  const double py = (e1 * (b2[1] - b1[1]) - e2 * (a2[1] - a1[1])) / d;
  // Coordinates that are not finite never give a point.
  if (!std::isfinite(px) || !std::isfinite(py))
    return;

  // The point so far belongs to the unbounded lines; in segment mode it must also lie inside or at
  // an end of both segments.
  if (mode == 0) {
    const double p[2] = {px, py};
    for (const auto& [s1, s2] : {std::pair{a1, a2}, std::pair{b1, b2}}) {
      double dist = 0.0;
      double foot[2];
      bool degenerate = false;
      const int code = ProjectOnSegment2d(s1, s2, p, tol, dist, foot, degenerate);
      if ((code != 1 && code != 2) || dist > tol)
        return;
    }
  }
  x = px;
  y = py;
  status = 0;
}

void IntersectSegments2d(const double a1[2], const double a2[2], const double b1[2], const double b2[2],
                         double tol, double out[2], int& kind, int& status)
{
  status = 1;
  if (IsDegenerate(a1, a2, tol) || IsDegenerate(b1, b2, tol))
    return;
  status = 0;
  // A segment counts as vertical also when dx is exactly 0, so that a zero tolerance never divides by zero.
  const auto slope = [tol](const double p[2], const double q[2]) {
    const double dx = q[0] - p[0];
    if (std::fabs(dx) < tol || dx == 0.0)
      return kGeVerticalSlope;
    return (q[1] - p[1]) / dx;
  };
  // Two vertical segments both get the fixed slope, so their difference is 0 and they count as
  // parallel here.
  if (std::fabs(slope(a1, a2) - slope(b1, b2)) <= std::min(tol, kGeSlopeTolerance)) {
    kind = 3;
    return;
  }
  double x = 0.0, y = 0.0;
  int found = 1;
  IntersectLines2d(0, a1, a2, b1, b2, tol, x, y, found);
  if (found == 0) {
    const double p[2] = {x, y};
    const bool atEnd =
        ClassifyPointOnSegment2d(p, a1, a2, tol) == 1 || ClassifyPointOnSegment2d(p, b1, b2, tol) == 1;
    kind = atEnd ? 1 : 0;
    out[0] = x;
    out[1] = y;
    return;
  }
  // The segments do not meet, so the same routine is asked for the lines, which tells kind 2 from
  // kind 3. out is written only after a success, because a failed call leaves b1 in x and y.
  IntersectLines2d(1, a1, a2, b1, b2, tol, x, y, found);
  // Lines that the intersection itself finds parallel are reported as such rather than with a made-up point.
  if (found != 0) {
    kind = 3;
    return;
  }
  kind = 2;
  out[0] = x;
  out[1] = y;
}

void IntersectLinePoint(const double p1[2], const double u1[2], const double p2[2], const double u2[2],
                        double tol, double out[2], int& status)
{
  const double k = u2[0] * u1[1] - u2[1] * u1[0];
  // k is exactly 0 for parallel directions that a zero tolerance lets through.
  if (IsParallel2d(u1, u2, tol) || k == 0.0) {
    out[0] = p1[0];
    out[1] = p1[1];
    status = 1;
    return;
  }
  // n / k is how far to step back along the first line. With p1 = (0, 0), u1 = (1, 0), p2 = (3,
  // -5) and u2 = (0, 1), k is -1 and n is 3, so the point is (3, 0).
  const double n = (p1[1] - p2[1]) * u2[0] + (p2[0] - p1[0]) * u2[1];
  const double x = p1[0] - u1[0] * (n / k), y = p1[1] - u1[1] * (n / k);
  if (!std::isfinite(x) || !std::isfinite(y)) {
    out[0] = p1[0];
    out[1] = p1[1];
    status = 1;
    return;
  }
  out[0] = x;
  out[1] = y;
  status = 0;
}

void ClassifyOverlap2d(const double a1[2], const double a2[2], const double b1[2], const double b2[2],
                       double tol, int& status, int& kind, double o1[2], double o2[2])
{
  status = 1;
  if (IsDegenerate(a1, a2, tol) || IsDegenerate(b1, b2, tol))
    return;
  double ua[2], ub[2];
  GetDirectionChecked2d(a1, a2, 0.0, ua);
  GetDirectionChecked2d(b1, b2, 0.0, ub);
  status = 2;
  if (!IsParallel2d(ua, ub, kGeParallelTolerance))
    return;
  status = 0;

  double dists[4];
  // Each row holds a segment and one end of the other segment, so all four ends are measured.
  const double* ends[4][3] = {{a1, a2, b1}, {a1, a2, b2}, {b1, b2, a1}, {b1, b2, a2}};
  for (int i = 0; i < 4; ++i) {
    double foot[2];
    bool degenerate = false;
    ProjectOnSegment2d(ends[i][0], ends[i][1], ends[i][2], tol, dists[i], foot, degenerate);
  }
  if (std::all_of(dists, dists + 4, [tol](double d) { return d > tol; })) {
    kind = 0;
    return;
  }

  const double len = Length(a2[0] - a1[0], a2[1] - a1[1]);
  const auto along = [&](const double p[2]) { return (p[0] - a1[0]) * ua[0] + (p[1] - a1[1]) * ua[1]; };
  const auto offset = [&](const double p[2]) {
    return std::fabs((p[1] - a1[1]) * ua[0] - (p[0] - a1[0]) * ua[1]);
  };
  // The parallel test still lets through about 0.0014 radians, which is 1.4 units over a length of
  // 1000. Both ends of b must therefore lie within tol of a's line.
  if (offset(b1) > tol || offset(b2) > tol) {
    kind = 0;
    return;
  }
  const double tb1 = along(b1), tb2 = along(b2);
  // From here a runs from 0 to len and b from t0 to t1, with p0 and p1 the matching ends, whatever
  // b's orientation.
  const double* p0 = tb1 <= tb2 ? b1 : b2;
  const double* p1 = tb1 <= tb2 ? b2 : b1;
  const double t0 = std::min(tb1, tb2), t1 = std::max(tb1, tb2);
  const auto copy = [](double out[2], const double p[2]) {
    out[0] = p[0];
    out[1] = p[1];
  };

  if (t1 < -tol || t0 > len + tol) {
    kind = 1;
    return;
  }
  if (std::fabs(t1) <= tol) {
    kind = 2;
    copy(o1, a1);
    return;
  }
  if (std::fabs(t0 - len) <= tol) {
    kind = 2;
    copy(o1, a2);
    return;
  }
  // Equal extents must be tested before containment, whose conditions they also meet.
  if (std::fabs(t0) <= tol && std::fabs(t1 - len) <= tol) {
    kind = 5;
    copy(o1, a1);
    copy(o2, a2);
    return;
  }
  if (t0 >= -tol && t1 <= len + tol) {
    kind = 4;
    copy(o1, p0);
    copy(o2, p1);
    return;
  }
  if (t0 <= tol && t1 >= len - tol) {
    kind = 4;
    copy(o1, a1);
    copy(o2, a2);
    return;
  }
  // For a = (0, 0)-(10, 0) and b = (12, 0)-(4, 0), t0 is 4 and t1 is 12, so the common part runs
  // from (4, 0) to (10, 0).
  kind = 3;
  copy(o1, t0 > 0.0 ? p0 : a1);
  copy(o2, t1 < len ? p1 : a2);
}

int TrimSegment2d(int mode, double d, const double a[2], const double b[2], double tol, double na[2],
                  double nb[2])
{
  const double dx = b[0] - a[0], dy = b[1] - a[1];
  if (IsNullInBothAxes(dx, dy, tol))
    return 1;
  if (!IsFinite(a) || !IsFinite(b) || !std::isfinite(d))
    return 1;
  const double len = Length(dx, dy);
  // Only mode 0 is limited: a 10 long segment with d = 6 collapses to its midpoint, with d = 5 its
  // ends just meet there under status 0. Modes 1 and 2 may move an end past the other.
  if (mode == 0 && 2.0 * d > len) {
    double m[2];
    GetMidPoint2d(a, b, m);
    na[0] = nb[0] = m[0];
    na[1] = nb[1] = m[1];
    return 2;
  }
  double ux = 0.0, uy = 0.0;
  if (std::fabs(dy) <= tol)
    ux = Sign(dx);
  else if (std::fabs(dx) <= tol)
    uy = Sign(dy);
  else {
    ux = dx / len;
    uy = dy / len;
  }
  const bool moveStart = mode == 0 || mode == 1, moveEnd = mode == 0 || mode == 2;
  // The ends are copied first, so na and nb may be the arrays a and b.
  const double ax = a[0], ay = a[1], bx = b[0], by = b[1];
  na[0] = moveStart ? ax + ux * d : ax;
  na[1] = moveStart ? ay + uy * d : ay;
  nb[0] = moveEnd ? bx - ux * d : bx;
  nb[1] = moveEnd ? by - uy * d : by;
  return 0;
}

int OffsetSegment2d(const double a[2], const double b[2], double d, double tol, double na[2], double nb[2])
{
  const double ax = a[0], ay = a[1], bx = b[0], by = b[1];
  const double dx = bx - ax, dy = by - ay;
  if (IsNullInBothAxes(dx, dy, tol) || !IsFinite(a) || !IsFinite(b) || !std::isfinite(d)) {
    na[0] = ax;
    na[1] = ay;
    nb[0] = bx;
    nb[1] = by;
    return 1;
  }
  // The normal is (dy, -dx) scaled to length 1: (0, 0)-(10, 0) with d = 2 moves to (0, -2)-(10,
  // -2), and a negative d moves it to the left.
  double nx = 0.0, ny = 0.0;
  if (std::fabs(dy) <= tol)
    ny = -Sign(dx);
  else if (std::fabs(dx) <= tol)
    nx = Sign(dy);
  else {
    const double len = Length(dx, dy);
    nx = dy / len;
    ny = -dx / len;
  }
  na[0] = ax + nx * d;
  na[1] = ay + ny * d;
  nb[0] = bx + nx * d;
  nb[1] = by + ny * d;
  return 0;
}

void MirrorPoint2d(const double p[2], const double a[2], const double u[2], double out[2])
{
  double foot[2];
  double dist = 0.0;
  ProjectOnLine2d(p, a, u, foot, dist);
  // dist has no sign, so the side supplies it: a point on the left is placed at the same distance
  // to the right of the foot. (0, 3) mirrored on the x axis gives (0, -3).
  const int side = GetSide2d(p, a, u, 0.1);
  const double x = foot[0] + u[1] * (side * dist), y = foot[1] - u[0] * (side * dist);
  out[0] = x;
  out[1] = y;
}

int GetSmallestCircle2d(const CKelGePoint2d& p1, const CKelGePoint2d& p2, const CKelGePoint2d& p3,
                        CKelGePoint2d& centre, double& radius)
{
  CKelGeVector2d s12, s23, s31;
  if (!s12.SetVector(p1, p2, kGeVectorTolerance2d) || !s23.SetVector(p2, p3, kGeVectorTolerance2d) ||
      !s31.SetVector(p3, p1, kGeVectorTolerance2d))
    return 1;

  const CKelGePoint2d* diameterEnd = &p1;
  CKelGePoint2d c;
  const auto midpoint = [](const CKelGePoint2d& a, const CKelGePoint2d& b) {
    return CKelGePoint2d((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0);
  };
  // The sides run head to tail, so a product of at least 0 means a corner of 90 degrees or more at
  // their shared point. For (0, 0), (4, 0), (0, 3) the first product is 0: the centre is (2, 1.5)
  // and the radius 2.5. Points on one line are caught by these tests too.
  if (s31.GetDotProduct(s12) >= 0.0) {
    c = midpoint(p2, p3);
    diameterEnd = &p2;
  } else if (s12.GetDotProduct(s23) >= 0.0) {
    c = midpoint(p1, p3);
  } else if (s23.GetDotProduct(s31) >= 0.0) {
    c = midpoint(p1, p2);
  } else {
    // With three acute corners the centre is equally far from all points, so measuring the radius
    // from p1 is enough.
    stGeLine2d bisector1, bisector2;
    if (!bisector1.SetBisector(p1, p2) || !bisector2.SetBisector(p2, p3) || !bisector1.Intersect(bisector2, c))
      return 1;
  }
  centre = c;
  radius = Length(diameterEnd->GetX() - c.GetX(), diameterEnd->GetY() - c.GetY());
  return radius > 0.0001 ? 0 : 1;
}
