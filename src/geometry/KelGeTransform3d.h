// A 3-D transformation p -> s * (M * p) + t with a kind code that selects shortcuts.
#pragma once

#include "geometry/KelGePoint3d.h"
#include "geometry/KelGeVector3d.h"

class CKelGeTransform3d {
public:
  // Kind codes. A point reflection carries the scale -1 and the identity matrix, so that the general
  // formula and the shortcut agree.
  static constexpr int kIdentity = 0;
  static constexpr int kRotation = 1;
  static constexpr int kTranslation = 2;
  static constexpr int kPointReflection = 3;
  static constexpr int kMatrix = 4;
  static constexpr int kScaledMatrix = 5;
  static constexpr int kUniformScaling = 6;
  static constexpr int kGeneral = 7;

  // Identity: s = 1, kind 0, M = I, t = (0, 0, 0).
  CKelGeTransform3d();
  // Rotation by angle radians (right-hand rule) about the axis through p0: kind 1, s = 1, M = the rotation
  // matrix of the axis (normalised here; a zero axis gives M = I), t = p0 - M * p0.
  CKelGeTransform3d(const CKelGeVector3d& axis, double angle, const CKelGePoint3d& p0);
  // Any kind from its fields, taken as given (a null matrix means I).
  CKelGeTransform3d(int kind, double scale, const double matrix[9], const CKelGePoint3d& translation);

  static CKelGeTransform3d Translation(const CKelGePoint3d& t);
  // p -> -p + t.
  static CKelGeTransform3d PointReflection(const CKelGePoint3d& t);
  // p -> s * p + t.
  static CKelGeTransform3d UniformScaling(double s, const CKelGePoint3d& t);

  int GetKind() const { return m_nKind; }
  double GetScale() const { return m_dScale; }
  const double* GetMatrix() const { return m_dMatrix; }
  const CKelGePoint3d& GetTranslation() const { return m_translation; }

  // The point's image, by kind.
  void Apply(CKelGePoint3d& p) const;
  // The image of a direction: unchanged by kinds 0 and 2, negated by 3 (and by 6 when s < 0), otherwise
  // M * v normalised (a zero result stays zero) and negated when s < 0.
  void Apply(CKelGeVector3d& v) const;
  // This becomes "first other, then the old this".
  void Compose(const CKelGeTransform3d& other);

private:
  double m_dScale;
  int m_nKind;
  double m_dMatrix[9];
  CKelGePoint3d m_translation;
};
