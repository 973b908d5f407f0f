// An infinite 2-D line: a point on it and a unit direction.
#pragma once

#include "geometry/KelGePoint2d.h"
#include "geometry/KelGeVector2d.h"

struct stGeLine2d {
  CKelGePoint2d point;
  CKelGeVector2d direction{1.0, 0.0};

  // False and unchanged when the points are equal within 0.0001; else the line from p1 towards p2.
  bool Set(const CKelGePoint2d& p1, const CKelGePoint2d& p2);
  // The perpendicular bisector: false and unchanged when the points are equal within 0.0001; else through
  // their midpoint with the direction (dy, -dx) of the unit direction (dx, dy) from p1 to p2.
  bool SetBisector(const CKelGePoint2d& p1, const CKelGePoint2d& p2);
  // The intersection with the other line (tolerance 1e-6); false and out unchanged when they are parallel.
  bool Intersect(const stGeLine2d& other, CKelGePoint2d& out) const;
  // The directions' dot product lies within [-tol, tol].
  bool IsPerpendicular(const stGeLine2d& other, double tol) const;
};
