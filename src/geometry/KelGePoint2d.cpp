// A 2-D point.
#include "geometry/KelGePoint2d.h"

#include "geometry/KelGeMath2d.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

// Stores one pair of doubles and derives directions, distances, offset points and circle centres
// from it. The setters meet in the two-coordinate SetPoint, and the point form of IsEqual ends in
// the coordinate form. Unit directions come from CKelGeVector2d and distances from GetDistance2d,
// so the tolerance a caller passes goes straight on to them.
CKelGePoint2d::CKelGePoint2d() : m_dPnt{0.0, 0.0} {}

CKelGePoint2d::CKelGePoint2d(double x, double y) : m_dPnt{x, y} {}

void CKelGePoint2d::SetPoint(const double xy[2])
{
  if (!xy)
    return;
  SetPoint(xy[0], xy[1]);
}

void CKelGePoint2d::SetPoint(double x, double y)
{
  m_dPnt[0] = x;
  m_dPnt[1] = y;
}

void CKelGePoint2d::Clear() { SetPoint(0.0, 0.0); }

void CKelGePoint2d::GetPoint(CKelGePoint2d& out) const { out = *this; }

void CKelGePoint2d::GetPoint(double xy[2]) const
{
  if (!xy)
    return;
  xy[0] = m_dPnt[0];
  xy[1] = m_dPnt[1];
}

void CKelGePoint2d::GetPoint(double& x, double& y) const
{
  x = m_dPnt[0];
  y = m_dPnt[1];
}

CKelGeVector2d CKelGePoint2d::GetVectorTo(const CKelGePoint2d& p) const
{
  CKelGeVector2d v;
  v.SetVector(*this, p, kGeVectorTolerance2d);
  return v;
}

// True means farther apart than tol, the opposite sense to IsEqual.
bool CKelGePoint2d::GetDistance(double& d, const CKelGePoint2d& p, double tol) const
{
  bool within = false;
  GetDistance2d(m_dPnt, p.m_dPnt, tol, d, within);
  return d > tol;
}

// From (1, 1) with u = (1, 0), s = 2 and t = 3 the result is (3, 4). The new coordinates are
// computed before SetPoint runs, so out may be this point.
void CKelGePoint2d::GetPointAlong(CKelGePoint2d& out, const CKelGeVector2d& u, double s, double t) const
{
  const double ux = u.GetX(), uy = u.GetY();
  out.SetPoint(m_dPnt[0] + ux * s - uy * t, m_dPnt[1] + uy * s + ux * t);
}

int CKelGePoint2d::GetCircleCenters(CKelGePoint2d& c1, CKelGePoint2d& c2, const CKelGePoint2d& p, double r,
                                    double tol) const
{
  double d = 0.0;
  bool within = false;
  GetDistance2d(m_dPnt, p.m_dPnt, tol, d, within);
  // The negated test also catches a not-a-number distance. The zero test matters for a negative
  // tol, which coincident points would otherwise pass and then divide by zero below.
  if (!(d > tol) || d == 0.0)
    return 1;
  // A negative r of sufficient size passes here but ends in 3, because r + tol is then not above
  // zero while h is.
  if (!(std::fabs(r) >= tol))
    return 2;
  const double dx = p.m_dPnt[0] - m_dPnt[0], dy = p.m_dPnt[1] - m_dPnt[1];
  const double distance = std::sqrt(dx * dx + dy * dy);
  const double h = distance / 2.0;
  if (h > r + tol)
    return 3;
  // Points up to tol more than a diameter apart touch one circle: both centres fall on the midpoint rather
  // than on the root of a negative number.
  const double q = std::sqrt(std::max(0.0, r * r - h * h));
  const double ux = dx / distance, uy = dy / distance;
  const double mx = (m_dPnt[0] + p.m_dPnt[0]) / 2.0, my = (m_dPnt[1] + p.m_dPnt[1]) / 2.0;
  // For (0, 0) and (6, 0) with r = 5: h = 3, q = 4, the midpoint is (3, 0), and the centres are
  // (3, 4) and (3, -4). The inputs are all read before this write, so c1 or c2 may be one of the
  // two points.
  c1.SetPoint(mx - uy * q, my + ux * q);
  c2.SetPoint(mx + uy * q, my - ux * q);
  return 0;
}

bool CKelGePoint2d::IsEqual(const CKelGePoint2d& p, double tol) const
{
  return IsEqual(p.m_dPnt[0], p.m_dPnt[1], tol);
}

bool CKelGePoint2d::IsEqual(double x, double y, double tol) const
{
  // This is a box, not a circle: with tol 1, (1, 1) equals (0, 0) although they are about 1.41
  // apart.
  return x - tol <= m_dPnt[0] && m_dPnt[0] <= x + tol && y - tol <= m_dPnt[1] && m_dPnt[1] <= y + tol;
}

void CKelGePoint2d::Dump() const
{
  // to_chars formats as "%.1f" does in the "C" locale, whatever the process locale is.
  const auto format = [](double v) {
    // The largest double has 309 digits before the decimal point; with sign, point and one decimal
    // that makes 312 characters, so the conversion cannot run out of room.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
  };
  const std::string line = "m_dPnt = (" + format(m_dPnt[0]) + ", " + format(m_dPnt[1]) + ")\n";
  std::fputs(line.c_str(), stdout);
}
