// Tests of the 3-D point, vector, transformation and coordinate functions.
#include "geometry/KelGeMath3d.h"
#include "geometry/KelGePoint3d.h"
#include "geometry/KelGeTransform3d.h"
#include "geometry/KelGeVector3d.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// This value is unequal even to itself, so the tables use it for refused input and do not expect
// it back as a stored result.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Both pointers must lead to three doubles. A tolerance of 0 demands equal values, and every
// component is checked even after one fails.
void ExpectNear(const double* expected, const double* actual, double tol, const char* what = "")
{
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(expected[i], actual[i], tol) << what << " component " << i;
}

TEST(GePoint3d, IsEqualIsAnInclusiveBoxPerAxis)
{
  // A difference equal to the tolerance still counts as equal. The axes are judged separately: the
  // first row is about 0.00017 away from the origin in a straight line, yet it passes. A tolerance
  // of 0 asks for identical coordinates, and not-a-number on either side is never equal.
  const struct {
    double x, y, z, tol;
    bool equal;
  } cases[] = {
      {0.0001, -0.0001, 0.0001, 0.0001, true},
      {0.00011, 0, 0, 0.0001, false},
      {0, -0.00011, 0, 0.0001, false},
      {0, 0, 0.00011, 0.0001, false},
      {0, 0, 0, 0.0, true},
      {1e-300, 0, 0, 0.0, false},
      {kNan, 0, 0, 0.0001, false},
      {0, 0, 0, kNan, false},
  };
  const CKelGePoint3d origin;
  // Each row runs through both overloads with the roles swapped, so the comparison has to be
  // symmetric.
  for (const auto& c : cases) {
    EXPECT_EQ(c.equal, origin.IsEqual(c.x, c.y, c.z, c.tol)) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(c.equal, CKelGePoint3d(c.x, c.y, c.z).IsEqual(origin, c.tol)) << c.x << " " << c.y << " " << c.z;
  }
}

TEST(GePoint3d, AccessorsIgnoreBadIndexesAndNullArrays)
{
  CKelGePoint3d p(1, 2, 3);
  // The indexes 3 and -1 are the nearest ones outside the range 0 to 2. Both writes must be
  // dropped without touching a coordinate.
  p.SetPoint(3, 9.0);
  p.SetPoint(-1, 9.0);
  // The cast picks the array overload; a null array is then ignored in both directions.
  p.SetPoint(static_cast<const double*>(nullptr));
  p.GetPoint(static_cast<double*>(nullptr));
  EXPECT_EQ(1.0, p.GetPointX());
  EXPECT_EQ(2.0, p.GetPointY());
  EXPECT_EQ(3.0, p.GetPointZ());
  // A bad index is answered with DBL_MIN, the smallest positive normal double, not a large
  // negative number. Callers can't tell it from a coordinate of that value.
  EXPECT_EQ(DBL_MIN, p.GetPoint(3));
  p.SetPointY(-4);
  double xyz[3];
  p.GetPoint(xyz);
  EXPECT_EQ(-4.0, xyz[1]);
  p.Clear();
  EXPECT_TRUE(p.IsEqual(0, 0, 0, 0.0));
}

