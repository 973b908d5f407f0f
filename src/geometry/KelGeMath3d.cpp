// Free functions on 3-D coordinate triples and row-major 3x3 matrices.
#include "geometry/KelGeMath3d.h"

#include <cmath>

// Converts points between coordinate systems and provides the vector and 3x3 matrix arithmetic for
// that. Matrices are nine numbers stored row by row and multiply column vectors from the left.
// ToGlobal applies the matrix and then adds the origin; ToLocal subtracts the origin and applies
// the transposed matrix. The Matrix functions work in place on their first argument, and
// MatrixRotation chains them to build a turn about an axis.
void ToGlobal(const double p[3], const double o[3], const double m[9], double out[3])
{
  const double x = p[0], y = p[1], z = p[2];
  out[0] = m[0] * x + m[1] * y + m[2] * z + o[0];
  out[1] = m[3] * x + m[4] * y + m[5] * z + o[1];
  out[2] = m[6] * x + m[7] * y + m[8] * z + o[2];
}

// Undoes ToGlobal only if m is a pure rotation or reflection, where the transpose is the inverse.
// With a quarter turn about z and origin (10, 0, 0), ToGlobal takes (1, 0, 0) to (10, 1, 0) and
// this brings it back.
void ToLocal(const double p[3], const double o[3], const double m[9], double out[3])
{
  const double x = p[0] - o[0], y = p[1] - o[1], z = p[2] - o[2];
  out[0] = m[0] * x + m[3] * y + m[6] * z;
  out[1] = m[1] * x + m[4] * y + m[7] * z;
  out[2] = m[2] * x + m[5] * y + m[8] * z;
}

CKelGePoint3d NegatePoint(const double p[3])
{
  return CKelGePoint3d(-p[0], -p[1], -p[2]);
}

CKelGePoint3d ScalePoint(const double p[3], double s)
{
  return CKelGePoint3d(s * p[0], s * p[1], s * p[2]);
}

CKelGePoint3d MultiplyPoint(const double p[3], const double m[9])
{
  return CKelGePoint3d(m[0] * p[0] + m[1] * p[1] + m[2] * p[2], m[3] * p[0] + m[4] * p[1] + m[5] * p[2],
                       m[6] * p[0] + m[7] * p[1] + m[8] * p[2]);
}

// Needs a vector that is not zero, since 0 / 0 gives not-a-number; NormalizeVectorSafe keeps a
// zero vector at zero.
void Normalize3(double v[3])
{
  const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  v[0] /= len;
  v[1] /= len;
  v[2] /= len;
}

void NormalizeVectorSafe(double& x, double& y, double& z)
{
  const double len = std::sqrt(x * x + y * y + z * z);
  if (len == 0.0) {
    x = y = z = 0.0;
    return;
  }
  x /= len;
  y /= len;
  z /= len;
}

void Negate3(double v[3])
{
  v[0] = -v[0];
  v[1] = -v[1];
  v[2] = -v[2];
}

