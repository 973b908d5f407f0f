// An infinite 2-D line: a point on it and a unit direction.
#include "geometry/KelGeLine2d.h"

#include "geometry/KelGeMath2d.h"

#include <cmath>

namespace {

// Builds infinite lines from two points and intersects or compares them. Set and SetBisector both
// get their direction from GetUnitDirection and assign members only after it succeeds, so a
// refused pair leaves the line as it was.
constexpr double kLinePointTolerance = 0.0001;

// The unit direction from p1 to p2; false when the points are equal within kLinePointTolerance.
bool GetUnitDirection(const CKelGePoint2d& p1, const CKelGePoint2d& p2, CKelGeVector2d& u)
{
  return !p1.IsEqual(p2, kLinePointTolerance) && u.SetVector(p1, p2, kGeVectorTolerance2d);
}

}  // namespace

bool stGeLine2d::Set(const CKelGePoint2d& p1, const CKelGePoint2d& p2)
{
  CKelGeVector2d u;
  if (!GetUnitDirection(p1, p2, u))
    return false;
  point = p1;
  direction = u;
  return true;
}

bool stGeLine2d::SetBisector(const CKelGePoint2d& p1, const CKelGePoint2d& p2)
{
  CKelGeVector2d u;
  if (!GetUnitDirection(p1, p2, u))
    return false;
  point.SetPoint((p1.GetX() + p2.GetX()) / 2.0, (p1.GetY() + p2.GetY()) / 2.0);
  // The direction turned a quarter clockwise: for (0, 0) and (4, 0), u is (1, 0) and the bisector
  // runs through (2, 0) along (0, -1).
  direction = CKelGeVector2d(u.GetY(), -u.GetX());
  return true;
}

bool stGeLine2d::Intersect(const stGeLine2d& other, CKelGePoint2d& out) const
{
  const double u1[2] = {direction.GetX(), direction.GetY()};
  const double u2[2] = {other.direction.GetX(), other.direction.GetY()};
  double p[2];
  int status = 1;
  IntersectLinePoint(point.GetPoint(), u1, other.point.GetPoint(), u2, kGeVectorTolerance2d, p, status);
  if (status != 0)
    return false;
  out.SetPoint(p);
  return true;
}

bool stGeLine2d::IsPerpendicular(const stGeLine2d& other, double tol) const
{
  const double dot = direction.GetDotProduct(other.direction);
  // For unit directions the dot product is the cosine of their angle, so tol limits a cosine.
  return -tol <= dot && dot <= tol;
}
