// Tests of the 2-D points, vectors, segments, line records and free functions.
#include "geometry/KelGeLine2d.h"
#include "geometry/KelGeLineSeg2d.h"
#include "geometry/KelGeMath2d.h"
#include "geometry/KelGeMath3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Most calls below take this tolerance, and many rows are built around it: 0.00005 lies inside it,
// 0.0003 outside. Changing it changes the codes those rows expect.
constexpr double kTol = 0.0001;

// The default of 1e-9 is far tighter than kTol, so a result that is only roughly right still
// fails. It also proves that outputs preset to (-7, -7) were left alone.
bool Near(const CKelGePoint2d& p, double x, double y, double tol = 1e-9)
{
  return p.IsEqual(x, y, tol);
}

TEST(GeVector2d, StoresUnitDirections)
{
  CKelGeVector2d v;
  // The input has length 5, so it is stored as (3/5, 4/5). The refused calls that follow must
  // leave exactly these values behind.
  EXPECT_TRUE(v.SetVector(3, 4, 1e-6));
  EXPECT_DOUBLE_EQ(0.6, v.GetX());
  EXPECT_DOUBLE_EQ(0.8, v.GetY());
  // Both components are smaller in size than 1e-6, so no direction can be taken from them. The
  // next call shows that a zero vector is refused even when the tolerance itself is 0.
  EXPECT_FALSE(v.SetVector(5e-7, -5e-7, 1e-6));
  EXPECT_FALSE(v.SetVector(0, 0, 0.0));
  EXPECT_FALSE(v.SetVector(std::numeric_limits<double>::quiet_NaN(), 1, 1e-6));
  EXPECT_DOUBLE_EQ(0.6, v.GetX()) << "refusals leave the vector unchanged";

  // The perpendicular is the quarter turn to the left, (x, y) to (-y, x). The cross product 0.6 *
  // 0.6 + 0.8 * 0.8 = +1 pins the side; a right turn would give -1.
  const CKelGeVector2d perpendicular = v.GetPerpendicular();
  EXPECT_DOUBLE_EQ(-0.8, perpendicular.GetX());
  EXPECT_DOUBLE_EQ(0.6, perpendicular.GetY());
  EXPECT_DOUBLE_EQ(-0.6, v.GetReverse().GetX());
  EXPECT_DOUBLE_EQ(1.0, v.GetCrossProduct(perpendicular));
  EXPECT_DOUBLE_EQ(0.0, v.GetDotProduct(perpendicular));

  // The cosine of the double nearest to pi / 2 is not exactly 0, hence a small tolerance here
  // instead of an exact comparison.
  const CKelGeVector2d turned = CKelGeVector2d(1, 0).Rotate(kGePi / 2, 1e-6);
  EXPECT_NEAR(0.0, turned.GetX(), 1e-15);
  EXPECT_NEAR(1.0, turned.GetY(), 1e-15);
  EXPECT_EQ(0.0, CKelGeVector2d().GetX()) << "default";
  CKelGeVector2d zero;
  // Dividing by the length 0 would give not-a-number, and the sum below would then not equal 0.
  zero.Normalize();
  EXPECT_EQ(0.0, zero.GetX() + zero.GetY());
}

TEST(GeVector2d, AnglesSignedAndCounterClockwise)
{
  // The signed angle is negative clockwise and reaches +pi for the opposite direction; the
  // counter-clockwise one stays non-negative. They differ by a full turn below the x axis: for
  // (-1, -1), -3pi/4 + 2pi = 5pi/4.
  const struct {
    double x, y, signedAngle, ccw;
  } cases[] = {
      {0, -1, -kGePi / 2, 3 * kGePi / 2},
      {0, 1, kGePi / 2, kGePi / 2},
      {-1, 0, kGePi, kGePi},
      {1, 0, 0, 0},
      {-1, -1, -3 * kGePi / 4, 5 * kGePi / 4},
  };
  const CKelGeVector2d x(1, 0);
  for (const auto& c : cases) {
    EXPECT_NEAR(c.signedAngle, x.GetAngle(c.x, c.y), 1e-15) << c.x << ", " << c.y;
    EXPECT_NEAR(c.ccw, x.GetAngle2Pi(c.x, c.y), 1e-15) << c.x << ", " << c.y;
  }
}