TEST(GePoint3d, VectorToDistanceAndMoves)
{
  const CKelGePoint3d a(1, 1, 1);
  // The difference (3, 0, 0) is returned as a unit vector. Points within the tolerance give the
  // zero vector instead, as the calls below check.
  const CKelGeVector3d along = a.GetVectorTo(CKelGePoint3d(4, 1, 1), 1e-6);
  const double unitX[3] = {1, 0, 0};
  ExpectNear(unitX, along.GetVector(), 0.0);
  const double zero[3] = {0, 0, 0};
  ExpectNear(zero, a.GetVectorTo(a, 1e-6).GetVector(), 0.0, "equal points");
  ExpectNear(zero, a.GetVectorTo(CKelGePoint3d(1.00005, 1, 1), 0.0001).GetVector(), 0.0, "within tol");

  // The second argument is far larger than the distance and must not turn the result into 0. The
  // differences are 3, 4 and 0.
  EXPECT_DOUBLE_EQ(5.0, a.GetDistance(CKelGePoint3d(4, 5, 1), 100.0));

  // The vector is used as given, not normalised.
  const CKelGePoint3d moved = CKelGePoint3d().GetPointAlong(CKelGeVector3d(2, 0, 0), 3);
  EXPECT_EQ(6.0, moved.GetPointX());
  CKelGePoint3d t(1, 2, 3);
  t.Translate(CKelGeVector3d(1, -1, 0.5));
  const double translated[3] = {2, 1, 3.5};
  ExpectNear(translated, t.GetPoint(), 0.0);

  // The steps give (2, -4, 6), then (-2, 4, -6). The matrix is stored row by row and maps (x, y,
  // z) to (-y, x, z), which leads to (-4, -2, -6). A matrix read by columns would turn the other
  // way.
  CKelGePoint3d s(1, -2, 3);
  s.Scale(2);
  s.Negate();
  const double m[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  s.Multiply(m);
  const double expected[3] = {-4, -2, -6};
  ExpectNear(expected, s.GetPoint(), 0.0);
}

TEST(GeVector3d, RefusesNullAndNonFiniteValues)
{
  // A vector is refused when every component is within the tolerance, limit included: the third
  // row is longer than 1e-6 as a whole, yet it is refused. Zero is refused even under a negative
  // tolerance. The row with 1e-300 has to pass, though its square would underflow to 0, so the
  // check can't rest on the squared length.
  const struct {
    double x, y, z, tol;
    bool accepted;
  } cases[] = {
      {0, 0, 5e-7, 1e-6, false},
      {0, 0, 2e-6, 1e-6, true},
      {-1e-6, 1e-6, -1e-6, 1e-6, false},
      {0, 0, 0, 0.0, false},
      {0, 0, 0, -1.0, false},
      {1e-300, 0, 0, 0.0, true},
      {kNan, 1, 0, 1e-6, false},
      {kInf, 0, 0, 1e-6, false},
  };
  for (const auto& c : cases) {
    // The preset (7, 8, 9) shows that a refused call changes nothing. Accepted values are stored
    // as given, without normalising.
    CKelGeVector3d v(7, 8, 9);
    EXPECT_EQ(c.accepted, v.SetVector(c.x, c.y, c.z, c.tol)) << c.x << " " << c.y << " " << c.z;
    const double kept[3] = {7, 8, 9};
    const double set[3] = {c.x, c.y, c.z};
    ExpectNear(c.accepted ? set : kept, v.GetVector(), 0.0);
  }
  // The constructors go through the same setter: a null input leaves (0, 0, 0).
  const double zero[3] = {0, 0, 0};
  // The temporary vector lives until the end of the full statement, so the pointer from GetVector
  // stays valid throughout the check. Storing that pointer for later use would not work.
  ExpectNear(zero, CKelGeVector3d(0, 0, 5e-7).GetVector(), 0.0);
  ExpectNear(zero, CKelGeVector3d(static_cast<const double*>(nullptr)).GetVector(), 0.0);
  EXPECT_EQ(DBL_MIN, CKelGeVector3d(1, 2, 3).GetVector(3));
}

TEST(GeVector3d, SetFromTwoPointsGivesTheUnitDirection)
{
  CKelGeVector3d v;
  const double from[3] = {1, 1, 1}, to[3] = {1, 4, 5};
  // Unlike the setter that takes three numbers, this one normalises: the difference (0, 3, 4) has
  // length 5 and becomes (0, 0.6, 0.8).
  EXPECT_TRUE(v.SetVector(from, to, 1e-6));
  const double unit[3] = {0, 0.6, 0.8};
  ExpectNear(unit, v.GetVector(), 1e-15);
  // The points differ by 0.00005, less than the tolerance passed here, so no direction is set and
  // the former one remains.
  EXPECT_FALSE(v.SetVector(CKelGePoint3d(1, 1, 1), CKelGePoint3d(1, 1, 1.00005), 0.0001));
  ExpectNear(unit, v.GetVector(), 1e-15, "unchanged");
  EXPECT_FALSE(v.SetVector(nullptr, to, 1e-6));
}

TEST(GeVector3d, NormalizeLeavesAZeroVectorZero)
{
  CKelGeVector3d v;
  v.Normalize();
  const double zero[3] = {0, 0, 0};
  ExpectNear(zero, v.GetVector(), 0.0);
  // Building a vector from a point normalises it, and the origin must come out as zeros rather
  // than not-a-number. A vector built from three numbers keeps its length.
  ExpectNear(zero, CKelGeVector3d(CKelGePoint3d()).GetVector(), 0.0);
  const double unit[3] = {0.6, 0, -0.8};
  ExpectNear(unit, CKelGeVector3d(CKelGePoint3d(3, 0, -4)).GetVector(), 1e-15);

  double x = 0, y = 0, z = 0;
  // If the zero length were used as a divisor, the sum would be not-a-number and the comparison
  // would fail.
  NormalizeVectorSafe(x, y, z);
  EXPECT_EQ(0.0, x + y + z);
  x = 0, y = 2, z = 0;
  NormalizeVectorSafe(x, y, z);
  EXPECT_EQ(1.0, y);
}

TEST(GeVector3d, AnglesAreClampedIntoZeroToPi)
{
  // Rounding can push the cosine just past 1 for parallel vectors such as (3, 3, 3) and (1, 1, 1),
  // where acos would return not-a-number. Near 0 an error of 1e-16 in the cosine already becomes
  // about 1e-8 in the angle, which is why those rows have wider tolerances.
  const struct {
    double a[3], b[3], angle, tol;
  } cases[] = {
      {{1, 0, 0}, {-2, 0, 0}, kGePi, 0.0},
      {{1, 0, 0}, {1, 1e-9, 0}, 0.0, 1e-8},
      {{1, 0, 0}, {0, 3, 0}, kGePi / 2, 1e-15},
      {{1, 1, 0}, {1, 0, 0}, kGePi / 4, 1e-15},
      {{3, 3, 3}, {1, 1, 1}, 0.0, 1e-7},
  };
  for (const auto& c : cases) {
    const double angle = CKelGeVector3d(c.a).GetAngle(CKelGeVector3d(c.b));
    EXPECT_FALSE(std::isnan(angle));
    EXPECT_NEAR(c.angle, angle, c.tol);
    double free = -1;
    // The free function must give the identical double, not just a near one, so the two versions
    // can't drift apart unnoticed.
    GetAngle3(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2], free);
    EXPECT_EQ(angle, free);
  }
}

