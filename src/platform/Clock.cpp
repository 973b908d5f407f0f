// Monotonic clock ticks.
#include "platform/Clock.h"

#include <time.h>

namespace kel {

std::int64_t QueryTicks() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::int64_t QueryTickFrequency() { return 1000000000; }

}  // namespace kel