void GetDot3(const double a[3], const double b[3], double& out)
{
  out = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void GetDot3f(const float a[3], const float b[3], double& out)
{
  // The sum is rounded to single precision before it is widened, so the result can differ from
  // GetDot3 on the same values.
  const float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  out = static_cast<double>(dot);
}

void GetDotXyz(double x1, double y1, double z1, double x2, double y2, double z2, double& out)
{
  out = x1 * x2 + y1 * y2 + z1 * z2;
}

void GetCross3(double x1, double y1, double z1, double x2, double y2, double z2, double& ox, double& oy,
               double& oz)
{
  const double cx = y1 * z2 - z1 * y2;
  const double cy = z1 * x2 - x1 * z2;
  const double cz = x1 * y2 - y1 * x2;
  ox = cx;
  oy = cy;
  oz = cz;
}

// The angle is in radians from 0 to pi and carries no sign. A zero vector makes the cosine
// not-a-number, which passes both range tests and comes out as the result.
void GetAngle3(double x1, double y1, double z1, double x2, double y2, double z2, double& out)
{
  const double la = std::sqrt(x1 * x1 + y1 * y1 + z1 * z1);
  const double lb = std::sqrt(x2 * x2 + y2 * y2 + z2 * z2);
  const double c = (x1 * x2 + y1 * y2 + z1 * z2) / la / lb;
  // Rounding can push the cosine of nearly parallel vectors just past 1; acos would give not-a-number.
  if (c > 1.0) {
    out = 0.0;
    return;
  }
  if (c < -1.0) {
    out = kGePi;
    return;
  }
  out = std::acos(c);
}

// a must be a unit vector, and s and c the sine and cosine of one angle. About z with s = 1 and c
// = 0, (1, 0, 0) becomes (0, 1, 0). Inputs are copied first, so out may be v.
void RotateVector3(const double v[3], const double a[3], double s, double c, double out[3])
{
  const double k = 1.0 - c;
  const double ax = a[0], ay = a[1], az = a[2];
  const double vx = v[0], vy = v[1], vz = v[2];
  out[0] = vx * (ax * ax * k + c) + vy * (ax * ay * k - az * s) + vz * (ax * az * k + ay * s);
  out[1] = vx * (ax * ay * k + az * s) + vy * (ay * ay * k + c) + vz * (ay * az * k - ax * s);
  out[2] = vx * (ax * az * k - ay * s) + vy * (ay * az * k + ax * s) + vz * (az * az * k + c);
}

int GetDistance3(double x1, double y1, double z1, double x2, double y2, double z2, double tol, double& d,
                 int& within)
{
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  d = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The return value is always 0; the comparison is reported in within, and a distance equal to
  // tol counts.
  within = tol >= d ? 1 : 0;
  return 0;
}

void GetPointAlong3(const double p[3], const double u[3], bool unitGiven, double d, double out[3])
{
  double ux = u[0], uy = u[1], uz = u[2];
  // A zero direction stays zero here, so out is then p. With unitGiven the length of u scales the
  // step.
  if (!unitGiven)
    NormalizeVectorSafe(ux, uy, uz);
  out[0] = p[0] + ux * d;
  out[1] = p[1] + uy * d;
  out[2] = p[2] + uz * d;
}

void MatrixZero(double m[9])
{
  for (int i = 0; i < 9; ++i)
    m[i] = 0.0;
}

void MatrixSet(double m[9], double m0, double m1, double m2, double m3, double m4, double m5, double m6,
               double m7, double m8)
{
  m[0] = m0;
  m[1] = m1;
  m[2] = m2;
  m[3] = m3;
  m[4] = m4;
  m[5] = m5;
  m[6] = m6;
  m[7] = m7;
  m[8] = m8;
}

void MatrixDiagonal(double m[9], double d)
{
  MatrixZero(m);
  m[0] = m[4] = m[8] = d;
}

void MatrixSetRow(double m[9], int row, const double p[3])
{
  // Rows count from 1, so row 2 fills m[3] to m[5]. Any value other than 1 or 2 writes the third
  // row.
  const int first = row == 1 ? 0 : row == 2 ? 3 : 6;
  m[first] = p[0];
  m[first + 1] = p[1];
  m[first + 2] = p[2];
}

void MatrixSkew(double m[9], const double v[3])
{
  // Multiplying this matrix by a vector w gives the cross product of v and w.
  MatrixSet(m, 0.0, -v[2], v[1], v[2], 0.0, -v[0], -v[1], v[0], 0.0);
}

void MatrixAdd(double a[9], const double b[9])
{
  for (int i = 0; i < 9; ++i)
    a[i] += b[i];
}

void MatrixScale(double a[9], double s)
{
  for (int i = 0; i < 9; ++i)
    a[i] *= s;
}

void MatrixMultiply(double a[9], const double b[9])
{
  // The product is collected in r because each row of a is needed unchanged for three results; it
  // also allows b to be a. In the new a, b acts on a point first.
  double r[9];
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      r[row * 3 + col] = a[row * 3] * b[col] + a[row * 3 + 1] * b[3 + col] + a[row * 3 + 2] * b[6 + col];
  for (int i = 0; i < 9; ++i)
    a[i] = r[i];
}

// Adds sin(angle) times the skew matrix and 1 - cos(angle) times its square to the identity. A
// zero axis makes both terms zero and leaves the identity.
void MatrixRotation(double m[9], const double axis[3], double angle)
{
  double ux = axis[0], uy = axis[1], uz = axis[2];
  NormalizeVectorSafe(ux, uy, uz);
  const double u[3] = {ux, uy, uz};
  double k[9];
  MatrixSkew(k, u);
  double k2[9];
  // The square of the skew matrix, written out by element. For the z axis it is -1, -1, 0 on the
  // diagonal, which at a quarter turn cancels the first two ones of the identity.
  MatrixSet(k2, -uy * uy - uz * uz, ux * uy, ux * uz, ux * uy, -ux * ux - uz * uz, uy * uz, ux * uz, uy * uz,
            -ux * ux - uy * uy);
  MatrixScale(k, std::sin(angle));
  MatrixScale(k2, 1.0 - std::cos(angle));
  MatrixDiagonal(m, 1.0);
  MatrixAdd(m, k);
  MatrixAdd(m, k2);
}
