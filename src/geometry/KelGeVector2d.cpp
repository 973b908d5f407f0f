// A 2-D direction, stored as a unit vector.
#include "geometry/KelGeVector2d.h"

#include "geometry/KelGeMath2d.h"
#include "geometry/KelGeMath3d.h"
#include "geometry/KelGePoint2d.h"

#include <cmath>

// Holds a 2-D direction and answers dot, cross and angle questions about it. Input in any form is
// reduced to SetVector(x, y, tol), which either refuses it and keeps the earlier value or stores
// and normalises it. A new object starts at (0, 0), so a caller that ignores a false result goes
// on with (0, 0) or the previous direction. Turned and reversed vectors are returned as new
// objects.
CKelGeVector2d::CKelGeVector2d() : m_dVec{0.0, 0.0} {}

// Delegating to the default constructor first means that a refused input leaves (0, 0) rather than
// unset memory. During construction the virtual SetVector resolves to this class's own version.
CKelGeVector2d::CKelGeVector2d(double x, double y) : CKelGeVector2d()
{
  SetVector(x, y, kGeVectorTolerance2d);
}

CKelGeVector2d::CKelGeVector2d(const double xy[2]) : CKelGeVector2d()
{
  SetVector(xy, kGeVectorTolerance2d);
}

bool CKelGeVector2d::SetVector(const CKelGePoint2d& from, const CKelGePoint2d& to, double tol)
{
  return SetVector(from.GetX(), from.GetY(), to.GetX(), to.GetY(), tol);
}

bool CKelGeVector2d::SetVector(double x1, double y1, double x2, double y2, double tol)
{
  return SetVector(x2 - x1, y2 - y1, tol);
}

bool CKelGeVector2d::SetVector(const double xy[2], double tol)
{
  if (!xy)
    return false;
  return SetVector(xy[0], xy[1], tol);
}

bool CKelGeVector2d::SetVector(double x, double y, double tol)
{
  // Both components must be small for a refusal: with tol 1e-6, (1e-7, 5) is accepted.
  if (-tol <= x && x <= tol && -tol <= y && y <= tol)
    return false;
  // A zero or negative tolerance must not let a null vector in, nor may a non-finite one be stored.
  if ((x == 0.0 && y == 0.0) || !std::isfinite(x) || !std::isfinite(y))
    return false;
  m_dVec[0] = x;
  m_dVec[1] = y;
  Normalize();
  return true;
}

void CKelGeVector2d::Normalize()
{
  const double len = std::sqrt(m_dVec[0] * m_dVec[0] + m_dVec[1] * m_dVec[1]);
  if (len == 0.0)
    return;
  m_dVec[0] /= len;
  m_dVec[1] /= len;
}

void CKelGeVector2d::GetVector(double xy[2]) const
{
  if (!xy)
    return;
  xy[0] = m_dVec[0];
  xy[1] = m_dVec[1];
}

void CKelGeVector2d::GetVector(double& x, double& y) const
{
  x = m_dVec[0];
  y = m_dVec[1];
}

double CKelGeVector2d::GetDotProduct(const CKelGeVector2d& v) const
{
  return GetDotProduct(v.m_dVec[0], v.m_dVec[1]);
}

// (x, y) is not normalised, so its length scales the result: (1, 0) with (3, 4) gives 3, not the
// cosine 0.6.
double CKelGeVector2d::GetDotProduct(double x, double y) const
{
  return m_dVec[0] * x + m_dVec[1] * y;
}

double CKelGeVector2d::GetCrossProduct(const CKelGeVector2d& v) const
{
  return GetCrossProduct(v.m_dVec[0], v.m_dVec[1]);
}

// Positive when (x, y) lies counter-clockwise of this vector, as (1, 0) with (0, 2) gives 2.
// GetAngle2Pi relies on this sign.
double CKelGeVector2d::GetCrossProduct(double x, double y) const
{
  return m_dVec[0] * y - m_dVec[1] * x;
}

// Swapping components and flipping a sign keeps the length, so the fields are written directly
// without SetVector and its tolerance.
CKelGeVector2d CKelGeVector2d::GetPerpendicular() const
{
  CKelGeVector2d v;
  v.m_dVec[0] = -m_dVec[1];
  v.m_dVec[1] = m_dVec[0];
  return v;
}

CKelGeVector2d CKelGeVector2d::GetReverse() const
{
  CKelGeVector2d v;
  v.m_dVec[0] = -m_dVec[0];
  v.m_dVec[1] = -m_dVec[1];
  return v;
}

double CKelGeVector2d::GetAngle(const CKelGeVector2d& v) const
{
  return GetAngle(v.m_dVec[0], v.m_dVec[1]);
}

double CKelGeVector2d::GetAngle(double x, double y) const
{
  const double other[2] = {x, y};
  return GetSignedAngle2d(m_dVec, other);
}

double CKelGeVector2d::GetAngle2Pi(double x, double y) const
{
  const double angle = GetAngle(x, y);
  // A non-negative cross product means a turn of at most half a circle, where the signed angle
  // already fits. Otherwise the clockwise angle is taken from a full turn: from (1, 0) to (0, -1)
  // it is pi / 2, giving 3 * pi / 2.
  if (GetCrossProduct(x, y) >= 0.0)
    return angle;
  return 2.0 * kGePi - std::fabs(angle);
}

CKelGeVector2d CKelGeVector2d::Rotate(double angle, double tol) const
{
  double turned[2];
  RotateVector2d(m_dVec, angle, turned);
  CKelGeVector2d v;
  // SetVector normalises again, so rounding in repeated turns does not build up in the length.
  v.SetVector(turned, tol);
  return v;
}
