// Free functions on 3-D coordinate triples and row-major 3x3 matrices.
#pragma once

#include "geometry/KelGePoint3d.h"

// The value pi as the angle functions use it.
inline constexpr double kGePi = 3.141592653589793;

// out = M * p + o: local coordinates in the frame (origin o, axes = columns of M) to global ones.
// out may be p.
void ToGlobal(const double p[3], const double o[3], const double m[9], double out[3]);
// out = M^T * (p - o): the reverse of ToGlobal when the columns of M are orthonormal. out may be p.
void ToLocal(const double p[3], const double o[3], const double m[9], double out[3]);

CKelGePoint3d NegatePoint(const double p[3]);
CKelGePoint3d ScalePoint(const double p[3], double s);
CKelGePoint3d MultiplyPoint(const double p[3], const double m[9]);

// v / |v| in place, without a zero test (a zero vector becomes not-a-number); NormalizeVectorSafe has one.
void Normalize3(double v[3]);
// Divides each component by the length in place; a vector of length exactly 0 becomes (0, 0, 0).
void NormalizeVectorSafe(double& x, double& y, double& z);
void Negate3(double v[3]);

void GetDot3(const double a[3], const double b[3], double& out);
// The dot product computed in single precision, widened.
void GetDot3f(const float a[3], const float b[3], double& out);
void GetDotXyz(double x1, double y1, double z1, double x2, double y2, double z2, double& out);
void GetCross3(double x1, double y1, double z1, double x2, double y2, double z2, double& ox, double& oy,
               double& oz);
// The angle of two vectors in [0, pi], the cosine clamped to [-1, 1]; not-a-number for a zero vector.
void GetAngle3(double x1, double y1, double z1, double x2, double y2, double z2, double& out);
// Rodrigues' rotation of v about the unit axis a by the angle whose sine and cosine are given. out may be v.
void RotateVector3(const double v[3], const double a[3], double sinTheta, double cosTheta, double out[3]);
// d = the distance; within = 1 when tol >= d, else 0. Returns 0.
int GetDistance3(double x1, double y1, double z1, double x2, double y2, double z2, double tol, double& d,
                 int& within);
// out = p + u' * d, u' = u when unitGiven, else the unit vector of u (a zero u leaves out = p). out may be p.
void GetPointAlong3(const double p[3], const double u[3], bool unitGiven, double d, double out[3]);

void MatrixZero(double m[9]);
void MatrixSet(double m[9], double m0, double m1, double m2, double m3, double m4, double m5, double m6,
               double m7, double m8);
// d on the diagonal, 0 elsewhere.
void MatrixDiagonal(double m[9], double d);
// Row 1 or 2 from the point's x, y, z; any other row number sets row 3.
void MatrixSetRow(double m[9], int row, const double p[3]);
// [0, -z, y; z, 0, -x; -y, x, 0].
void MatrixSkew(double m[9], const double v[3]);
// a += b.
void MatrixAdd(double a[9], const double b[9]);
// a *= s.
void MatrixScale(double a[9], double s);
// a = a * b; b may be a.
void MatrixMultiply(double a[9], const double b[9]);
// The rotation matrix about the axis (normalised here; a zero axis gives the identity) by angle radians:
// sin * K + I + (1 - cos) * K^2 with K the skew matrix of the unit axis.
void MatrixRotation(double m[9], const double axis[3], double angle);
