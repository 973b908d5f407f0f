// A 3-D direction or displacement that refuses to hold a null value.
#include "geometry/KelGeVector3d.h"

#include "geometry/KelGeLineSeg3d.h"
#include "geometry/KelGeMath3d.h"
#include "geometry/KelGePoint3d.h"

#include <cfloat>
#include <cmath>

// Holds three doubles and works on them as a vector. The array, point-pair and segment setters all
// end in the four-argument SetVector, which tests the components before it stores any, so a
// refused input leaves the previous value in place. Products and rotations are computed in local
// variables and then handed to the output vector's own SetVector, whose answer is the result.
// Normalize, Negate, Multiply, Divide and Add write the components directly and do not go through
// that test.
CKelGeVector3d::CKelGeVector3d() : m_dVec{0.0, 0.0, 0.0} {}

// Delegating to the default constructor matters: a refusing SetVector writes nothing, so without
// the zeros the components would stay uninitialised.
CKelGeVector3d::CKelGeVector3d(double x, double y, double z) : CKelGeVector3d()
{
  SetVector(x, y, z, kGeVectorTolerance);
}

CKelGeVector3d::CKelGeVector3d(const double xyz[3]) : CKelGeVector3d()
{
  SetVector(xyz, kGeVectorTolerance);
}

// Unlike the other constructors this one normalises and applies no tolerance: the point (3, 4, 0)
// gives (0.6, 0.8, 0).
CKelGeVector3d::CKelGeVector3d(const CKelGePoint3d& p) : m_dVec{p.GetPointX(), p.GetPointY(), p.GetPointZ()}
{
  NormalizeVectorSafe(m_dVec[0], m_dVec[1], m_dVec[2]);
}

CKelGeVector3d CKelGeVector3d::UnitOf(const CKelGeVector3d& v)
{
  CKelGeVector3d unit(v);
  unit.Normalize();
  return unit;
}

bool CKelGeVector3d::SetVector(const CKelGeVector3d& v)
{
  return SetVector(v.m_dVec[0], v.m_dVec[1], v.m_dVec[2], kGeVectorTolerance);
}

bool CKelGeVector3d::SetVector(const CKelGeLineSeg3d& s, double tol)
{
  return SetVector(s.GetPoint(0), s.GetPoint(1), tol);
}

bool CKelGeVector3d::SetVector(const CKelGePoint3d& from, const CKelGePoint3d& to, double tol)
{
  return SetVector(from.GetPoint(), to.GetPoint(), tol);
}

