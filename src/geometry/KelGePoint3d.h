// A 3-D point with a tolerant per-axis comparison.
#pragma once

#include "geometry/KelGeVector3d.h"

class CKelGePoint3d {
public:
  // (0, 0, 0).
  CKelGePoint3d();
  CKelGePoint3d(double x, double y, double z);
  CKelGePoint3d(const CKelGePoint3d& p) = default;
  CKelGePoint3d& operator=(const CKelGePoint3d& p) = default;
  virtual ~CKelGePoint3d() = default;

  // Coordinate i (0 x, 1 y, 2 z) = v; any other index changes nothing.
  virtual void SetPoint(int i, double v);
  // Null xyz: nothing changed.
  virtual void SetPoint(const double xyz[3]);
  virtual void SetPoint(double x, double y, double z);
  virtual void SetPointX(double x);
  virtual void SetPointY(double y);
  virtual void SetPointZ(double z);
  // (0, 0, 0).
  virtual void Clear();
  // The unit vector from this point to `to`; (0, 0, 0) when the difference is null within tol.
  virtual CKelGeVector3d GetVectorTo(const CKelGePoint3d& to, double tol) const;
  // The three coordinates, valid while the point lives.
  virtual const double* GetPoint() const;
  // Coordinate i; DBL_MIN (the unset value) for an index other than 0, 1 or 2.
  virtual double GetPoint(int i) const;
  // Null xyz: nothing written.
  virtual void GetPoint(double xyz[3]) const;
  virtual void GetPoint(double& x, double& y, double& z) const;
  virtual double GetPointX() const;
  virtual double GetPointY() const;
  virtual double GetPointZ() const;
  virtual bool IsEqual(const CKelGePoint3d& p, double tol) const;
  // x - tol <= this.x <= x + tol, and the same for y and z (inclusive box).
  virtual bool IsEqual(double x, double y, double z, double tol) const;
  // this + v * d; v is not normalised.
  virtual CKelGePoint3d GetPointAlong(const CKelGeVector3d& v, double d) const;
  // Euclidean distance; tol does not change the result.
  virtual double GetDistance(const CKelGePoint3d& p, double tol) const;
  // this += v.
  virtual void Translate(const CKelGeVector3d& v);

  // In-place operations.
  // this = s * this.
  void Scale(double s);
  // this = M * this (M row-major 3x3).
  void Multiply(const double m[9]);
  // this = -this.
  void Negate();

protected:
  double m_dPnt[3];
};
