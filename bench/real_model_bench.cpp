// Speed on a real-shaped model: builds a frame of every member kind, its sections and connection details (about
// 50 MB) in 1.x and 2.0, then times its load and save beside a bare libxml2 reader pass over the same file, and
// measures the memory a loaded model holds. Arguments: [scale] (1.0: about 50 MB per document) [folder for the
// files]; or --seeds <folder>: write the smallest frame in each version there, in two documents, beside the
// steel figures of every kind and documents with odd version texts (the seeds of tests/fuzz/corpus/document).
#include <libxml/xmlreader.h>
#include <malloc.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "KelStbRealModel.h"
#include "core/KelStbManager.h"
#include "platform/ByteSink.h"

namespace {

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The best of some runs, in the thread's processor time (user and system), which a busy machine disturbs
// far less than the wall clock.
double Seconds(const std::function<void()>& run, int repeats = 5) {
  double best = 1e300;
  for (int i = 0; i < repeats; ++i) {
    const double start = ThreadSeconds();
    run();
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What any reader of the file must do at least: read it and visit every node through libxml2's own reader
// (decoding the declared code page itself); with `attributes`, also every attribute's name and value.
long BareReaderPass(const std::string& path, bool attributes) {
  const std::string bytes = ReadFile(path);
  xmlTextReaderPtr reader = xmlReaderForMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                               XML_PARSE_NONET);
  long visited = 0;
  while (xmlTextReaderRead(reader) == 1) {
    ++visited;
    if (!attributes || xmlTextReaderNodeType(reader) != XML_READER_TYPE_ELEMENT) continue;
    while (xmlTextReaderMoveToNextAttribute(reader) == 1) {
      visited += xmlTextReaderConstLocalName(reader)[0] + xmlTextReaderConstValue(reader)[0];
    }
  }
  xmlFreeTextReader(reader);
  return visited;
}

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Figures {
  double megabytes, nodePass, pass, load, save, bytesPerByte;
};

Figures Measure(const char* version, double scale, const std::string& folder) {
  const std::string path = folder + "/kel_real_model_" + std::to_string(getpid()) + "_" + version + ".stb";
  const std::wstring widePath(path.begin(), path.end());
  {
    CKelStbManager manager;
    const std::string empty = std::string("<ST_BRIDGE version=\"") + version + "\"/>";
    if (!manager.LoadMemory(empty.data(), empty.size())) std::abort();
    kel::bench::RealModelGrid grid;
    grid.baysX = std::max(1, static_cast<int>(32 * scale));
    grid.baysY = 12;
    grid.stories = 20;
    kel::bench::BuildRealModel(manager, grid);
    if (!manager.Save(widePath.c_str())) std::abort();
  }
  Figures figures{};
  figures.megabytes = static_cast<double>(ReadFile(path).size()) / 1e6;
  long visited = 0;
  figures.nodePass = Seconds([&] { visited += BareReaderPass(path, false); });
  figures.pass = Seconds([&] { visited += BareReaderPass(path, true); });
  figures.load = Seconds([&] {
    CKelStbManager manager;
    if (!manager.Load(widePath.c_str())) std::abort();
  });
  {
    malloc_trim(0);
    const std::size_t before = HeapInUse();
    CKelStbManager manager;
    if (!manager.Load(widePath.c_str())) std::abort();
    figures.bytesPerByte = static_cast<double>(HeapInUse() - before) / (figures.megabytes * 1e6);
    const std::string savedPath = path + ".saved";
    const std::wstring wideSaved(savedPath.begin(), savedPath.end());
    figures.save = Seconds([&] {
      if (!manager.Save(wideSaved.c_str())) std::abort();
    });
    std::remove(savedPath.c_str());
  }
  if (std::getenv("KEL_BENCH_KEEP") == nullptr) std::remove(path.c_str());  // kept for profiling when set
  if (visited == 0) std::abort();
  return figures;
}

}  // namespace

// The steel of SRC, CFT and S sections in every figure entry kind, in both vocabularies: the 2.0 figures
// (SRC columns in each variant and shape arrangement, SRC and S beams in each kind, S columns and braces and
// CFT columns in each variant) and the 1.x entries (one to three positions). A document of either version
// keeps what its version reads.
std::string SteelFiguresText(const char* version) {
  struct Shape {
    const char* arrangement;
    const char* attributes;
  };
  const Shape shapes[] = {
      {"H", "direction_type=\"X\" shape=\"H-400x200x8x13\" strength_main=\"SN490B\" strength_web=\"SN400B\" "
            "offset_X=\"0\" offset_Y=\"0\""},
      {"Box", "shape=\"BX-300x300x12\" encase_type=\"BOX\" strength=\"BCR295\" offset_X=\"0\" offset_Y=\"0\""},
      {"Pipe", "shape=\"P-318.5x9\" encase_type=\"PIPE\" strength=\"STK400\" offset_X=\"0\" offset_Y=\"0\""},
      {"Cross", "shape_X=\"H-400x200x8x13\" shape_Y=\"H-350x175x7x11\" strength_main_X=\"SN490B\" "
                "strength_web_X=\"SN490B\" strength_main_Y=\"SN490B\" strength_web_Y=\"SN490B\" offset_XX=\"0\" "
                "offset_XY=\"0\" offset_YX=\"0\" offset_YY=\"0\""},
      {"T", "direction_type=\"X\" shape_H=\"H-400x200x8x13\" shape_T=\"H-300x150x6.5x9\" strength_main_H=\"SN490B\" "
            "strength_web_H=\"SN490B\" strength_main_T=\"SN490B\" strength_web_T=\"SN490B\" offset_HX=\"0\" "
            "offset_HY=\"0\" offset_T=\"0\""},
  };
  const struct {
    const char* name;
    std::vector<const char*> poses;
  } variants[] = {{"Same", {nullptr}}, {"NotSame", {"BOTTOM", "TOP"}}, {"ThreeTypes", {"BOTTOM", "CENTER", "TOP"}}};
  const struct {
    const char* name;
    std::vector<const char*> poses;
  } beamKinds[] = {{"Straight", {"ALL"}},
                   {"Taper", {"START", "END"}},
                   {"Joint", {"START", "CENTER", "END"}},
                   {"Haunch", {"START", "CENTER", "END"}},
                   {"FiveTypes", {"START", "HAUNCH_S", "CENTER", "HAUNCH_E", "END"}}};
  const std::string grades = " strength_main=\"SN490B\" strength_web=\"SN490B\"";
  int id = 1;
  std::string text = std::string("<ST_BRIDGE version=\"") + version + "\"><StbModel><StbSections>";
  const auto section = [&](const char* element, const std::string& attributes, const std::string& children) {
    text += std::string("<") + element + " id=\"" + std::to_string(id) + "\" name=\"" + element + "-" +
            std::to_string(id) + "\" floor=\"1FL\"" + attributes + ">" + children + "</" + element + ">";
    ++id;
  };
  for (const Shape& shape : shapes)
    for (const auto& variant : variants) {
      std::string parts;
      for (const char* pos : variant.poses) {
        const std::string part = std::string("StbSecSteelColumn_SRC_") + variant.name;
        parts += "<" + part + (pos ? std::string(" pos=\"") + pos + "\"" : std::string()) + "><StbSecColumn_SRC_" +
                 variant.name + "Shape" + shape.arrangement + " " + shape.attributes + "/></" + part + ">";
      }
      section("StbSecColumn_SRC", " kind_column=\"COLUMN\" strength_concrete=\"Fc30\"",
              "<StbSecSteelFigureColumn_SRC base_type=\"EMBEDDED\" joint_id_top=\"1\" length_embedded=\"900\">" +
                  parts + "</StbSecSteelFigureColumn_SRC>");
    }
  for (const char* kind : {"SRC", "S"})
    for (const auto& beam : beamKinds) {
      std::string parts;
      for (const char* pos : beam.poses)
        parts += std::string("<StbSecSteelBeam_") + kind + "_" + beam.name + " pos=\"" + pos +
                 "\" shape=\"H-600x200x11x17\"" + grades + "/>";
      const std::string figure = std::string("StbSecSteelFigureBeam_") + kind;
      section(kind == std::string("S") ? "StbSecBeam_S" : "StbSecBeam_SRC", " kind_beam=\"GIRDER\"",
              "<" + figure + " joint_id_start=\"1\" joint_id_end=\"2\">" + parts + "</" + figure + ">");
    }
  const struct {
    const char* section;
    const char* figure;
    const char* part;
    std::string grades;
  } verticals[] = {{"StbSecColumn_S", "StbSecSteelFigureColumn_S", "StbSecSteelColumn_S_", grades},
                   {"StbSecBrace_S", "StbSecSteelFigureBrace_S", "StbSecSteelBrace_S_", grades},
                   {"StbSecColumn_CFT", "StbSecSteelFigureColumn_CFT", "StbSecSteelColumn_CFT_", " strength=\"STKN490B\""}};
  for (const auto& vertical : verticals)
    for (const auto& variant : variants) {
      std::string parts;
      for (const char* pos : variant.poses)
        parts += std::string("<") + vertical.part + variant.name + " pos=\"" + (pos ? pos : "ALL") +
                 "\" shape=\"H-300x300x10x15\"" + vertical.grades + "/>";
      section(vertical.section, "", std::string("<") + vertical.figure + ">" + parts + "</" + vertical.figure + ">");
    }
  const struct {
    const char* section;
    const char* entry;
    std::string grades;
  } entries[] = {{"StbSecColumn_S", "StbSecSteelColumn", grades},
                 {"StbSecBrace_S", "StbSecSteelBrace", grades},
                 {"StbSecColumn_CFT", "StbSecSteelColumn_CFT", " strength_main=\"STKN490B\""}};
  const std::vector<std::vector<const char*>> entryPoses = {{"ALL"}, {"BOTTOM", "TOP"}, {"BOTTOM", "CENTER", "TOP"}};
  for (const auto& entry : entries)
    for (const auto& poses : entryPoses) {
      std::string parts;
      for (const char* pos : poses)
        parts += std::string("<") + entry.entry + " pos=\"" + pos + "\" shape=\"H-300x300x10x15\"" + entry.grades + "/>";
      section(entry.section, "", parts);
    }
  for (const std::vector<const char*>& poses :
       std::vector<std::vector<const char*>>{{"ALL"}, {"START", "END"}, {"START", "CENTER", "END"}, {"HAUNCH", "CENTER"}}) {
    std::string parts;
    for (const char* pos : poses)
      parts += std::string("<StbSecSteelBeam pos=\"") + pos + "\" shape=\"H-600x200x11x17\"" + grades + "/>";
    section("StbSecBeam_S", " kind_beam=\"GIRDER\"", parts);
  }
  return text + "</StbSections></StbModel></ST_BRIDGE>";
}

// Writes the smallest frame in each version into the folder, the seed documents of the document fuzz target:
// frame_<version>.stb with the members and their sections, details_<version>.stb with the connection details
// (on the same nodes), each small enough for the fuzzer to mutate quickly.
int WriteSeeds(const std::string& folder) {
  using kel::bench::RealModelPart;
  const struct {
    const char* name;
    bool (*wanted)(RealModelPart);
  } seeds[] = {{"frame_", [](RealModelPart part) { return !kel::bench::IsDetailPart(part); }},
               {"details_", kel::bench::IsDetailPart}};
  for (const char* version : {"1.3", "1.4", "2.0"})
    for (const auto& seed : seeds) {
      CKelStbManager manager;
      const std::string empty = std::string("<ST_BRIDGE version=\"") + version + "\"/>";
      if (!manager.LoadMemory(empty.data(), empty.size())) return 1;
      kel::bench::RealModelGrid grid;
      grid.baysX = 1;
      grid.baysY = 1;
      grid.stories = 1;
      kel::bench::BuildRealModel(manager, grid, seed.wanted);
      const std::string path = folder + "/" + seed.name + version + ".stb";
      if (!manager.Save(std::wstring(path.begin(), path.end()).c_str())) return 1;
    }
  std::string figures20;
  for (const char* version : {"1.3", "1.4", "2.0"}) {
    CKelStbManager manager;
    const std::string text = SteelFiguresText(version);
    if (!manager.LoadMemory(text.data(), text.size())) return 1;
    kel::MemorySink saved;
    if (!manager.SaveToSink(saved)) return 1;
    if (!WriteFile(folder + "/figures_" + version + ".stb", saved.GetBytes())) return 1;
    if (std::string(version) == "2.0") figures20 = saved.GetBytes();
  }
  // The 2.0 figures under a root whose version text is missing, misspelt, empty or odd: such a file is read
  // as 1.x (or, for any 2.x text, as 2.0), and what it saves must load again.
  const std::string versionAttribute = "version=\"2.0\"";
  const std::size_t at = figures20.find(versionAttribute);
  if (at == std::string::npos) return 1;
  const struct {
    const char* name;
    const char* attribute;
  } versions[] = {{"missing", ""},          {"misspelt", "verison=\"2.0\""}, {"empty", "version=\"\""},
                  {"major", "version=\"2\""}, {"later", "version=\"2.1.0\""},  {"blank", "version=\" 2.0 \""},
                  {"word", "version=\"two\""}};
  for (const auto& version : versions) {
    std::string text = figures20;
    text.replace(at, versionAttribute.size(), version.attribute);
    if (!WriteFile(folder + "/version_" + version.name + ".stb", text)) return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[1]) == "--seeds") return WriteSeeds(argv[2]);
  const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
  const std::string folder = argc > 2 ? argv[2] : "/tmp";
  // pass: nodes and attributes; node pass: nodes only. The ratios are to the pass, then to the node pass.
  std::printf("%-8s %6s %7s %7s %7s %7s %7s %7s %7s %7s %8s\n", "version", "MB", "node s", "pass s", "load s",
              "save s", "load/p", "save/p", "load/n", "save/n", "heap B/B");
  for (const char* version : {"1.4", "2.0"}) {
    const Figures f = Measure(version, scale, folder);
    std::printf("%-8s %6.1f %7.3f %7.3f %7.3f %7.3f %7.2f %7.2f %7.2f %7.2f %8.2f\n", version, f.megabytes,
                f.nodePass, f.pass, f.load, f.save, f.load / f.pass, f.save / f.pass, f.load / f.nodePass,
                f.save / f.nodePass, f.bytesPerByte);
  }
  return 0;
}
