// Helpers of the concrete figure tests: a figure of a chosen version and owner read from inline text, its
// saved text on one line, its dump rows and its sizes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbDumpRows.h"
#include "core/KelStbElementTestSupport.h"
#include "core/KelStbGridTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "platform/Codec.h"
#include "sections_concrete/KelStbSecFigure.h"

// A manager of one version with a figure of one owner.
struct FigureUnderTest {
  FigureUnderTest(int version, const wchar_t* parentTag, CKelStbSecFigure::enSecFigType kind)
      : manager(MakeVersionManager(version, &log)),
        figure(std::make_unique<CKelStbSecFigure>(manager.get(), parentTag, kind)) {}

  // Reads the figure element whose content is given.
  bool Load(const std::string& children) {
    return LoadElementText(*figure, "<" + ToUtf8(figure->GetElementName()) + ">" + children + "</" +
                                        ToUtf8(figure->GetElementName()) + ">");
  }
  std::string Saved() { return Flat(SaveElementText(*figure)); }
  // The values GetSize gives, as many as its count says.
  std::vector<double> Size() const {
    double sizes[4] = {-1, -1, -1, -1};
    const int count = figure->GetSize(sizes);
    return std::vector<double>(sizes, sizes + (count > 0 ? count : 0));
  }
  // The whole array GetSize writes, for the outlines that write more than they count.
  std::vector<double> SizeArray() const {
    double sizes[4] = {-1, -1, -1, -1};
    figure->GetSize(sizes);
    return std::vector<double>(sizes, sizes + 4);
  }
  std::wstring DumpText() const {
    ResetCsvHeader();
    std::FILE* file = std::tmpfile();
    if (!file) return L"<no file>";
    figure->Dump(file);
    std::string bytes;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
    std::wstring text;
    if (!kel::DecodeCp932(bytes, text)) return L"<not CP932>";
    return text;
  }

  static std::string ToUtf8(const wchar_t* text) { return kel::ToUtf8(text); }

  RecordingLog log;
  std::unique_ptr<CKelStbManager> manager;
  std::unique_ptr<CKelStbSecFigure> figure;
};

// The owners of figures, by their element names.
inline constexpr const wchar_t* kColumnTag = L"StbSecColumn_RC";
inline constexpr const wchar_t* kBeamTag = L"StbSecBeam_RC";
inline constexpr const wchar_t* kFoundationTag = L"StbSecFoundation_RC";
inline constexpr const wchar_t* kPileRcTag = L"StbSecPile_RC";
inline constexpr const wchar_t* kPileSTag = L"StbSecPile_S";
