// What the fuzz targets share: a failed property ends the run, and the library's host outputs are silenced.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/Notify.h"

namespace kel::fuzz {

// A property the target requires of every input; libFuzzer keeps the input that breaks it.
inline void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property broken: %s\n", property);
  std::abort();
}

// The notifier and the trace of skipped elements would write to the standard streams for every input.
inline void Silence() {
  static const bool silenced = [] {
    SetNotifier([](const std::wstring&, const std::wstring&, unsigned) {});
    SetTraceSink(&DiscardTrace);
    return true;
  }();
  (void)silenced;
}

}  // namespace kel::fuzz
