// Helpers of the steel section tests (the concrete section tests use them too): one element read and written
// on its own, flattened to one line, the dump rows decoded, and beam steel records. Flattening and decoding
// are those of the grid and member tests, under the names the section tests call.
#pragma once

#include <string>
#include <vector>

#include "core/KelStbElementTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "members/KelStbBeamTestSupport.h"
#include "sections_steel/KelStbSecSteelBeam.h"

// The saved text without line ends and indentation.
inline std::string FlatText(const std::string& saved) { return Flat(saved); }

template <class E>
std::string SavedFlat(E& element) {
  return Flat(SaveElementText(element));
}

// What the dump callback writes through the row writer, decoded; the remembered header is reset first.
template <class DumpFn>
std::wstring DumpText(DumpFn dump) {
  return DumpRows(dump);
}

// count beam steel records, the i-th (from 1) at pos "Pi" of shape "H-i" in SN490B.
inline std::vector<stStbSecSteelBeam> BeamRecords(int count) {
  std::vector<stStbSecSteelBeam> records;
  for (int i = 1; i <= count; ++i)
    records.push_back({L"P" + std::to_wstring(i), L"H-" + std::to_wstring(i), L"SN490B", L""});
  return records;
}
