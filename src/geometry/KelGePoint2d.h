// A 2-D point.
#pragma once

#include "geometry/KelGeVector2d.h"

class CKelGePoint2d {
public:
  // (0, 0).
  CKelGePoint2d();
  CKelGePoint2d(double x, double y);
  CKelGePoint2d(const CKelGePoint2d& p) = default;
  CKelGePoint2d& operator=(const CKelGePoint2d& p) = default;
  virtual ~CKelGePoint2d() = default;

  // A null xy: nothing changed.
  virtual void SetPoint(const double xy[2]);
  virtual void SetPoint(double x, double y);
  // (0, 0).
  virtual void Clear();
  // Copies this into out.
  virtual void GetPoint(CKelGePoint2d& out) const;
  // A null xy: nothing written.
  virtual void GetPoint(double xy[2]) const;
  virtual void GetPoint(double& x, double& y) const;
  // The unit direction to p; (0, 0) when p is this point (within 1e-6).
  virtual CKelGeVector2d GetVectorTo(const CKelGePoint2d& p) const;
  // d as GetDistance2d gives it; true when d > tol.
  virtual bool GetDistance(double& d, const CKelGePoint2d& p, double tol) const;
  // out = this + u * s + perp(u) * t with perp(u) = (-u.y, u.x); u is not normalised.
  virtual void GetPointAlong(CKelGePoint2d& out, const CKelGeVector2d& u, double s, double t) const;
  // The centres of the two circles of radius r through this point and p: 0 found (c1 on the left of the
  // direction to p, c2 on the right), 1 the points coincide within tol, 2 |r| < tol, 3 half their distance
  // exceeds r + tol. Points a diameter apart within tol give the midpoint twice. The centres are written
  // only for 0.
  virtual int GetCircleCenters(CKelGePoint2d& c1, CKelGePoint2d& c2, const CKelGePoint2d& p, double r,
                               double tol) const;
  virtual bool IsEqual(const CKelGePoint2d& p, double tol) const;
  // x - tol <= this.x <= x + tol and the same for y.
  virtual bool IsEqual(double x, double y, double tol) const;

  // Writes "m_dPnt = (x, y)" with one decimal each and a line end to the standard output.
  void Dump() const;

  double GetX() const { return m_dPnt[0]; }
  double GetY() const { return m_dPnt[1]; }
  const double* GetPoint() const { return m_dPnt; }

private:
  double m_dPnt[2];
};
