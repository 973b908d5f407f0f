// A 2-D direction, stored as a unit vector.
#pragma once

class CKelGePoint2d;

// Tolerance under which the 2-D vector operations treat a vector as null.
inline constexpr double kGeVectorTolerance2d = 1e-6;

class CKelGeVector2d {
public:
  // (0, 0).
  CKelGeVector2d();
  // Through SetVector with tolerance 1e-6, so the stored vector is the unit vector; a null input leaves (0, 0).
  CKelGeVector2d(double x, double y);
  explicit CKelGeVector2d(const double xy[2]);
  CKelGeVector2d(const CKelGeVector2d& v) = default;
  CKelGeVector2d& operator=(const CKelGeVector2d& v) = default;
  virtual ~CKelGeVector2d() = default;

  virtual bool SetVector(const CKelGePoint2d& from, const CKelGePoint2d& to, double tol);
  // SetVector(x2 - x1, y2 - y1, tol).
  virtual bool SetVector(double x1, double y1, double x2, double y2, double tol);
  // A null xy gives false.
  virtual bool SetVector(const double xy[2], double tol);
  // False and unchanged when -tol <= x, y <= tol, when both are exactly 0 or when one is not finite;
  // else stores and normalises, true.
  virtual bool SetVector(double x, double y, double tol);
  // Divides by the length; a zero vector stays (0, 0).
  virtual void Normalize();
  // A null xy: nothing written.
  virtual void GetVector(double xy[2]) const;
  virtual void GetVector(double& x, double& y) const;
  virtual double GetDotProduct(const CKelGeVector2d& v) const;
  virtual double GetDotProduct(double x, double y) const;
  // this.x * v.y - this.y * v.x.
  virtual double GetCrossProduct(const CKelGeVector2d& v) const;
  virtual double GetCrossProduct(double x, double y) const;
  // (-y, x): the vector turned +90 degrees.
  virtual CKelGeVector2d GetPerpendicular() const;
  // (-x, -y).
  virtual CKelGeVector2d GetReverse() const;
  // The signed angle from this to v in [-pi, pi] (GetSignedAngle2d).
  virtual double GetAngle(const CKelGeVector2d& v) const;
  virtual double GetAngle(double x, double y) const;
  // The counter-clockwise angle from this to (x, y) in [0, 2 pi).
  virtual double GetAngle2Pi(double x, double y) const;
  // A new vector: this turned counter-clockwise by angle radians, set through SetVector with tol
  // ((0, 0) when refused). This vector is unchanged.
  virtual CKelGeVector2d Rotate(double angle, double tol) const;

  double GetX() const { return m_dVec[0]; }
  double GetY() const { return m_dVec[1]; }

private:
  double m_dVec[2];
};
