// GetWeightPL: the weight of a flat steel plate.
#include "joints/KelStbPlateWeight.h"

namespace {
// Within the closed band -0.0001..0.0001; a value that is not a number lies outside it.
bool IsNearZero(double value) { return value >= -0.0001 && value <= 0.0001; }
}  // namespace

double GetWeightPL(double thick, double width, double height) {
  if (IsNearZero(thick)) return 0.0;
  double area = 0.0;
  if (IsNearZero(height)) {
    if (IsNearZero(width)) return 0.0;
    area = (width * 0.5) * (width * 0.5) * 3.141592653589793;
  } else {
    area = width * height;
  }
  // The order of the operations fixes the rounding.
  return (((area * thick) / 1000.0) * 7.85) / 1000.0 / 1000.0;
}
