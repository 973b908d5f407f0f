// Helpers of the steel section tests: one element read and written on its own, flattened to one line, and
// the dump rows of an element decoded.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbDumpRows.h"
#include "core/KelStbElementTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "platform/Codec.h"

// The saved text without line ends and indentation.
inline std::string FlatText(const std::string& saved) {
  std::string flat;
  bool lineStart = false;
  for (char c : saved) {
    if (c == '\r') continue;
    if (c == '\n') {
      lineStart = true;
      continue;
    }
    if (lineStart && c == ' ') continue;
    lineStart = false;
    flat += c;
  }
  return flat;
}

template <class E>
std::string SavedFlat(E& element) {
  return FlatText(SaveElementText(element));
}

// What the dump callback writes through the row writer, decoded; the remembered header is reset first.
template <class DumpFn>
std::wstring DumpText(DumpFn dump) {
  ResetCsvHeader();
  std::FILE* file = std::tmpfile();
  if (!file) return L"<no file>";
  dump(file);
  std::string bytes;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(file);
  std::wstring text;
  if (!kel::DecodeCp932(bytes, text)) return L"<not CP932>";
  return text;
}
