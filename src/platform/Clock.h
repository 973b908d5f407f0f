// Monotonic clock in place of the performance counter.
#pragma once

#include <cstdint>

namespace kel {

// Current ticks of CLOCK_MONOTONIC (nanoseconds since an arbitrary start; never goes back).
std::int64_t QueryTicks();
// Ticks per second of QueryTicks (1,000,000,000).
std::int64_t QueryTickFrequency();

}  // namespace kel
