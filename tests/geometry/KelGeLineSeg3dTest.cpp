// Tests of the 3-D segment and the point array.
#include "geometry/KelGeLineSeg3d.h"
#include "geometry/KelGePoint2d.h"
#include "geometry/KelGePoint3dArray.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Checks the segment and point array classes through their return codes and through what a refused
// call leaves behind. Near misses are mostly 0.00005 away, half of kTol, so they count as equal
// under it yet differ at tolerance 0.0. Larger sets of inputs sit in tables that one loop runs
// through, with the failing row named in the message. Each test builds its own objects, so the
// tests can run in any order.
constexpr double kTol = 0.0001;

TEST(GeLineSeg3d, SetReportsEqualEnds)
{
  const CKelGePoint3d p(1, 2, 3);
  CKelGeLineSeg3d byPoints(CKelGePoint3d(0, 0, 0), CKelGePoint3d(5, 0, 0));
  EXPECT_FALSE(byPoints.Set(p, CKelGePoint3d(1.00005, 2, 3), kTol));
  EXPECT_TRUE(byPoints.GetEnd().IsEqual(5, 0, 0, 0.0)) << "refused: unchanged";

  CKelGeLineSeg3d byCoordinates(CKelGePoint3d(0, 0, 0), CKelGePoint3d(5, 0, 0));
  // False means the same here as in the point overload, but the ends have already been
  // overwritten, so a caller cannot take false as a promise that the segment is unchanged.
  EXPECT_FALSE(byCoordinates.Set(1, 2, 3, 1, 2, 3, kTol));
  EXPECT_TRUE(byCoordinates.GetStart().IsEqual(p, 0.0)) << "stored anyway";
  EXPECT_TRUE(byCoordinates.GetEnd().IsEqual(p, 0.0));
  EXPECT_TRUE(byCoordinates.Set(1, 2, 3, 1, 2, 4, kTol));

  EXPECT_FALSE(byCoordinates.Set(nullptr, p.GetPoint(), kTol));
  // The z of 4 comes from the last successful Set, which also shows that the null call left the
  // end alone: p would have given 3.
  EXPECT_EQ(4.0, byCoordinates.GetPoint(7)[2]) << "any index but 0 is the end";
}

TEST(GeLineSeg3d, VectorEqualityAndMove)
{
  CKelGeLineSeg3d s(0, 0, 0, 0, 0, 4);
  // The vector is scaled to length 1, so a segment of length 4 gives z = 1. A zero-length segment
  // gives z = 0 instead of a division by zero.
  EXPECT_EQ(1.0, s.GetVector().GetVectorZ());
  EXPECT_EQ(0.0, CKelGeLineSeg3d(1, 1, 1, 1, 1, 1).GetVector().GetVectorZ());

  // Direction does not matter: the ends are swapped here, and one is 0.00005 off.
  EXPECT_TRUE(s.IsEqual(CKelGeLineSeg3d(0, 0, 4.00005, 0, 0, 0), kTol));
  EXPECT_TRUE(s.IsEqual(CKelGeLineSeg3d(0, 0, 0, 0, 0, 4), kTol));
  EXPECT_FALSE(s.IsEqual(CKelGeLineSeg3d(0, 0, 0, 0, 0, 3), kTol));

  s.Move(CKelGeVector3d(1, 0, 0), 2);
  EXPECT_TRUE(s.GetStart().IsEqual(2, 0, 0, 0.0));
  EXPECT_TRUE(s.GetEnd().IsEqual(2, 0, 4, 0.0));

  CKelGePoint2d a, b;
  CKelGeLineSeg3d(1, 2, 3, 4, 5, 6).GetPoints2d(a, b);
  EXPECT_TRUE(a.IsEqual(1, 2, 0.0));
  EXPECT_TRUE(b.IsEqual(4, 5, 0.0));
}