bool CKelGeVector3d::SetVector(const double from[3], const double to[3], double tol)
{
  // Checked here because the subtraction below reads both arrays before any other overload could
  // test them.
  if (!from || !to)
    return false;
  const double d[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
  if (!SetVector(d, tol))
    return false;
  // Reached only after the raw difference was stored, so tol applies to the real distance, not to
  // the unit vector. From (1, 1, 1) to (4, 5, 1) the difference is (3, 4, 0) and the stored result
  // (0.6, 0.8, 0).
  Normalize();
  return true;
}

bool CKelGeVector3d::SetVector(const double xyz[3], double tol)
{
  if (!xyz)
    return false;
  return SetVector(xyz[0], xyz[1], xyz[2], tol);
}

bool CKelGeVector3d::SetVector(double x, double y, double z, double tol)
{
  // The test is made per component, not on the length: with tol 1e-6, (9e-7, 9e-7, 9e-7) is
  // refused although its length is about 1.56e-6. A NaN component fails both comparisons and so
  // passes on to the finite check below.
  const auto isNull = [tol](double c) { return -tol <= c && c <= tol; };
  if (isNull(x) && isNull(y) && isNull(z))
    return false;
  // A zero or negative tolerance must not let a null vector in, nor may a non-finite one be stored.
  if (x == 0.0 && y == 0.0 && z == 0.0)
    return false;
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
    return false;
  m_dVec[0] = x;
  m_dVec[1] = y;
  m_dVec[2] = z;
  return true;
}

void CKelGeVector3d::Normalize()
{
  NormalizeVectorSafe(m_dVec[0], m_dVec[1], m_dVec[2]);
}

void CKelGeVector3d::Negate()
{
  for (double& c : m_dVec)
    c = -c;
}

double CKelGeVector3d::GetVector(int nXyz) const
{
  // DBL_MIN is the smallest positive normal double, not a negative number, so an unchecked result
  // looks almost like 0.
  if (nXyz < 0 || nXyz > 2)
    return DBL_MIN;
  return m_dVec[nXyz];
}

const double* CKelGeVector3d::GetVector() const { return m_dVec; }

void CKelGeVector3d::GetVector(double xyz[3]) const
{
  if (!xyz)
    return;
  GetVector(xyz[0], xyz[1], xyz[2]);
}

void CKelGeVector3d::GetVector(double& x, double& y, double& z) const
{
  x = GetVector(0);
  y = GetVector(1);
  z = GetVector(2);
}

double CKelGeVector3d::GetVectorX() const { return GetVector(0); }
double CKelGeVector3d::GetVectorY() const { return GetVector(1); }
double CKelGeVector3d::GetVectorZ() const { return GetVector(2); }

double CKelGeVector3d::GetAngle(const CKelGeVector3d& v) const
{
  double angle = 0.0;
  GetAngle3(m_dVec[0], m_dVec[1], m_dVec[2], v.m_dVec[0], v.m_dVec[1], v.m_dVec[2], angle);
  return angle;
}

double CKelGeVector3d::GetDotProduct(const CKelGeVector3d& v) const
{
  return GetDotProduct(v.m_dVec[0], v.m_dVec[1], v.m_dVec[2]);
}

double CKelGeVector3d::GetDotProduct(double x, double y, double z) const
{
  return m_dVec[0] * x + m_dVec[1] * y + m_dVec[2] * z;
}

bool CKelGeVector3d::GetCrossProduct(const CKelGeVector3d& v, CKelGeVector3d& out) const
{
  double x = 0.0, y = 0.0, z = 0.0;
  // The product is normalised before the tolerance test, so a tiny but non-zero one still arrives
  // with length 1 and is accepted; a zero one is refused.
  GetUnitCrossProduct(v.m_dVec[0], v.m_dVec[1], v.m_dVec[2], x, y, z);
  return out.SetVector(x, y, z, kGeVectorTolerance);
}

void CKelGeVector3d::GetUnitCrossProduct(double x, double y, double z, double& ox, double& oy,
                                         double& oz) const
{
  double cx = 0.0, cy = 0.0, cz = 0.0;
  GetCross3(m_dVec[0], m_dVec[1], m_dVec[2], x, y, z, cx, cy, cz);
  NormalizeVectorSafe(cx, cy, cz);
  ox = cx;
  oy = cy;
  oz = cz;
}

bool CKelGeVector3d::Rotate(const CKelGeVector3d& axis, double angle, CKelGeVector3d& out) const
{
  // The separate buffer lets out be this same vector, since nothing is overwritten until the
  // rotation is complete. For example, (1, 0, 0) turned by pi/2 about (0, 0, 1) gives (0, 1, 0),
  // within rounding.
  double rotated[3];
  RotateVector3(m_dVec, axis.m_dVec, std::sin(angle), std::cos(angle), rotated);
  return out.SetVector(rotated, kGeVectorTolerance);
}

void CKelGeVector3d::Multiply(const double m[9])
{
  if (!m)
    return;
  MultiplyPoint(m_dVec, m).GetPoint(m_dVec[0], m_dVec[1], m_dVec[2]);
}

bool CKelGeVector3d::Divide(double s)
{
  // Tested before the loop so that a refusal cannot leave some components divided and others not.
  if (s == 0.0 || !std::isfinite(s))
    return false;
  for (double& c : m_dVec)
    c /= s;
  return true;
}

void CKelGeVector3d::Add(const CKelGeVector3d& v)
{
  // Adding a vector to itself works, as each component is read before it is written: (1, 2, 3)
  // becomes (2, 4, 6).
  for (int i = 0; i < 3; ++i)
    m_dVec[i] += v.m_dVec[i];
}
