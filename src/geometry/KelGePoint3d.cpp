// A 3-D point with a tolerant per-axis comparison.
#include "geometry/KelGePoint3d.h"

#include "geometry/KelGeMath3d.h"

#include <cfloat>
#include <cmath>

// Keeps three doubles and offers checked access, a tolerant comparison, and moves that either
// return a new point or change this one. Single-axis setters and getters go through the indexed
// forms, and the array forms go through the three-value forms after a null test. Scale, Multiply,
// Negate and Translate work in place, while GetPointAlong and GetVectorTo leave the point alone.
// CKelGeTransform3d builds its mappings from these in-place operations.
CKelGePoint3d::CKelGePoint3d() : m_dPnt{0.0, 0.0, 0.0} {}

CKelGePoint3d::CKelGePoint3d(double x, double y, double z) : m_dPnt{x, y, z} {}

void CKelGePoint3d::SetPoint(int i, double v)
{
  if (i < 0 || i > 2)
    return;
  m_dPnt[i] = v;
}

void CKelGePoint3d::SetPoint(const double xyz[3])
{
  if (!xyz)
    return;
  SetPoint(xyz[0], xyz[1], xyz[2]);
}

void CKelGePoint3d::SetPoint(double x, double y, double z)
{
  m_dPnt[0] = x;
  m_dPnt[1] = y;
  m_dPnt[2] = z;
}

void CKelGePoint3d::SetPointX(double x) { SetPoint(0, x); }
void CKelGePoint3d::SetPointY(double y) { SetPoint(1, y); }
void CKelGePoint3d::SetPointZ(double z) { SetPoint(2, z); }

void CKelGePoint3d::Clear() { SetPoint(0.0, 0.0, 0.0); }

CKelGeVector3d CKelGePoint3d::GetVectorTo(const CKelGePoint3d& to, double tol) const
{
  CKelGeVector3d v;
  v.SetVector(m_dPnt, to.m_dPnt, tol);
  return v;
}

const double* CKelGePoint3d::GetPoint() const { return m_dPnt; }

double CKelGePoint3d::GetPoint(int i) const
{
  // DBL_MIN is a tiny positive number, not a large negative one, so an unchecked bad index looks
  // like a coordinate close to zero.
  if (i < 0 || i > 2)
    return DBL_MIN;
  return m_dPnt[i];
}

void CKelGePoint3d::GetPoint(double xyz[3]) const
{
  if (!xyz)
    return;
  GetPoint(xyz[0], xyz[1], xyz[2]);
}

void CKelGePoint3d::GetPoint(double& x, double& y, double& z) const
{
  x = m_dPnt[0];
  y = m_dPnt[1];
  z = m_dPnt[2];
}

double CKelGePoint3d::GetPointX() const { return GetPoint(0); }
double CKelGePoint3d::GetPointY() const { return GetPoint(1); }
double CKelGePoint3d::GetPointZ() const { return GetPoint(2); }

bool CKelGePoint3d::IsEqual(const CKelGePoint3d& p, double tol) const
{
  return IsEqual(p.m_dPnt[0], p.m_dPnt[1], p.m_dPnt[2], tol);
}

bool CKelGePoint3d::IsEqual(double x, double y, double z, double tol) const
{
  const double q[3] = {x, y, z};
  // The condition is negated so that a not-a-number coordinate or tolerance makes the points
  // unequal.
  for (int i = 0; i < 3; ++i)
    if (!(q[i] - tol <= m_dPnt[i] && m_dPnt[i] <= q[i] + tol))
      return false;
  return true;
}

CKelGePoint3d CKelGePoint3d::GetPointAlong(const CKelGeVector3d& v, double d) const
{
  return CKelGePoint3d(m_dPnt[0] + v.GetVectorX() * d, m_dPnt[1] + v.GetVectorY() * d,
                       m_dPnt[2] + v.GetVectorZ() * d);
}

double CKelGePoint3d::GetDistance(const CKelGePoint3d& p, double /*tol*/) const
{
  const double dx = p.m_dPnt[0] - m_dPnt[0];
  const double dy = p.m_dPnt[1] - m_dPnt[1];
  const double dz = p.m_dPnt[2] - m_dPnt[2];
  // The squares overflow to infinity once a difference exceeds about 1.3e154.
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void CKelGePoint3d::Translate(const CKelGeVector3d& v)
{
  m_dPnt[0] += v.GetVectorX();
  m_dPnt[1] += v.GetVectorY();
  m_dPnt[2] += v.GetVectorZ();
}

// A negative s also mirrors the point through the origin.
void CKelGePoint3d::Scale(double s)
{
  for (double& c : m_dPnt)
    c *= s;
}

// A null m leaves the point unchanged.
void CKelGePoint3d::Multiply(const double m[9])
{
  if (!m)
    return;
  // MultiplyPoint returns a separate point, so the whole product exists before any coordinate is
  // overwritten. Writing x straight back would spoil the sums for y and z.
  MultiplyPoint(m_dPnt, m).GetPoint(m_dPnt[0], m_dPnt[1], m_dPnt[2]);
}

void CKelGePoint3d::Negate()
{
  for (double& c : m_dPnt)
    c = -c;
}