TEST(GeMath2d, ClassifyPointOnSegment)
{
  // The codes are 2 for a point between the ends, 1 for one within the tolerance of an end, 0 for
  // one off the segment and -1 for a segment too short to use. So (10.00005, 0) gives 1, while
  // (12, 0), on the same line but 2 past the end, gives 0. Horizontal, vertical and sloped
  // segments all appear.
  const struct {
    double p[2], a[2], b[2];
    int code;
  } cases[] = {
      {{5, 0}, {0, 0}, {10, 0}, 2},
      {{10.00005, 0}, {0, 0}, {10, 0}, 1},
      {{12, 0}, {0, 0}, {10, 0}, 0},
      {{5, 1}, {0, 0}, {10, 0}, 0},
      {{5, 0}, {0, 0}, {0.00005, 0}, -1},
      {{0, 7}, {0, 10}, {0, 0}, 2},
      {{0.00005, 0}, {0, 10}, {0, 0}, 1},
      {{2, 2}, {0, 0}, {4, 4}, 2},
      {{4, 4.00005}, {0, 0}, {4, 4}, 1},
      {{5, 5}, {0, 0}, {4, 4}, 0},
      {{2, 2.1}, {0, 0}, {4, 4}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.code, ClassifyPointOnSegment2d(c.p, c.a, c.b, kTol)) << c.p[0] << ", " << c.p[1];

  const double a[2] = {1, 1};
  // The length equals the tolerance here, both 0, so the check for a degenerate segment has to
  // include equality.
  EXPECT_EQ(-1, ClassifyPointOnSegment2d(a, a, a, 0.0)) << "a zero tolerance still sees a point";
  const double inside[2] = {4, 0};
  // The array a is reused as a plain point, (1, 1), which lies 1 above the segment.
  EXPECT_FALSE(CKelGeLineSeg2d(0, 0, 10, 0).IsOn(a, kTol));
  EXPECT_TRUE(CKelGeLineSeg2d(0, 0, 10, 0).IsOn(inside, kTol));
  // CheckPoint reports an end with the same code 1 as ClassifyPointOnSegment2d does.
  EXPECT_EQ(1, CKelGeLineSeg2d(0, 0, 10, 0).CheckPoint(CKelGePoint2d(10, 0), kTol));
}

TEST(GeMath2d, IntersectSegments)
{
  // The kinds are 0 for a crossing inside both segments, 1 for a meeting at an end, 2 when just
  // the extended lines meet, and 3 for parallel ones. In the sloped row y = x meets x + y = 5 at
  // (2.5, 2.5), beyond the end (1, 1) of the first segment.
  const struct {
    const char* name;
    double a1[2], a2[2], b1[2], b2[2];
    int kind;
    double at[2];
  } cases[] = {
      {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, 0, {5, 5}},
      {"meeting at an end", {0, 0}, {10, 0}, {10, 0}, {10, 5}, 1, {10, 0}},
      {"lines only", {0, 0}, {1, 0}, {5, -1}, {5, 1}, 2, {5, 0}},
      {"lines only, sloped", {0, 0}, {1, 1}, {5, 0}, {6, -1}, 2, {2.5, 2.5}},
      {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, 3, {}},
      {"both vertical", {0, 0}, {0, 10}, {1, 0}, {1, 10}, 3, {}},
  };
  for (const auto& c : cases) {
    const CKelGeLineSeg2d a(c.a1, c.a2), b(c.b1, c.b2);
    int kind = -1;
    // The preset value shows whether the point was written. Parallel segments have no such point,
    // so for kind 3 it must still be (-7, -7), although the call succeeds.
    CKelGePoint2d at(-7, -7);
    ASSERT_TRUE(a.Intersect(b, kTol, kind, at)) << c.name;
    EXPECT_EQ(c.kind, kind) << c.name;
    if (c.kind == 3)
      EXPECT_TRUE(Near(at, -7, -7)) << c.name;
    else
      EXPECT_TRUE(Near(at, c.at[0], c.at[1])) << c.name << ": " << at.GetX() << ", " << at.GetY();
  }
  int kind = -1;
  CKelGePoint2d at;
  // The second segment has no length. This makes the call itself fail, unlike parallel segments,
  // which count as a valid answer.
  EXPECT_FALSE(CKelGeLineSeg2d(0, 0, 10, 0).Intersect(CKelGeLineSeg2d(3, 3, 3, 3), kTol, kind, at));
}

TEST(GeMath2d, ZeroToleranceNeverDividesByZero)
{
  const double a1[2] = {0, 0}, a2[2] = {0, 10}, b1[2] = {1, 0}, b2[2] = {1, 10};
  double x = 0, y = 0;
  int status = -1;
  // The lines are x = 0 and x = 1, so the determinant is exactly 0, and a tolerance of 0 must
  // still catch it. As x starts at 0, the value 1.0 shows that b1 was written as the fallback.
  IntersectLines2d(1, a1, a2, b1, b2, 0.0, x, y, status);
  EXPECT_EQ(1, status);
  EXPECT_EQ(1.0, x) << "the output stays b1";

  const double c1[2] = {0, 0}, c2[2] = {10, 5}, d1[2] = {0, 1}, d2[2] = {10, 6};
  // Both directions are (10, 5), giving the determinant 10 * 5 - 5 * 10 = 0 again, this time for
  // sloped lines.
  IntersectLines2d(1, c1, c2, d1, d2, 0.0, x, y, status);
  EXPECT_EQ(1, status);

  const double u[2] = {1, 0};
  double out[2];
  // The array out has no initial value, so the finite check below relies on the function filling
  // it even when it reports status 1.
  IntersectLinePoint(c1, u, d1, u, 0.0, out, status);
  EXPECT_EQ(1, status);
  EXPECT_TRUE(std::isfinite(out[0]) && std::isfinite(out[1]));

  int kind = -1;
  // For the same vertical pair the segment version reports success with kind 3, whereas
  // IntersectLines2d returned status 1. Callers must look at the kind as well as the status.
  IntersectSegments2d(a1, a2, b1, b2, 0.0, out, kind, status);
  EXPECT_EQ(0, status);
  EXPECT_EQ(3, kind);
}

TEST(GeLineSeg2d, GetOverlapOfCollinearSegments)
{
  // The result is 3 for a shared stretch, 2 for a single shared point, 1 for parallel segments
  // that share nothing, 0 for segments that are not parallel and -1 for a degenerate one. The
  // stretch runs in the direction of s, whichever way the other segment points: (15, 0) to (5, 0)
  // still gives (5, 0), (10, 0).
  const struct {
    const char* name;
    double b1[2], b2[2];
    int result;
    double o1[2], o2[2];
  } cases[] = {
      {"partial", {5, 0}, {15, 0}, 3, {5, 0}, {10, 0}},
      {"partial, reversed", {15, 0}, {5, 0}, 3, {5, 0}, {10, 0}},
      {"common end", {10, 0}, {20, 0}, 2, {10, 0}, {}},
      {"common start", {-5, 0}, {0, 0}, 2, {0, 0}, {}},
      {"inside", {2, 0}, {4, 0}, 3, {2, 0}, {4, 0}},
      {"around", {-2, 0}, {14, 0}, 3, {0, 0}, {10, 0}},
      {"same extent", {10, 0}, {0, 0}, 3, {0, 0}, {10, 0}},
      {"on the line, apart", {20, 0}, {30, 0}, 1, {}, {}},
      {"parallel, apart", {0, 3}, {10, 3}, 1, {}, {}},
      {"not parallel", {0, 0}, {10, 1}, 0, {}, {}},
      {"degenerate", {3, 0}, {3, 0}, -1, {}, {}},
  };
  const CKelGeLineSeg2d s(0, 0, 10, 0);
  for (const auto& c : cases) {
    CKelGePoint2d o1(-7, -7), o2(-7, -7);
    EXPECT_EQ(c.result, s.GetOverlap(o1, o2, CKelGeLineSeg2d(c.b1, c.b2), kTol, kTol)) << c.name;
    // A result of 2 fills just the first point, so the second is compared for 3 alone.
    if (c.result >= 2) {
      EXPECT_TRUE(Near(o1, c.o1[0], c.o1[1])) << c.name << ": " << o1.GetX() << ", " << o1.GetY();
    }
    if (c.result == 3) {
      EXPECT_TRUE(Near(o2, c.o2[0], c.o2[1])) << c.name << ": " << o2.GetX() << ", " << o2.GetY();
    }
    // Touching at one point is no overlap for IsOverlapping; it must agree with result 3 and
    // nothing less.
    const bool overlapping = c.result == 3;
    EXPECT_EQ(overlapping, s.IsOverlapping(c.b1, c.b2, kTol)) << c.name;
  }
}

TEST(GeLineSeg2d, TrimShortensLengthensAndCollapses)
{
  // Mode 0 moves both ends, 1 the start and 2 the end; a negative distance lengthens. Status 2
  // means that the ends would pass each other: 6 from each side of a length of 10 puts both at the
  // midpoint (5, 0). Status 1 is a degenerate segment, left as it was. On the diagonal the unit
  // direction is (0.6, 0.8), so the end (3, 4) moves back to (2.4, 3.2).
  const struct {
    const char* name;
    double a[2], b[2];
    int mode;
    double d;
    int status;
    double na[2], nb[2];
  } cases[] = {
      {"both ends", {0, 0}, {10, 0}, 0, 2, 0, {2, 0}, {8, 0}},
      {"past the middle", {0, 0}, {10, 0}, 0, 6, 2, {5, 0}, {5, 0}},
      {"lengthen the start", {0, 0}, {10, 0}, 1, -2, 0, {-2, 0}, {10, 0}},
      {"shorten the end of a vertical", {0, 10}, {0, 0}, 2, 3, 0, {0, 10}, {0, 3}},
      {"diagonal", {0, 0}, {3, 4}, 0, 1, 0, {0.6, 0.8}, {2.4, 3.2}},
      {"distance within tol", {0, 0}, {10, 0}, 0, 0.00005, 0, {0, 0}, {10, 0}},
      {"degenerate", {1, 1}, {1, 1.00005}, 0, 1, 1, {1, 1}, {1, 1.00005}},
  };
  for (const auto& c : cases) {
    CKelGeLineSeg2d s(c.a, c.b);
    EXPECT_EQ(c.status, s.Trim(c.mode, c.d, kTol)) << c.name;
    EXPECT_TRUE(Near(s.GetStart(), c.na[0], c.na[1])) << c.name;
    EXPECT_TRUE(Near(s.GetEnd(), c.nb[0], c.nb[1])) << c.name;
  }
}

TEST(GeLineSeg2d, OffsetMovesAlongTheRightHandNormal)
{
  // The normal is the unit direction turned right, (x, y) to (y, -x). For (3, 4) it is (0.8,
  // -0.6), and a distance of 5 shifts both ends by (4, -3). Swapping the ends therefore moves the
  // segment to the other side, as the first two rows show.
  const struct {
    double a[2], b[2], d;
    double na[2], nb[2];
  } cases[] = {
      {{0, 0}, {10, 0}, 2, {0, -2}, {10, -2}},
      {{10, 0}, {0, 0}, 2, {10, 2}, {0, 2}},
      {{0, 0}, {0, 10}, 2, {2, 0}, {2, 10}},
      {{0, 0}, {3, 4}, 5, {4, -3}, {7, 1}},
  };
  for (const auto& c : cases) {
    CKelGeLineSeg2d s(c.a, c.b);
    EXPECT_TRUE(s.Offset(c.d, kTol));
    EXPECT_TRUE(Near(s.GetStart(), c.na[0], c.na[1])) << s.GetStart().GetX() << ", " << s.GetStart().GetY();
    EXPECT_TRUE(Near(s.GetEnd(), c.nb[0], c.nb[1]));
  }
  CKelGeLineSeg2d s(0, 0, 10, 0);
  // A shift no larger than the tolerance is reported as not done.
  EXPECT_FALSE(s.Offset(0.00005, kTol));
  const CKelGeLineSeg2d point(1, 1, 1, 1);
  EXPECT_TRUE(Near(point.GetOffset(3, kTol).GetEnd(), 1, 1)) << "degenerate: unchanged copy";
}

TEST(GeLineSeg2d, DirectionProjectionMirrorAndParallel)
{
  const CKelGeLineSeg2d s(1, 1, 4, 5);
  double len = 0;
  EXPECT_TRUE(s.GetLength(len, kTol));
  EXPECT_DOUBLE_EQ(5.0, len);
  double d[2];
  EXPECT_TRUE(s.GetDirection(d, kTol));
  EXPECT_DOUBLE_EQ(0.6, d[0]);
  // The constructor stores a unit direction, so 9 becomes 1. That is the value the failed
  // GetVector has to leave in place.
  CKelGeVector2d v(9, 0);
  EXPECT_FALSE(CKelGeLineSeg2d(1, 1, 1, 1).GetVector(v, kTol));
  EXPECT_EQ(1.0, v.GetX()) << "unchanged";
  // Unlike GetVector, a failing GetDirection overwrites its output with zeros: d[0] held 0.6 from
  // the call above.
  EXPECT_FALSE(CKelGeLineSeg2d(1, 1, 1, 1).GetDirection(d, 0.0));
  EXPECT_EQ(0.0, d[0]);

  double foot[2], dist = 0;
  const double p[2] = {10, 0};
  // The projection is on the whole line and is not cut off at the ends, so the foot (10, 0) lies
  // past the end (5, 0) at distance 0.
  CKelGeLineSeg2d(0, 0, 5, 0).Project(foot, dist, p, kTol);
  EXPECT_EQ(10.0, foot[0]);
  EXPECT_EQ(0.0, dist);
  const double q[2] = {3, 4};
  CKelGeLineSeg2d(0, 0, 5, 0).Project(foot, dist, q, kTol);
  EXPECT_EQ(3.0, foot[0]);
  EXPECT_EQ(4.0, dist);

  CKelGeLineSeg2d m(1, 2, 3, -1);
  const double a[2] = {0, 0}, u[2] = {1, 0};
  // The mirror line is given by a point and a unit direction, here the x axis, so both ends just
  // change the sign of y.
  EXPECT_EQ(0, m.Mirror(a, u));
  EXPECT_TRUE(Near(m.GetStart(), 1, -2));
  EXPECT_TRUE(Near(m.GetEnd(), 3, 1));
  double mirrored[2];
  const double close[2] = {5, 0.05};
  // A true reflection would give y = -0.05. Points this near are put on the line instead, so
  // mirroring a second time does not bring them back.
  MirrorPoint2d(close, a, u, mirrored);
  EXPECT_EQ(0.0, mirrored[1]) << "within 0.1 of the line: its foot";

  // Opposite directions count as parallel.
  EXPECT_TRUE(s.IsParallel(CKelGeLineSeg2d(0, 0, -3, -4), kTol));
  EXPECT_FALSE(s.IsParallel(CKelGeLineSeg2d(0, 0, 3, -4), kTol));

  CKelGePoint2d hit;
  // The segment is extended to its full line for this test, since the hit at (5, 0) is well past
  // its end (1, 0).
  EXPECT_TRUE(CKelGeLineSeg2d(0, 0, 1, 0).IntersectLine(CKelGePoint2d(5, 3), CKelGeVector2d(0, 1), kTol, hit));
  EXPECT_TRUE(Near(hit, 5, 0));
  EXPECT_FALSE(CKelGeLineSeg2d(0, 0, 1, 0).IntersectLine(CKelGePoint2d(5, 3), CKelGeVector2d(-1, 0), kTol, hit));

  CKelGePoint2d mid;
  s.GetMidPoint(mid);
  EXPECT_TRUE(Near(mid, 2.5, 3));
}

TEST(GePoint2d, CircleCentersThroughTwoPoints)
{
  const CKelGePoint2d a(0, 0), b(2, 0);
  CKelGePoint2d c1(-7, -7), c2(-7, -7);
  // The points are exactly one diameter apart, so both centres fall on the midpoint.
  EXPECT_EQ(0, a.GetCircleCenters(c1, c2, b, 1.0, kTol));
  EXPECT_TRUE(Near(c1, 1, 0));
  EXPECT_TRUE(Near(c2, 1, 0));
  // Half the distance is 1, so the centres stand sqrt(2 - 1) = 1 away from the midpoint (1, 0),
  // one on each side. Their order is part of the contract.
  EXPECT_EQ(0, a.GetCircleCenters(c1, c2, b, std::sqrt(2.0), kTol));
  EXPECT_TRUE(Near(c1, 1, 1, 1e-12)) << "left of the direction";
  EXPECT_TRUE(Near(c2, 1, -1, 1e-12));
  // More than a diameter apart by less than tol: one circle, centred on the midpoint, never not-a-number.
  EXPECT_EQ(0, a.GetCircleCenters(c1, c2, CKelGePoint2d(2.00001, 0), 1.0, kTol));
  EXPECT_TRUE(Near(c1, 1.000005, 0, 1e-12));
  EXPECT_TRUE(Near(c2, 1.000005, 0, 1e-12));

  // Status 1 means coinciding points, 2 a radius within the tolerance, and 3 points too far apart.
  // The distance 2.0003 exceeds the diameter 2 by more than the tolerance, unlike 2.00001 above.
  const struct {
    double px, py, r;
    int status;
  } failures[] = {
      {2, 0, 0.5, 3},
      {2.0003, 0, 1.0, 3},
      {0.00005, 0, 1.0, 1},
      {2, 0, 0.00005, 2},
  };
  for (const auto& f : failures) {
    CKelGePoint2d d1(-7, -7), d2(-7, -7);
    EXPECT_EQ(f.status, a.GetCircleCenters(d1, d2, CKelGePoint2d(f.px, f.py), f.r, kTol)) << f.px << " " << f.r;
    EXPECT_TRUE(Near(d1, -7, -7) && Near(d2, -7, -7)) << "centres written on failure";
  }
}

TEST(GeMath2d, SmallestCircleThroughThreePoints)
{
  // This is the smallest circle that covers the points; it need not pass through all three. With
  // an obtuse or right angle, or on a line, the longest side is the diameter: for (4, 0) and (0,
  // 3) the radius is 2.5. The acute row gives the circumscribed circle, 5/3 from each corner. The
  // first two rows move the obtuse corner to another argument and expect the same circle.
  const struct {
    const char* name;
    double p1[2], p2[2], p3[2];
    int status;
    double centre[2], radius;
  } cases[] = {
      {"obtuse corner", {0, 0}, {4, 0}, {2, 0.1}, 0, {2, 0}, 2},
      {"obtuse at the first point", {2, 0.1}, {0, 0}, {4, 0}, 0, {2, 0}, 2},
      {"right angle", {0, 0}, {4, 0}, {0, 3}, 0, {2, 1.5}, 2.5},
      {"acute", {0, 0}, {2, 0}, {1, 3}, 0, {1, 4.0 / 3.0}, 5.0 / 3.0},
      {"collinear", {0, 0}, {1, 0}, {2, 0}, 0, {1, 0}, 1},
      {"coincident", {0, 0}, {0, 0}, {2, 0}, 1, {}, 0},
  };
  for (const auto& c : cases) {
    CKelGePoint2d centre;
    double radius = -1;
    const int status = GetSmallestCircle2d(CKelGePoint2d(c.p1[0], c.p1[1]), CKelGePoint2d(c.p2[0], c.p2[1]),
                                           CKelGePoint2d(c.p3[0], c.p3[1]), centre, radius);
    EXPECT_EQ(c.status, status) << c.name;
    if (c.status != 0)
      continue;
    EXPECT_TRUE(Near(centre, c.centre[0], c.centre[1], 1e-12)) << c.name << ": " << centre.GetX() << ", "
                                                                << centre.GetY();
    EXPECT_NEAR(c.radius, radius, 1e-12) << c.name;
  }
}

TEST(GeLine2d, RecordsBisectAndIntersect)
{
  stGeLine2d line;
  EXPECT_EQ(1.0, line.direction.GetX());
  // No tolerance is passed, yet points 0.00005 apart are refused, so the record applies one of its
  // own.
  EXPECT_FALSE(line.Set(CKelGePoint2d(1, 1), CKelGePoint2d(1.00005, 1)));
  EXPECT_TRUE(line.Set(CKelGePoint2d(0, 0), CKelGePoint2d(0, 5)));
  stGeLine2d bisector;
  // The bisector starts at the midpoint, and its direction is that of the two points turned right:
  // (1, 0) becomes (0, -1). The side matters to callers that read the direction.
  EXPECT_TRUE(bisector.SetBisector(CKelGePoint2d(0, 0), CKelGePoint2d(4, 0)));
  EXPECT_TRUE(Near(bisector.point, 2, 0));
  EXPECT_DOUBLE_EQ(-1.0, bisector.direction.GetY());
  EXPECT_TRUE(line.IsPerpendicular(stGeLine2d(), 1e-9));
  EXPECT_FALSE(line.IsPerpendicular(bisector, 1e-9));

  CKelGePoint2d at(-7, -7);
  // These are the vertical lines x = 0 and x = 2, with opposite directions. They have no common
  // point, so the output keeps its preset value.
  EXPECT_FALSE(line.Intersect(bisector, at));
  EXPECT_TRUE(Near(at, -7, -7));
  stGeLine2d horizontal;
  horizontal.Set(CKelGePoint2d(-3, 2), CKelGePoint2d(3, 2));
  EXPECT_TRUE(line.Intersect(horizontal, at));
  EXPECT_TRUE(Near(at, 0, 2));
}

TEST(GeMath2d, DistanceSideAndProjection)
{
  const double p[2] = {0, 0}, q[2] = {3, 4}, r[2] = {0.00005, 7};
  double d = 0;
  bool within = true;
  GetDistance2d(p, q, kTol, d, within);
  EXPECT_EQ(5.0, d);
  EXPECT_FALSE(within);
  // The x difference of 0.00005 is within the tolerance and is dropped, leaving exactly 7. The
  // full formula would give slightly more and fail the exact comparison.
  GetDistance2d(p, r, kTol, d, within);
  EXPECT_EQ(7.0, d) << "per-axis shortcut";

  const double u[2] = {1, 0};
  const double left[2] = {3, 1}, right[2] = {3, -1}, on[2] = {3, 0.00005};
  EXPECT_EQ(1, GetSide2d(left, p, u, kTol));
  EXPECT_EQ(-1, GetSide2d(right, p, u, kTol));
  EXPECT_EQ(0, GetSide2d(on, p, u, kTol));

  const double a[2] = {0, 0}, b[2] = {3, 4}, point[2] = {0, 5};
  double foot[2];
  bool degenerate = true;
  // The unit direction is (0.6, 0.8) and the projection of (0, 5) on it is 4, which gives the foot
  // (2.4, 3.2) at distance 3. As 4 is less than the length 5, the foot is inside and the result is
  // 2.
  EXPECT_EQ(2, ProjectOnSegment2d(a, b, point, kTol, d, foot, degenerate));
  EXPECT_FALSE(degenerate);
  EXPECT_NEAR(2.4, foot[0], 1e-12);
  EXPECT_NEAR(3.2, foot[1], 1e-12);
  EXPECT_NEAR(3.0, d, 1e-12);
  EXPECT_EQ(0, ProjectOnSegment2d(a, a, point, kTol, d, foot, degenerate));
  EXPECT_TRUE(degenerate);

  double ca = 0, cb = 0, cc = 0;
  const double e1[2] = {0, 2}, e2[2] = {2, 0};
  // The coefficients are scaled to a unit normal, so cc is the distance of the line x + y = 2 from
  // the origin, 2 / sqrt(2).
  ASSERT_TRUE(GetLineCoefficients2d(e1, e2, kTol, ca, cb, cc));
  EXPECT_NEAR(std::sqrt(2.0), cc, 1e-12);
  EXPECT_NEAR(ca, cb, 1e-12);
  EXPECT_FALSE(GetLineCoefficients2d(e1, e1, kTol, ca, cb, cc));

  double out[2];
  const double dir[2] = {0, 2};
  // With the flag false, the direction of length 2 is normalised first. The point then goes 3
  // along (0, 1) and 1 to its left, ending at (-1, 3).
  GetPointFrom2d(p, dir, false, 3, 1, out);
  EXPECT_DOUBLE_EQ(-1.0, out[0]);
  EXPECT_DOUBLE_EQ(3.0, out[1]);
}

TEST(GePoint2d, DumpWritesOneDecimalInTheCLocale)
{
  // Capturing has to start before Dump writes. The value 1.25 is exact in binary, a true tie, and
  // is rounded to the even digit, 1.2.
  testing::internal::CaptureStdout();
  CKelGePoint2d(1.25, -2.0).Dump();
  EXPECT_EQ("m_dPnt = (1.2, -2.0)\n", testing::internal::GetCapturedStdout());

  CKelGePoint2d moved;
  CKelGePoint2d(1, 1).GetPointAlong(moved, CKelGeVector2d(1, 0), 2, 3);
  EXPECT_TRUE(Near(moved, 3, 4));
  double d = 0;
  // The return value is false for points within the tolerance of each other, which lets callers
  // skip a useless distance.
  EXPECT_FALSE(CKelGePoint2d(1, 1).GetDistance(d, CKelGePoint2d(1, 1.00005), kTol));
  EXPECT_TRUE(CKelGePoint2d(0, 0).GetDistance(d, CKelGePoint2d(3, 4), kTol));
  EXPECT_EQ(5.0, d);
  EXPECT_EQ(0.0, CKelGePoint2d(1, 1).GetVectorTo(CKelGePoint2d(1, 1)).GetX());
}

}  // namespace

