// GetWeightPL: the weight of a flat steel plate, rectangular or round.
#pragma once

// The mass in tonnes of a steel plate (density 7.85) with sizes in millimetres. A thickness within 0.0001 of
// zero gives 0.0; a height within 0.0001 of zero makes the plate round with diameter width (0.0 when the width
// is within 0.0001 of zero too); otherwise the plate is width by height. Sizes are not checked: negative ones
// give what the arithmetic gives.
double GetWeightPL(double thick, double width, double height);
