// Monotonic clock in place of the performance counter.
#pragma once

#include <cstdint>

namespace kel {

// Current ticks of CLOCK_MONOTONIC, in units of 100 nanoseconds since an arbitrary start; never goes back.
// The 10 MHz rate is the usual performance-counter rate, so a caller's "ticks x 1,000,000 / frequency" in
// 64 bits stays in range for days of elapsed time.
std::int64_t QueryTicks();
// Ticks per second of QueryTicks (10,000,000).
std::int64_t QueryTickFrequency();

}  // namespace kel