namespace {

TEST(GeMath2d, NotANumberIsRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double a[2] = {0, 0}, b[2] = {10, 0}, bad[2] = {nan, 0}, c[2] = {5, -5}, d[2] = {5, 5};
  // Comparisons with not-a-number are false, so a plain test for a length below the tolerance
  // would let it through. A bad end or tolerance counts as a degenerate segment, while a bad point
  // is merely not on the segment.
  EXPECT_EQ(-1, ClassifyPointOnSegment2d(c, a, bad, kTol));
  EXPECT_EQ(-1, ClassifyPointOnSegment2d(c, a, b, nan));
  EXPECT_EQ(0, ClassifyPointOnSegment2d(bad, a, b, kTol));

  double out[2] = {-7, -7};
  int kind = -1, status = -1;
  IntersectSegments2d(a, bad, c, d, kTol, out, kind, status);
  EXPECT_EQ(1, status);
  double x = 0, y = 0;
  const double far[2] = {1e308, 1e308}, far2[2] = {-1e308, 1e308};
  // Products of these coordinates overflow to infinity. Either a refusal or a finite point is
  // accepted, but not success with an unusable result.
  IntersectLines2d(1, a, far, c, far2, kTol, x, y, status);
  EXPECT_TRUE(status == 1 || (std::isfinite(x) && std::isfinite(y)));

  double na[2], nb[2];
  EXPECT_EQ(1, TrimSegment2d(0, nan, a, b, kTol, na, nb));
  EXPECT_EQ(1, OffsetSegment2d(a, bad, 1.0, kTol, na, nb));
  // A segment of length 0 stays degenerate under a tolerance that is not a number.
  EXPECT_EQ(1, TrimSegment2d(1, -1.0, a, a, nan, na, nb));
  EXPECT_EQ(1, OffsetSegment2d(a, a, 1.0, nan, na, nb));

  CKelGePoint2d c1(-7, -7), c2(-7, -7);
  // A radius that is not a number is refused as too small, and such a coordinate as coinciding
  // points, with the same statuses as for ordinary bad input.
  EXPECT_EQ(2, CKelGePoint2d(0, 0).GetCircleCenters(c1, c2, CKelGePoint2d(2, 0), nan, kTol));
  EXPECT_EQ(1, CKelGePoint2d(0, 0).GetCircleCenters(c1, c2, CKelGePoint2d(nan, 0), 1.0, kTol));
  EXPECT_TRUE(Near(c1, -7, -7));
}

}  // namespace