TEST(GeVector3d, CrossProductRefusesParallelVectors)
{
  const CKelGeVector3d x(1, 0, 0);
  CKelGeVector3d out(5, 5, 5);
  // Parallel, opposite or zero input has no normal direction. The call returns false and the
  // output keeps (5, 5, 5).
  EXPECT_FALSE(x.GetCrossProduct(CKelGeVector3d(-3, 0, 0), out));
  EXPECT_FALSE(x.GetCrossProduct(CKelGeVector3d(), out));
  const double kept[3] = {5, 5, 5};
  ExpectNear(kept, out.GetVector(), 0.0);
  // The raw product is (0, 0, 2); the result is scaled to length 1.
  EXPECT_TRUE(x.GetCrossProduct(CKelGeVector3d(0, 2, 0), out));
  const double z[3] = {0, 0, 1};
  ExpectNear(z, out.GetVector(), 0.0);

  double ox = 9, oy = 9, oz = 9;
  // This variant returns no status and writes zeros for parallel input instead of keeping the old
  // values. The sum of squares is 0 only if all three were overwritten.
  x.GetUnitCrossProduct(2, 0, 0, ox, oy, oz);
  EXPECT_EQ(0.0, ox * ox + oy * oy + oz * oz);
}

TEST(GeVector3d, RotationsAgree)
{
  CKelGeVector3d out;
  // The turn follows the right-hand rule: a quarter turn about z takes x to y. The assertion ends
  // the test if the call fails, so out is not examined without a result.
  ASSERT_TRUE(CKelGeVector3d(1, 0, 0).Rotate(CKelGeVector3d(0, 0, 1), kGePi / 2, out));
  const double y[3] = {0, 1, 0};
  ExpectNear(y, out.GetVector(), 1e-12);

  // The matrix does not depend on the axis's length and turns as Rodrigues' formula does.
  double m[9], unit[9];
  const double axis2[3] = {0, 0, 2}, axis1[3] = {0, 0, 1};
  MatrixRotation(m, axis2, kGePi / 2);
  MatrixRotation(unit, axis1, kGePi / 2);
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(unit[i], m[i], 1e-15) << i;

  double axis[3] = {1, -2, 2};
  // The axis (1, -2, 2) has length 3. It is normalised here, so the matrix and the formula both
  // start from a unit axis.
  Normalize3(axis);
  const double v[3] = {0.3, 1.7, -2.2};
  const double angle = 0.7;
  MatrixRotation(m, axis, angle);
  const CKelGePoint3d byMatrix = MultiplyPoint(v, m);
  double byFormula[3];
  // The sine comes before the cosine. Both are doubles, so swapping them would compile without
  // complaint and give a wrong rotation.
  RotateVector3(v, axis, std::sin(angle), std::cos(angle), byFormula);
  ExpectNear(byFormula, byMatrix.GetPoint(), 1e-14);

  const double zeroAxis[3] = {0, 0, 0};
  // A zero axis defines no rotation, and the result has to be exactly the identity.
  MatrixRotation(m, zeroAxis, 1.0);
  double identity[9];
  MatrixDiagonal(identity, 1.0);
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(identity[i], m[i]) << i;
}