TEST(GeLineSeg3d, CheckPointTellsWherePointsLie)
{
  const CKelGeLineSeg3d s(0, 0, 0, 10, 0, 0);
  const struct {
    double p[3];
    // 3 is inside, 1 at the start, 2 at the end, 4 on the line but outside, 0 off the line.
    // ClassifyPointOnSegment numbers its cases differently: there 1 is either end, 2 inside and 3
    // beyond.
    int code;
  } cases[] = {
      {{5, 0, 0}, 3},
      {{0.00005, 0, 0}, 1},
      {{9.99995, 0, 0}, 2},
      {{10, 0, 0}, 2},
      {{14, 0, 0}, 4},
      {{-1, 0, 0}, 4},
      {{5, 1, 0}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.code, s.CheckPoint(CKelGePoint3d(c.p[0], c.p[1], c.p[2]), kTol)) << c.p[0] << " " << c.p[1];
  EXPECT_EQ(-1, CKelGeLineSeg3d(1, 1, 1, 1, 1, 1.00005).CheckPoint(CKelGePoint3d(), kTol));
  // Zero length must count as too short even at zero tolerance, so a plain "length < tol" would
  // not be enough.
  EXPECT_EQ(-1, CKelGeLineSeg3d(1, 1, 1, 1, 1, 1).CheckPoint(CKelGePoint3d(1, 1, 1), 0.0));
  EXPECT_EQ(0, s.CheckPoint(nullptr, kTol));

  // The projected test ignores z.
  EXPECT_EQ(2, CKelGeLineSeg3d(0, 0, 0, 10, 0, 9).CheckPoint2d(CKelGePoint3d(5, 0, -3), kTol));
}

TEST(GeLineSeg3d, CheckOverlapOfCollinearSegments)
{
  const struct {
    double a[3], b[3], c[3], d[3];
    // 30 means equal ends in either order, 21 that the argument lies within this segment, 22 the
    // reverse. 0 covers collinear segments that overlap only in part (0..10 and 5..15) as well as
    // ones that are apart. -1 is a parallel offset, -2 a degenerate segment.
    int result;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 0, 0}, 30},
      {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, 30},
      {{0, 0, 0}, {10, 0, 0}, {2, 0, 0}, {5, 0, 0}, 21},
      {{2, 0, 0}, {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, 22},
      {{0, 0, 0}, {10, 0, 0}, {5, 0, 0}, {15, 0, 0}, 0},
      {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, 0},
      {{0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, -1},
      {{0, 0, 0}, {10, 0, 0}, {3, 3, 3}, {3, 3, 3}, -2},
  };
  for (const auto& c : cases) {
    const CKelGeLineSeg3d s(c.a, c.b);
    EXPECT_EQ(c.result, s.CheckOverlap(CKelGeLineSeg3d(c.c, c.d), kTol)) << c.c[0] << ".." << c.d[0];
  }
}

TEST(GeLineSeg3d, GetIntersectionOfSegmentsAndLines)
{
  const struct {
    const char* name;
    // 0 accepts only points on both segments, 1 treats both as endless lines.
    int mode;
    double a[3], b[3], c[3], d[3];
    // 0 is a hit, 1 a meeting point outside the segments, -1 degenerate input, -2 parallel, -3
    // skew.
    int result;
    double at[3];
  } cases[] = {
      {"crossing", 0, {0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, 0, {5, 0, 0}},
      {"crossing in a sloped plane", 0, {0, 0, 0}, {10, 0, 10}, {0, 5, 5}, {10, -5, 5}, 0, {5, 0, 5}},
      {"beyond the end, segments", 0, {0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}, 1, {}},
      {"beyond the end, lines", 1, {0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}, 0, {20, 0, 0}},
      {"touching at an end", 0, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 5, 3}, 0, {10, 0, 0}},
      {"end on the other's line outside it", 0, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {25, 5, 0}, 1, {}},
      {"end on the other's line, lines", 1, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {25, 5, 0}, 0, {20, 0, 0}},
      // Another mode tests the ends as segments and intersects the lines in the plane.
      {"end on the other's line, mode 2", 2, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {25, 5, 0}, 1, {}},
      {"beyond the end, mode 2", 2, {0, 0, 0}, {10, 0, 0}, {20, -5, 0}, {20, 5, 0}, 0, {20, 0, 0}},
      {"skew", 0, {0, 0, 0}, {10, 0, 0}, {5, -5, 1}, {5, 5, 1}, -3, {}},
      {"parallel", 0, {0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 1, 0}, -2, {}},
      {"degenerate", 0, {0, 0, 0}, {10, 0, 0}, {3, 3, 3}, {3, 3, 3}, -1, {}},
  };
  for (const auto& c : cases) {
    // The odd start value reveals any write to the output when no intersection is reported.
    CKelGePoint3d out(-7, -7, -7);
    EXPECT_EQ(c.result, CKelGeLineSeg3d(c.a, c.b).GetIntersection(c.mode, CKelGeLineSeg3d(c.c, c.d), kTol, out))
        << c.name;
    if (c.result == 0)
      EXPECT_TRUE(out.IsEqual(c.at[0], c.at[1], c.at[2], 1e-9)) << c.name << ": " << out.GetPointX() << ", "
                                                                << out.GetPointY() << ", " << out.GetPointZ();
    else
      EXPECT_TRUE(out.IsEqual(-7, -7, -7, 0.0)) << c.name << ": out written";
  }
}

TEST(GePoint3dArray, RefusesNearDuplicatesUnlessForced)
{
  CKelGePoint3dArray unique(false);
  EXPECT_TRUE(unique.Add(1, 1, 1, kTol, false));
  EXPECT_FALSE(unique.Add(1.00005, 1, 1, kTol, false));
  EXPECT_TRUE(unique.Add(1.00005, 1, 1, kTol, true));
  // Accepted because the nearest stored point, 1.00005, is 0.00015 away, more than kTol.
  EXPECT_TRUE(unique.Add(1.0002, 1, 1, kTol, false));
  EXPECT_EQ(3, unique.GetCount());
  // Index 1 is closer (0.00001 against 0.00004), but the search returns the first match, not the
  // nearest.
  EXPECT_EQ(0, unique.Find(1.00004, 1, 1, kTol)) << "first of several near points";
  EXPECT_EQ(2, unique.Find(CKelGePoint3d(1.0002, 1, 1), 0.0));
  EXPECT_EQ(-1, unique.Find(5, 5, 5, kTol));
  EXPECT_EQ(-1, unique.Find(nullptr, kTol));

  CKelGePoint3dArray any;
  EXPECT_TRUE(any.Add(1, 1, 1, kTol, false));
  EXPECT_TRUE(any.Add(1, 1, 1, kTol, false));
  EXPECT_EQ(2, any.GetCount());

  // Adding one array to another goes point by point through the same refusal.
  EXPECT_EQ(2, unique.Add(any, kTol, false));
  // The count stays at 3 although the call answered 2, so that result is not the number of points
  // stored.
  EXPECT_EQ(3, unique.GetCount());
}

TEST(GePoint3dArray, InvalidIndexesAnswerFalseAndZeroes)
{
  CKelGePoint3dArray points;
  points.Add(4, 5, 6, kTol, false);
  // Nonzero start values prove that a failed read clears its outputs.
  double x = 9, y = 9, z = 9;
  EXPECT_FALSE(points.GetPoint(1, x, y, z));
  EXPECT_EQ(0.0, x + y + z);
  CKelGePoint3d p(9, 9, 9);
  EXPECT_FALSE(points.GetPoint(-1, p));
  EXPECT_TRUE(p.IsEqual(0, 0, 0, 0.0));
  EXPECT_EQ(nullptr, points.GetPoint(1));
  // The index is valid here, so the null output alone causes the refusal; the cast selects the
  // pointer overload.
  EXPECT_FALSE(points.GetPoint(0, static_cast<double*>(nullptr)));
  double xyz[3];
  EXPECT_TRUE(points.GetPoint(0, xyz));
  EXPECT_EQ(6.0, xyz[2]);
  EXPECT_EQ(5.0, points.GetPoint(0)[1]);

  EXPECT_TRUE(points.RemoveLast());
  EXPECT_FALSE(points.RemoveLast());
  EXPECT_FALSE(points.IsValidIndex(0));
}

TEST(GePoint3dArray, AddingAnArrayToItselfDoublesIt)
{
  CKelGePoint3dArray points;
  for (int i = 0; i < 5; ++i)
    points.Add(i, 0, 0, kTol, false);
  // The source grows while it is being read, so its count has to be fixed before the first append,
  // or the loop would chase its own end. Index 9 is then the copy of index 4, with x = 4.
  EXPECT_EQ(5, points.Add(points, kTol, true));
  ASSERT_EQ(10, points.GetCount());
  EXPECT_EQ(4.0, points.GetPoint(9)[0]);
  points.Clear();
  EXPECT_EQ(0, points.GetCount());
}

TEST(GeLineSeg3d, NotANumberIsRefused)
{
  // Every ordered comparison with this value is false, so a check such as "length <= tol" would
  // let it pass. The length must instead be required to exceed the tolerance.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CKelGeLineSeg3d s(0, 0, 0, 10, 0, 0);
  const CKelGeLineSeg3d bad(0, 0, 0, nan, 0, 0);
  CKelGePoint3d out(-7, -7, -7);
  EXPECT_EQ(-1, s.GetIntersection(0, bad, kTol, out));
  // These segments do cross, at (5, 0, 0); the tolerance alone makes the call fail.
  EXPECT_EQ(-1, s.GetIntersection(1, CKelGeLineSeg3d(5, -5, 0, 5, 5, 0), nan, out));
  EXPECT_TRUE(out.IsEqual(-7, -7, -7, 0.0));
  EXPECT_EQ(-2, s.CheckOverlap(bad, kTol));
  EXPECT_EQ(-1, bad.CheckPoint(CKelGePoint3d(1, 0, 0), kTol));
  EXPECT_EQ(0, s.CheckPoint(CKelGePoint3d(nan, 0, 0), kTol));
}

}  // namespace
