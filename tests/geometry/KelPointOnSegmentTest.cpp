// Tests of the point-against-segment classification and its two helpers.
#include "geometry/KelPointOnSegment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ClassifyCase {
  const char* name;
  double p[3];
  double a[3];
  double b[3];
  double tol;
  int code;
};

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

const ClassifyCase kClassifyCases[] = {
    {"near the far end, slightly off the line", {9000, 0.5, 0}, {0, 0, 0}, {10000, 0, 0}, 0.0001, 2},
    {"middle, one off the line", {5000, 1, 0}, {0, 0, 0}, {10000, 0, 0}, 0.0001, 0},
    {"at A", {0, 0, 0}, {0, 0, 0}, {10000, 0, 0}, 0.0001, 1},
    {"within tol of B", {10, 0.00005, 0}, {0, 0, 0}, {10, 0, 0}, 0.0001, 1},
    {"beyond A", {-5, 0, 0}, {0, 0, 0}, {10000, 0, 0}, 0.0001, 3},
    {"beyond B", {12, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.0001, 3},
    {"middle of a sloped segment", {1, 2, 3}, {0, 0, 0}, {2, 4, 6}, 0.0001, 2},
    {"beside the segment", {5, 3, 0}, {0, 0, 0}, {10, 0, 0}, 0.0001, 0},
    {"A equals B", {5, 0, 0}, {1, 1, 1}, {1, 1, 1}, 0.0001, -1},
    {"A equals B, P there too", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 0.0001, -1},
    {"segment shorter than tol", {0, 0, 0}, {0, 0, 0}, {0.00005, 0, 0}, 0.0001, -1},
    // Strict comparisons: a segment exactly as long as the tolerance is not short.
    {"segment exactly tol long", {0.0002, 0, 0}, {0, 0, 0}, {0.0001, 0, 0}, 0.0001, 3},
    // Off the line by less than tol but not near an end: only the direction test decides.
    {"off the line by less than the tolerance", {0.5, 0.00008, 0}, {0, 0, 0}, {1, 0, 0}, 0.0001, 0},
    // A zero tolerance still knows a zero-length segment and a point on an end.
    {"zero tolerance, A equals B", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, 0.0, -1},
    {"zero tolerance, P at A", {0, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.0, 1},
    {"zero tolerance, P inside", {4, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.0, 2},
    {"negative tolerance, A equals B", {3, 0, 0}, {1, 1, 1}, {1, 1, 1}, -1.0, -1},
    {"not-a-number point", {kNan, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.0001, 0},
    {"not-a-number end", {5, 0, 0}, {0, 0, 0}, {kNan, 0, 0}, 0.0001, -1},
    {"not-a-number tolerance", {5, 0, 0}, {0, 0, 0}, {10, 0, 0}, kNan, -1},
};

TEST(PointOnSegment, ClassifiesAgainstTheSegment)
{
  for (const ClassifyCase& c : kClassifyCases) {
    int code = 99;
    ClassifyPointOnSegment(c.p[0], c.p[1], c.p[2], c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2], c.tol, code);
    EXPECT_EQ(c.code, code) << c.name;
  }
}

TEST(PointOnSegment, SubtractsAndMeasures)
{
  double dx = 0, dy = 0, dz = 0;
  SubtractPoints(1, 2, 3, 4, 6, 3, dx, dy, dz);
  EXPECT_EQ(3.0, dx);
  EXPECT_EQ(4.0, dy);
  EXPECT_EQ(0.0, dz);

  double d = -1;
  PointDistance(1, 2, 3, 4, 6, 3, d);
  EXPECT_DOUBLE_EQ(5.0, d);
  PointDistance(1, 2, 3, 1, 2, 3, d);
  EXPECT_EQ(0.0, d);
}

}  // namespace
