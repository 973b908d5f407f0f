// A 3-D direction or displacement that refuses to hold a null value.
#pragma once

class CKelGePoint3d;
class CKelGeLineSeg3d;

// Tolerance under which the vector operations treat a vector as null.
inline constexpr double kGeVectorTolerance = 1e-6;

class CKelGeVector3d {
public:
  // (0, 0, 0).
  CKelGeVector3d();
  // Through SetVector with kGeVectorTolerance: a null input leaves (0, 0, 0).
  CKelGeVector3d(double x, double y, double z);
  explicit CKelGeVector3d(const double xyz[3]);
  // The unit vector of the point's coordinates; (0, 0, 0) for the origin.
  explicit CKelGeVector3d(const CKelGePoint3d& p);
  CKelGeVector3d(const CKelGeVector3d& v) = default;
  CKelGeVector3d& operator=(const CKelGeVector3d& v) = default;
  virtual ~CKelGeVector3d() = default;

  // The unit vector of v's components ((0, 0, 0) for a null v).
  static CKelGeVector3d UnitOf(const CKelGeVector3d& v);

  // SetVector(x, y, z, kGeVectorTolerance) with v's components.
  virtual bool SetVector(const CKelGeVector3d& v);
  // The unit direction from s's start to its end; false and unchanged for a segment null within tol.
  virtual bool SetVector(const CKelGeLineSeg3d& s, double tol);
  virtual bool SetVector(const CKelGePoint3d& from, const CKelGePoint3d& to, double tol);
  // Stores to - from and normalises it; false and unchanged when the difference is null within tol.
  // Null arrays give false.
  virtual bool SetVector(const double from[3], const double to[3], double tol);
  virtual bool SetVector(const double xyz[3], double tol);
  // False and unchanged when -tol <= x, y, z <= tol (all three), when all three are exactly 0 (whatever tol
  // is) or when a component is not finite; otherwise stores them, true.
  virtual bool SetVector(double x, double y, double z, double tol);
  // Divides by the length; a zero vector stays (0, 0, 0).
  virtual void Normalize();
  virtual void Negate();
  // Component 0, 1 or 2; DBL_MIN (the unset value) for any other index.
  virtual double GetVector(int nXyz) const;
  virtual const double* GetVector() const;
  // Null xyz: nothing written.
  virtual void GetVector(double xyz[3]) const;
  virtual void GetVector(double& x, double& y, double& z) const;
  virtual double GetVectorX() const;
  virtual double GetVectorY() const;
  virtual double GetVectorZ() const;
  // Angle in radians in [0, pi]; not-a-number when either vector is zero.
  virtual double GetAngle(const CKelGeVector3d& v) const;
  virtual double GetDotProduct(const CKelGeVector3d& v) const;
  virtual double GetDotProduct(double x, double y, double z) const;
  // out = unit(this x v); false and out unchanged when the vectors are parallel or one is zero.
  virtual bool GetCrossProduct(const CKelGeVector3d& v, CKelGeVector3d& out) const;
  // (ox, oy, oz) = unit(this x (x, y, z)); (0, 0, 0) when the cross product has length exactly 0.
  virtual void GetUnitCrossProduct(double x, double y, double z, double& ox, double& oy, double& oz) const;
  // out = this rotated about axis (taken as given: the caller passes a unit axis) by angle radians,
  // right-hand rule; stored through out.SetVector(xyz, kGeVectorTolerance), whose answer is returned.
  virtual bool Rotate(const CKelGeVector3d& axis, double angle, CKelGeVector3d& out) const;

  // In-place operations.
  // this = M * this (M row-major 3x3).
  void Multiply(const double m[9]);
  // this /= s; false and unchanged when s is 0 or not finite.
  bool Divide(double s);
  void Add(const CKelGeVector3d& v);

protected:
  double m_dVec[3];
};
