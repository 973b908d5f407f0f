// Helpers of the steel section tests: one element read and written on its own, flattened to one line. The
// dump rows are decoded by DumpRows of the member tests.
#pragma once

#include <string>

#include "core/KelStbElementTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "members/KelStbBeamTestSupport.h"

// The element's saved text without line ends and indentation.
template <class E>
std::string SavedFlat(E& element) {
  return Flat(SaveElementText(element));
}
