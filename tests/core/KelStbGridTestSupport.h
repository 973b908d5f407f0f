// Helpers of the grid tests: inline documents around a model, and saved documents on one line.
#pragma once

#include <string>

#include "KelStbTestSupport.h"

// A document of the version whose model holds the given content (and the root the given extra children).
inline std::string GridDocument(const std::string& version, const std::string& model, const std::string& extra = "") {
  return "<ST_BRIDGE version=\"" + version + "\"><StbCommon project_name=\"P\" app_name=\"A\"/><StbModel>" + model +
         "</StbModel>" + extra + "</ST_BRIDGE>";
}

// The saved document without line ends and indentation, so that expectations fit on a line.
inline std::string Flat(const std::string& saved) {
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

// The saved model element, on one line.
inline std::string SavedModel(CKelStbManager& manager) {
  const std::string flat = Flat(SaveText(manager));
  const std::size_t begin = flat.find("<StbModel");
  const std::size_t end = flat.find("</StbModel>");
  if (begin == std::string::npos) return flat;
  if (end == std::string::npos) return flat.substr(begin, flat.find("/>", begin) + 2 - begin);
  return flat.substr(begin, end + 11 - begin);
}
