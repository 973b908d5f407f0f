// Helpers of the steel section tests: one element read and written on its own, flattened to one line, and
// beam steel records. The dump rows are decoded by DumpRows of the member tests.
#pragma once

#include <string>
#include <vector>

#include "core/KelStbElementTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "members/KelStbBeamTestSupport.h"
#include "sections_steel/KelStbSecSteelBeam.h"

// The element's saved text without line ends and indentation.
template <class E>
std::string SavedFlat(E& element) {
  return Flat(SaveElementText(element));
}

// count beam steel records, the i-th (from 1) at pos "Pi" of shape "H-i" in SN490B.
inline std::vector<stStbSecSteelBeam> BeamRecords(int count) {
  std::vector<stStbSecSteelBeam> records;
  for (int i = 1; i <= count; ++i)
    records.push_back({L"P" + std::to_wstring(i), L"H-" + std::to_wstring(i), L"SN490B", L""});
  return records;
}