TEST(GeMath3d, FrameConversionsAreInverse)
{
  // Columns of the frame: x' = (0, 1, 0), y' = (-1, 0, 0), z' = (0, 0, 1).
  const double axes[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  const double origin[3] = {10, 20, 30};
  const double local[3] = {1, 2, 3};
  double global[3];
  // The local point is turned by the axes and then moved by the origin: (1, 2, 3) becomes (-2, 1,
  // 3) and then (8, 21, 33).
  ToGlobal(local, origin, axes, global);
  const double expected[3] = {8, 21, 33};
  ExpectNear(expected, global, 0.0);
  double back[3];
  ToLocal(global, origin, axes, back);
  ExpectNear(local, back, 1e-12);
  // Source and target are the same array, so the function must read all three coordinates before
  // it writes the first.
  ToLocal(global, origin, axes, global);
  ExpectNear(local, global, 1e-12, "in place");
}

TEST(GeMath3d, MatrixHelpers)
{
  double a[9];
  MatrixSet(a, 1, 2, 3, 4, 5, 6, 7, 8, 9);
  // Both factors and the result share one array; writing elements directly would spoil later sums.
  // The first element is 1 * 1 + 2 * 4 + 3 * 7 = 30.
  MatrixMultiply(a, a);
  const double squared[9] = {30, 36, 42, 66, 81, 96, 102, 126, 150};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(squared[i], a[i]) << i;

  MatrixZero(a);
  const double row[3] = {1, 2, 3};
  // Together the two calls fill the second and third rows and leave the first at zero. The index 7
  // is thus not ignored although a matrix has three rows.
  MatrixSetRow(a, 2, row);
  MatrixSetRow(a, 7, row);
  EXPECT_EQ(2.0, a[4]);
  EXPECT_EQ(3.0, a[8]);
  EXPECT_EQ(0.0, a[1]);

  double k[9];
  // Multiplying this matrix by a vector w gives the cross product of row and w. The signs depend
  // on the order of that product, so a swap would negate every element.
  MatrixSkew(k, row);
  const double skew[9] = {0, -3, 2, 3, 0, -1, -2, 1, 0};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(skew[i], k[i]) << i;
  // Adding the same matrix doubles it, and the factor 0.5 brings it back, so k[1] is -3 again.
  MatrixAdd(k, skew);
  MatrixScale(k, 0.5);
  EXPECT_EQ(-3.0, k[1]);
}

TEST(GeMath3d, ProductsDistancesAndPoints)
{
  const float fa[3] = {0.1f, 0.2f, 0.3f}, fb[3] = {1, 1, 1};
  double dot = 0;
  GetDot3f(fa, fb, dot);
  // The sum is formed in float and only then widened. A sum in double would differ in the last
  // digits and fail this exact comparison.
  EXPECT_EQ(static_cast<double>(0.1f * 1 + 0.2f * 1 + 0.3f * 1), dot);
  const double a[3] = {1, 2, 3}, b[3] = {4, -5, 6};
  GetDot3(a, b, dot);
  EXPECT_EQ(12.0, dot);

  double ox, oy, oz;
  GetCross3(1, 0, 0, 0, 1, 0, ox, oy, oz);
  EXPECT_EQ(1.0, oz);

  double d = 0;
  int within = -1;
  // The limit is inclusive: the distance 5 counts as within 5.0 but not within 4.999. The distance
  // itself is delivered either way.
  EXPECT_EQ(0, GetDistance3(0, 0, 0, 3, 4, 0, 5.0, d, within));
  EXPECT_EQ(5.0, d);
  EXPECT_EQ(1, within);
  GetDistance3(0, 0, 0, 3, 4, 0, 4.999, d, within);
  EXPECT_EQ(0, within);

  double out[3];
  const double p[3] = {1, 1, 1}, u[3] = {0, 0, 4}, zero[3] = {0, 0, 0};
  // The flag says whether the direction is used as given. When false, (0, 0, 4) is normalised and
  // z becomes 1 + 2 = 3; when true, z becomes 1 + 2 * 4 = 9. A zero direction returns the start
  // point.
  GetPointAlong3(p, u, false, 2, out);
  const double alongUnit[3] = {1, 1, 3};
  ExpectNear(alongUnit, out, 0.0);
  GetPointAlong3(p, u, true, 2, out);
  const double alongGiven[3] = {1, 1, 9};
  ExpectNear(alongGiven, out, 0.0);
  GetPointAlong3(p, zero, false, 2, out);
  ExpectNear(p, out, 0.0, "zero direction");

  const double negated[3] = {-1, -2, -3};
  ExpectNear(negated, NegatePoint(a).GetPoint(), 0.0);
  const double scaled[3] = {2, 4, 6};
  ExpectNear(scaled, ScalePoint(a, 2).GetPoint(), 0.0);
}

TEST(GeTransform3d, RotationAboutAnAxisThroughAPoint)
{
  // The last argument is a point on the axis. Relative to (1, 0, 0) the point (2, 0, 5) is (1, 0,
  // 5), which turns to (0, 1, 5) and moves back to (1, 1, 5). Vectors get the turn alone, without
  // the shift.
  const CKelGeTransform3d rotation(CKelGeVector3d(0, 0, 1), kGePi / 2, CKelGePoint3d(1, 0, 0));
  EXPECT_EQ(CKelGeTransform3d::kRotation, rotation.GetKind());
  EXPECT_EQ(1.0, rotation.GetScale());
  CKelGePoint3d p(2, 0, 5);
  rotation.Apply(p);
  const double expected[3] = {1, 1, 5};
  ExpectNear(expected, p.GetPoint(), 1e-12);
  CKelGeVector3d v(1, 0, 0);
  rotation.Apply(v);
  const double y[3] = {0, 1, 0};
  ExpectNear(y, v.GetVector(), 1e-12);

  const CKelGeTransform3d identity;
  EXPECT_EQ(CKelGeTransform3d::kIdentity, identity.GetKind());
  identity.Apply(p);
  ExpectNear(expected, p.GetPoint(), 1e-12);
}

TEST(GeTransform3d, DirectionsFollowTheKind)
{
  const CKelGePoint3d t(5, 5, 5);
  // Directions ignore the translation and the size of the scale; only its sign matters, so the
  // unit length survives a factor of 2 or -3. In the last row a null matrix acts as no rotation.
  const struct {
    CKelGeTransform3d transform;
    double expected[3];
  } cases[] = {
      {CKelGeTransform3d::Translation(t), {0.6, 0.8, 0}},
      {CKelGeTransform3d::PointReflection(t), {-0.6, -0.8, 0}},
      {CKelGeTransform3d::UniformScaling(2, t), {0.6, 0.8, 0}},
      {CKelGeTransform3d::UniformScaling(-2, t), {-0.6, -0.8, 0}},
      {CKelGeTransform3d(CKelGeTransform3d::kGeneral, -3, nullptr, t), {-0.6, -0.8, 0}},
  };
  for (const auto& c : cases) {
    CKelGeVector3d v(0.6, 0.8, 0);
    c.transform.Apply(v);
    ExpectNear(c.expected, v.GetVector(), 1e-15);
  }
}

TEST(GeTransform3d, ComposeAppliesTheOtherFirst)
{
  // This matrix is neither symmetric nor a rotation, so a transposed matrix or a wrong order of
  // multiplication shows up in the results.
  const double skewMatrix[9] = {1, 0.5, 0, 0, 2, 0, 0.25, 0, 1};
  const std::vector<CKelGeTransform3d> transforms = {
      CKelGeTransform3d(),
      CKelGeTransform3d(CKelGeVector3d(1, 1, 0), 0.9, CKelGePoint3d(1, 2, 3)),
      CKelGeTransform3d(CKelGeVector3d(0, 0, 1), -0.4, CKelGePoint3d(0, 0, 0)),
      CKelGeTransform3d::Translation(CKelGePoint3d(3, -1, 2)),
      CKelGeTransform3d::PointReflection(CKelGePoint3d(-2, 4, 1)),
      CKelGeTransform3d::UniformScaling(2.5, CKelGePoint3d(1, 0, -1)),
      CKelGeTransform3d::UniformScaling(-0.5, CKelGePoint3d(0, 2, 0)),
      CKelGeTransform3d(CKelGeTransform3d::kMatrix, 1.0, skewMatrix, CKelGePoint3d(1, 1, 1)),
      CKelGeTransform3d(CKelGeTransform3d::kGeneral, 1.5, skewMatrix, CKelGePoint3d(-1, 0, 2)),
  };
  // The origin tests the translation part alone; the other two samples also bring in the matrix
  // and the scale.
  const CKelGePoint3d samples[] = {CKelGePoint3d(0, 0, 0), CKelGePoint3d(1, -2, 3), CKelGePoint3d(-4, 5, 0.5)};
  for (size_t i = 0; i < transforms.size(); ++i) {
    for (size_t j = 0; j < transforms.size(); ++j) {
      CKelGeTransform3d composed = transforms[i];
      // Composing i with j must equal applying j first and i second, which the stepwise path below
      // does with two separate calls. Each of the 81 ordered pairs is tried, the identity and
      // pairs of a transform with itself included.
      composed.Compose(transforms[j]);
      for (const CKelGePoint3d& sample : samples) {
        CKelGePoint3d stepwise = sample;
        transforms[j].Apply(stepwise);
        transforms[i].Apply(stepwise);
        CKelGePoint3d once = sample;
        composed.Apply(once);
        ExpectNear(stepwise.GetPoint(), once.GetPoint(), 1e-12);
        // Stopping at the first failing pair keeps the output short and names the two indexes to
        // look at.
        if (HasFailure()) {
          ADD_FAILURE() << "this " << i << " other " << j;
          return;
        }
      }
    }
  }
}

TEST(GeTransform3d, ComposeGivesTheKindOfTheTable)
{
  const CKelGePoint3d t(1, 2, 3), t2(-4, 0, 6);
  const double m[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  const CKelGeTransform3d rotation(CKelGeVector3d(0, 0, 1), 0.3, CKelGePoint3d(1, 0, 0));
  const CKelGeTransform3d matrix4(CKelGeTransform3d::kMatrix, 1.0, m, t);
  const CKelGeTransform3d translation = CKelGeTransform3d::Translation(t);
  const CKelGeTransform3d reflection = CKelGeTransform3d::PointReflection(t);
  const CKelGeTransform3d reflection2 = CKelGeTransform3d::PointReflection(t2);
  const CKelGeTransform3d scaling = CKelGeTransform3d::UniformScaling(2, t);
  // The members are references, so rows share the transforms above. The unnamed identities bound
  // here live as long as the array, because it is initialised with braces. The numbers include 1
  // for a rotation, 2 for a translation, 3 for a point reflection and 6 for a uniform scaling.
  // Order matters: a rotation composed with a translation stays 1, the reverse gives 7.
  const struct {
    const char* name;
    const CKelGeTransform3d& self;
    const CKelGeTransform3d& other;
    int kind;
  } cases[] = {
      {"rotation, rotation", rotation, rotation, 1},
      {"translation, translation", translation, translation, 2},
      {"scaling, scaling", scaling, scaling, 6},
      {"reflection, reflection", reflection, reflection2, 2},
      {"matrix, matrix", matrix4, matrix4, 1},
      {"rotation, translation", rotation, translation, 1},
      {"reflection, translation", reflection, translation, 3},
      {"translation, rotation", translation, rotation, 7},
      {"translation, reflection", translation, reflection, 3},
      {"translation, scaling", translation, scaling, 6},
      {"reflection, scaling", reflection, scaling, 7},
      {"rotation, scaling", rotation, scaling, 7},
      {"rotation, identity", rotation, CKelGeTransform3d(), 1},
      {"identity, scaling", CKelGeTransform3d(), scaling, 6},
  };
  for (const auto& c : cases) {
    // Compose changes its object, so each row works on a copy and the shared transforms stay as
    // they were.
    CKelGeTransform3d composed = c.self;
    composed.Compose(c.other);
    EXPECT_EQ(c.kind, composed.GetKind()) << c.name;
  }

  // Two point reflections make a translation by t - t2.
  CKelGeTransform3d twice = reflection;
  // A point reflection maps p to t - p, so the pair gives t - (t2 - p) = p + (t - t2), here (1 +
  // 4, 2 - 0, 3 - 6). The two sign changes cancel, which leaves the scale 1.
  twice.Compose(reflection2);
  EXPECT_EQ(1.0, twice.GetScale());
  const double shift[3] = {5, 2, -3};
  ExpectNear(shift, twice.GetTranslation().GetPoint(), 0.0);
  // Also for reflections built from their fields with the scale 1.
  CKelGeTransform3d unscaled(CKelGeTransform3d::kPointReflection, 1.0, nullptr, t);
  // The kind decides here, not the scale field: with 1 in both fields the result must still be the
  // same translation.
  unscaled.Compose(CKelGeTransform3d(CKelGeTransform3d::kPointReflection, 1.0, nullptr, t2));
  EXPECT_EQ(CKelGeTransform3d::kTranslation, unscaled.GetKind());
  ExpectNear(shift, unscaled.GetTranslation().GetPoint(), 0.0);
}

TEST(GeVector3d, InPlaceOperations)
{
  CKelGeVector3d v(1, 2, 3);
  // A zero divisor is refused and the vector stays (1, 2, 3), which the later values rely on.
  EXPECT_FALSE(v.Divide(0.0));
  // The steps give (0.5, 1, 1.5), then (1, 1, 1.5), then (-1, 1, 1.5) from the quarter turn, and
  // finally (1, -1, -1.5). All these values are exact in binary, so the comparison needs no
  // tolerance.
  EXPECT_TRUE(v.Divide(2.0));
  v.Add(CKelGeVector3d(0.5, 0, 0));
  const double m[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  v.Multiply(m);
  v.Negate();
  const double expected[3] = {1, -1, -1.5};
  ExpectNear(expected, v.GetVector(), 0.0);
  EXPECT_EQ(-5.5, v.GetDotProduct(1, 2, 3));
}

}  // namespace
