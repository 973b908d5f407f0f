// Tests of the steel plate weight: the closed band around zero, round and rectangular plates, the rounding.
#include "joints/KelStbPlateWeight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The scaling of a plate's area and thickness to tonnes, in the order the weight uses.
double Scaled(double area, double thick) { return (((area * thick) / 1000.0) * 7.85) / 1000.0 / 1000.0; }

constexpr double kPi = 3.141592653589793;

TEST(PlateWeight, BandAroundZeroAndPlateShapes) {
  struct Case {
    const char* what;
    double thick, width, height;
    double expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {"thin below the band", 0.00005, 100, 200, 0.0},
      {"thick at the band's lower end", -0.0001, 100, 200, 0.0},
      {"thick at the band's upper end", 0.0001, 100, 200, 0.0},
      {"thick just outside the band", 0.00011, 100, 200, Scaled(100 * 200, 0.00011)},
      {"no width and no height", 10, 0, 0, 0.0},
      {"height at the band's end: round", 10, 200, 0.0001, Scaled(100.0 * 100.0 * kPi, 10)},
      {"tiny width still round", 10, 0.0002, 0, Scaled((0.0002 * 0.5) * (0.0002 * 0.5) * kPi, 10)},
      {"width at the band's end", 10, 0.0001, 0, 0.0},
      {"negative sizes not rejected", 10, -100, 200, Scaled(-100 * 200, 10)},
      {"not a number lies outside the band", 10, 100, nan, nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double weight = GetWeightPL(c.thick, c.width, c.height);
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(weight));
    else
      EXPECT_DOUBLE_EQ(weight, c.expected);
  }
}

TEST(PlateWeight, RectangularPlateInTonnes) {
  EXPECT_NEAR(GetWeightPL(10, 100, 200), 0.00157, 1e-15);
}

}  // namespace
