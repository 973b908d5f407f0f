// Helpers of the girder, beam and brace tests: documents with nodes and members, saved elements and dumps.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbDumpRows.h"
#include "core/KelStbGridTestSupport.h"
#include "platform/Codec.h"

// A document of the version with two nodes, 1 at (0, 0, 0) and 2 at (1000, 0, 0), and the member lists.
inline std::string MemberDocument(const std::string& version, const std::string& members) {
  const bool is20 = version == "2.0";
  const std::string x = is20 ? "X" : "x", y = is20 ? "Y" : "y", z = is20 ? "Z" : "z";
  return GridDocument(version, "<StbNodes><StbNode id=\"1\" " + x + "=\"0\" " + y + "=\"0\" " + z +
                                   "=\"0\"/><StbNode id=\"2\" " + x + "=\"1000\" " + y + "=\"0\" " + z +
                                   "=\"0\"/></StbNodes><StbMembers>" + members + "</StbMembers>");
}

// The first saved element that begins with the given start ("<StbGirder "), on one line; empty when none.
inline std::string SavedElement(CKelStbManager& manager, const std::string& start) {
  const std::string flat = Flat(SaveText(manager));
  const std::size_t begin = flat.find(start);
  if (begin == std::string::npos) return std::string();
  return flat.substr(begin, flat.find("/>", begin) + 2 - begin);
}

// What the dump callback writes through the row writer, decoded; the remembered header is reset first.
template <class DumpFn>
std::wstring DumpRows(DumpFn dump) {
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
