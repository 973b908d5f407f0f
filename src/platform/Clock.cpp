// Monotonic clock ticks.
#include "platform/Clock.h"

#include <time.h>

namespace kel {

// Turns a monotonic seconds-and-nanoseconds reading into one integer: 2 s and 550 ns give
// 20,000,000 + 550 / 100 = 20,000,005.
constexpr std::int64_t kTicksPerSecond = 10000000;

std::int64_t QueryTicks() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * kTicksPerSecond + now.tv_nsec / (1000000000 / kTicksPerSecond);
}

std::int64_t QueryTickFrequency() { return kTicksPerSecond; }

}  // namespace kel
