// Speed on a real-shaped model: builds a frame of every member kind, its sections and connection details in 1.x
// and 2.0, adds what real files carry beyond the library's vocabulary, and writes each in Shift_JIS (the
// library's output) and in UTF-8 (as most other tools write). Then times each file's load and save beside a
// bare libxml2 reader pass over the same file, and measures the memory a loaded model holds. Arguments:
// [scale] (1.0: about 50 MB per document) [folder for the files]; or --files <file>...: measure those files
// the same way; or --seeds <folder>: write the smallest frame in each version there, in two documents, beside
// the steel figures of every kind and documents with odd version texts (the seeds of tests/fuzz/corpus/document).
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
#include <string_view>
#include <utility>
#include <vector>

#include "KelStbRealModel.h"
#include "core/KelStbManager.h"
#include "platform/ByteSink.h"
#include "platform/Codec.h"
#include "platform/Notify.h"

namespace {

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Seconds(const std::function<void()>& run) {
  const double start = ThreadSeconds();
  run();
  return ThreadSeconds() - start;
}

// Runs of each measured step, taken in turns so that a busy spell of the machine touches every step alike;
// the best of each counts (KEL_BENCH_RUNS, 5 by default).
int Runs() {
  const char* runs = std::getenv("KEL_BENCH_RUNS");
  return runs != nullptr && std::atoi(runs) > 0 ? std::atoi(runs) : 5;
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

// What real files hold beyond the library's own output, put into the saved text (UTF-8, CR LF lines, two
// spaces a level): guids and extension attributes on nodes and members, slabs with their corners in the
// version's form, walls, their sections, and in 2.0 the 2.0.2 root and common data, calculation data and
// analysis models. Elements and attributes that the library does not read are skipped and logged by it.
class RealFileText {
 public:
  RealFileText(std::string text, const kel::bench::RealModelGrid& grid, bool is20)
      : m_text(std::move(text)), m_grid(grid), m_is20(is20) {}

  std::string Build() {
    AddToStartTags("StbNode", [&](long i) {
      return (m_is20 ? Guid() + " " : std::string()) + "ext_grid_name=\"通り芯X" +
             std::to_string(i % (m_grid.baysX + 1) + 1) + "\" ext_note=\"構造節点\"";
    });
    if (m_is20)
      for (const char* member : {"StbColumn", "StbPost", "StbGirder", "StbBeam", "StbBrace"})
        AddToStartTags(member, [&](long) { return Guid(); });
    InsertAfter("<StbSections>\r\n", SlabAndWallSections());
    const std::size_t footings = m_text.find("      <StbFootings>");
    Insert(footings != std::string::npos ? footings : Find("    </StbMembers>"), SlabsAndWalls());
    if (!m_is20) return std::move(m_text);
    // The root as 2.0.2 files have it: that version text, in the ST-Bridge namespace.
    const std::size_t root = Find("<ST_BRIDGE ");
    const std::size_t rootEnd = m_text.find('>', root);
    const std::size_t version = m_text.find(" version=\"2.0\"", root);
    if (version > rootEnd) std::abort();
    m_text.replace(version, 14, " version=\"2.0.2\"");
    if (m_text.substr(root, rootEnd - root).find(" xmlns=") == std::string::npos)
      Insert(root + 10, " xmlns=\"https://www.building-smart.or.jp/dl\"");
    const std::size_t common = Find("<StbCommon ");
    const std::size_t commonEnd = m_text.find('>', common);
    if (m_text.substr(common, commonEnd - common).find(" app_version=") == std::string::npos) {
      const std::size_t appName = m_text.find("\"", m_text.find(" app_name=\"", common) + 11);
      Insert(appName + 1, " app_version=\"2.0.2\"");
    }
    Insert(m_text.find(" strength_concrete=", common),
           " convert_app_name=\"ST-Bridge変換ツール\" convert_app_version=\"3.2.1\"");
    Insert(Find("</ST_BRIDGE>"), CalculationDataAndAnalysisModels());
    return std::move(m_text);
  }

 private:
  std::size_t Find(std::string_view marker) const {
    const std::size_t at = m_text.find(marker);
    if (at == std::string::npos) std::abort();  // the saved document lacks a part the builder always makes
    return at;
  }
  void Insert(std::size_t at, const std::string& piece) { m_text.insert(at, piece); }
  void InsertAfter(std::string_view marker, const std::string& piece) { Insert(Find(marker) + marker.size(), piece); }

  // Adds `extra(i)` to the i-th start tag of that element name.
  void AddToStartTags(std::string_view name, const std::function<std::string(long)>& extra) {
    const std::string open = "<" + std::string(name) + " ";
    std::string out;
    out.reserve(m_text.size() + m_text.size() / 8);
    std::size_t done = 0;
    long count = 0;
    for (std::size_t at = m_text.find(open); at != std::string::npos; at = m_text.find(open, at + 1)) {
      std::size_t close = m_text.find('>', at);
      if (m_text[close - 1] == '/') --close;
      out.append(m_text, done, close - done);
      if (m_text[close - 1] != ' ') out += ' ';
      out += extra(count++);
      if (m_text[close] == '/') out += ' ';
      done = close;
    }
    out.append(m_text, done, std::string::npos);
    m_text = std::move(out);
  }

  // 22 characters of the IFC guid alphabet, distinct for each element.
  std::string Guid() {
    static const char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    unsigned long long state = 0x9E3779B97F4A7C15ULL * static_cast<unsigned long long>(++m_guids);
    std::string guid = "guid=\"";
    for (int c = 0; c < 22; ++c) {
      state ^= state >> 29;
      state *= 0xBF58476D1CE4E5B9ULL;
      guid.push_back(kAlphabet[(state >> 58) & 63]);
    }
    return guid + "\"";
  }

  std::string Corners(std::initializer_list<int> ids, const std::string& indent) const {
    std::string text;
    if (m_is20) {
      text = indent + "<StbNodeIdOrder>";
      for (int id : ids) {
        if (text.back() != '>') text += ' ';
        text += std::to_string(id);
      }
      return text + "</StbNodeIdOrder>\r\n";
    }
    text = indent + "<StbNodeid_List>\r\n";
    for (int id : ids) text += indent + "  <StbNodeid id=\"" + std::to_string(id) + "\" />\r\n";
    return text + indent + "</StbNodeid_List>\r\n";
  }

  static constexpr int kSlabSection = 99000001;
  static constexpr int kWallSection = 99000002;

  std::string SlabAndWallSections() const {
    const std::string slabId = std::to_string(kSlabSection), wallId = std::to_string(kWallSection);
    if (m_is20)
      return "      <StbSecSlab_RC id=\"" + slabId + "\" name=\"床スラブS15（t=150）\" strength_concrete=\"Fc24\">\r\n"
             "        <StbSecFigureSlab_RC>\r\n          <StbSecSlab_RC_Straight depth=\"150\" />\r\n"
             "        </StbSecFigureSlab_RC>\r\n        <StbSecBarArrangementSlab_RC depth_cover_top=\"30\" "
             "depth_cover_bottom=\"30\">\r\n          <StbSecBarSlab_RC_Standard pos=\"MAIN_TOP\" strength=\"SD295\" "
             "D=\"D13\" pitch=\"200\" />\r\n          <StbSecBarSlab_RC_Standard pos=\"MAIN_BOTTOM\" "
             "strength=\"SD295\" D=\"D13\" pitch=\"200\" />\r\n        </StbSecBarArrangementSlab_RC>\r\n"
             "      </StbSecSlab_RC>\r\n      <StbSecWall_RC id=\"" + wallId + "\" name=\"外壁W18（t=180）\" "
             "strength_concrete=\"Fc24\">\r\n        <StbSecFigureWall_RC>\r\n          <StbSecWall_RC_Straight "
             "t=\"180\" />\r\n        </StbSecFigureWall_RC>\r\n      </StbSecWall_RC>\r\n";
    return "      <StbSecSlab_RC id=\"" + slabId + "\" name=\"床スラブS15（t=150）\" kind_slab=\"NORMAL\">\r\n"
           "        <StbSecFigure>\r\n          <StbSecStraight depth=\"150\" />\r\n        </StbSecFigure>\r\n"
           "        <StbSecBar_Arrangement>\r\n          <StbSecStandard pos=\"MAIN_TOP\" D=\"D13\" pitch=\"200\" "
           "/>\r\n        </StbSecBar_Arrangement>\r\n      </StbSecSlab_RC>\r\n      <StbSecWall_RC id=\"" +
           wallId + "\" name=\"外壁W18（t=180）\">\r\n        <StbSecFigure>\r\n          <StbSecStraight "
           "t=\"180\" />\r\n        </StbSecFigure>\r\n      </StbSecWall_RC>\r\n";
  }

  // A slab over every bay of every floor above the ground, a wall in every bay of the outer frames.
  std::string SlabsAndWalls() {
    const kel::bench::RealModelGrid& g = m_grid;
    int id = 99100000;
    std::string slabs = "      <StbSlabs>\r\n";
    for (int s = 1; s <= g.stories; ++s)
      for (int y = 0; y < g.baysY; ++y)
        for (int x = 0; x < g.baysX; ++x) {
          const std::string name = kel::ToUtf8(kel::bench::MemberName(s, L"床スラブS15", y, x));
          slabs += "        <StbSlab id=\"" + std::to_string(++id) + "\" " + (m_is20 ? Guid() + " " : "") +
                   "name=\"" + name + "\" id_section=\"" + std::to_string(kSlabSection) +
                   "\" kind_structure=\"RC\" kind_slab=\"NORMAL\" " +
                   (m_is20 ? "direction_load=\"2WAY\" isFoundation=\"false\"" : "level=\"0\"") + ">\r\n" +
                   Corners({g.Node(s, y, x), g.Node(s, y, x + 1), g.Node(s, y + 1, x + 1), g.Node(s, y + 1, x)},
                           "          ") +
                   "        </StbSlab>\r\n";
        }
    slabs += "      </StbSlabs>\r\n";
    std::string walls = "      <StbWalls>\r\n";
    const auto wall = [&](int s, int y0, int x0, int y1, int x1) {
      const std::string name = kel::ToUtf8(kel::bench::MemberName(s, L"外壁W18", y0, x0));
      walls += "        <StbWall id=\"" + std::to_string(++id) + "\" " + (m_is20 ? Guid() + " " : "") +
               "name=\"" + name + "\" id_section=\"" + std::to_string(kWallSection) +
               "\" kind_structure=\"RC\" kind_layout=\"ON_GIRDER\"" + (m_is20 ? " kind_wall=\"WALL_NORMAL\"" : "") +
               ">\r\n" +
               Corners({g.Node(s, y0, x0), g.Node(s, y1, x1), g.Node(s + 1, y1, x1), g.Node(s + 1, y0, x0)},
                       "          ") +
               "        </StbWall>\r\n";
    };
    for (int s = 0; s < g.stories; ++s) {
      for (int x = 0; x < g.baysX; ++x)
        for (int y : {0, g.baysY}) wall(s, y, x, y, x + 1);
      for (int y = 0; y < g.baysY; ++y)
        for (int x : {0, g.baysX}) wall(s, y, x, y + 1, x);
    }
    return slabs + walls + "      </StbWalls>\r\n";
  }

  // Story weights and load cases, and an analysis model with a node per node of the frame and a member per
  // column and girder, as structural analysis programs export them.
  std::string CalculationDataAndAnalysisModels() const {
    const kel::bench::RealModelGrid& g = m_grid;
    std::string text = "  <StbCalData>\r\n    <StbCalLoadCases>\r\n";
    const char* cases[] = {"固定荷重", "積載荷重（架構用）", "積載荷重（地震用）", "地震荷重X", "地震荷重Y", "風荷重X", "風荷重Y"};
    const char* kinds[] = {"DL", "LL", "LLe", "EX", "EY", "WX", "WY"};
    for (int i = 0; i < 7; ++i)
      text += "      <StbCalLoadCase id=\"" + std::to_string(i + 1) + "\" kind=\"" + kinds[i] + "\" name=\"" +
              cases[i] + "\" />\r\n";
    text += "    </StbCalLoadCases>\r\n    <StbCalStoryWeights>\r\n";
    for (int s = 1; s <= g.stories; ++s)
      text += "      <StbCalStoryWeight name=\"" + std::to_string(s + 1) + "FL\" weight=\"" +
              std::to_string(12000.0 + 10.0 * s) + "\" Ai=\"" + std::to_string(1.0 + 0.02 * s) + "\" />\r\n";
    text += "    </StbCalStoryWeights>\r\n  </StbCalData>\r\n  <StbAnaModels>\r\n"
            "    <StbAnaModel id=\"1\" name=\"立体解析モデル\">\r\n      <StbAnaNodes>\r\n";
    for (int s = 0; s <= g.stories; ++s)
      for (int y = 0; y <= g.baysY; ++y)
        for (int x = 0; x <= g.baysX; ++x)
          text += "        <StbAnaNode id=\"" + std::to_string(g.Node(s, y, x)) + "\" id_node=\"" +
                  std::to_string(g.Node(s, y, x)) + "\" X=\"" + std::to_string(x * 6000.0) + "\" Y=\"" +
                  std::to_string(y * 8000.0) + "\" Z=\"" + std::to_string(s * 4000.0) +
                  "\" condition=\"" + (s == 0 ? "FIX" : "FREE") + "\" />\r\n";
    text += "      </StbAnaNodes>\r\n      <StbAnaMembers>\r\n";
    int id = 0;
    for (int s = 0; s < g.stories; ++s)
      for (int y = 0; y <= g.baysY; ++y)
        for (int x = 0; x <= g.baysX; ++x) {
          text += "        <StbAnaColumn id=\"" + std::to_string(++id) + "\" id_node_start=\"" +
                  std::to_string(g.Node(s, y, x)) + "\" id_node_end=\"" + std::to_string(g.Node(s + 1, y, x)) +
                  "\" rigid_zone_start=\"350.0\" rigid_zone_end=\"700.0\" stiffness_ratio=\"1.0\" />\r\n";
          if (x < g.baysX)
            text += "        <StbAnaGirder id=\"" + std::to_string(++id) + "\" id_node_start=\"" +
                    std::to_string(g.Node(s + 1, y, x)) + "\" id_node_end=\"" +
                    std::to_string(g.Node(s + 1, y, x + 1)) +
                    "\" rigid_zone_start=\"300.0\" rigid_zone_end=\"300.0\" stiffness_ratio=\"1.8\" />\r\n";
        }
    return text + "      </StbAnaMembers>\r\n    </StbAnaModel>\r\n  </StbAnaModels>\r\n";
  }

  std::string m_text;
  const kel::bench::RealModelGrid& m_grid;
  bool m_is20;
  unsigned long long m_guids = 0;
};

// Builds the model, saves it, and writes the real-file form of it twice: as the library writes (Shift_JIS)
// and as most other tools write (UTF-8, declared so). Answers the two paths.
std::pair<std::string, std::string> WriteRealFiles(const char* version, double scale, const std::string& folder) {
  const std::string base = folder + "/kel_real_model_" + std::to_string(getpid()) + "_" + version;
  const std::string saved = base + ".saved.stb";
  kel::bench::RealModelGrid grid;
  grid.baysX = std::max(1, static_cast<int>(32 * scale));
  grid.baysY = 12;
  grid.stories = 20;
  {
    CKelStbManager manager;
    const std::string empty = std::string("<ST_BRIDGE version=\"") + version + "\"/>";
    if (!manager.LoadMemory(empty.data(), empty.size())) std::abort();
    kel::bench::BuildRealModel(manager, grid);
    if (!manager.Save(std::wstring(saved.begin(), saved.end()).c_str())) std::abort();
  }
  std::string utf8;
  if (!kel::ConvertToUtf8("Shift_JIS", ReadFile(saved), utf8)) std::abort();
  std::remove(saved.c_str());
  utf8 = RealFileText(std::move(utf8), grid, std::string(version) == "2.0").Build();
  const std::string declared = "encoding=\"Shift_JIS\"";
  const std::string sjisPath = base + ".sjis.stb", utf8Path = base + ".utf8.stb";
  std::wstring wide;
  std::string cp932;
  if (!kel::FromUtf8(utf8, wide) || !kel::EncodeCp932(wide, cp932)) std::abort();
  if (!WriteFile(sjisPath, cp932)) std::abort();
  utf8.replace(utf8.find(declared), declared.size(), "encoding=\"UTF-8\"");
  if (!WriteFile(utf8Path, utf8)) std::abort();
  return {sjisPath, utf8Path};
}

struct Figures {
  double megabytes, nodePass, pass, load, save, bytesPerByte;
};

Figures Measure(const std::string& path) {
  const std::wstring widePath(path.begin(), path.end());
  Figures figures{};
  figures.megabytes = static_cast<double>(ReadFile(path).size()) / 1e6;
  long visited = 0;
  const std::string savedPath = path + ".saved";
  const std::wstring wideSaved(savedPath.begin(), savedPath.end());
  {
    malloc_trim(0);
    const std::size_t before = HeapInUse();
    CKelStbManager manager;
    if (!manager.Load(widePath.c_str())) std::abort();
    figures.bytesPerByte = static_cast<double>(HeapInUse() - before) / (figures.megabytes * 1e6);
  }
  figures.nodePass = figures.pass = figures.load = figures.save = 1e300;
  // Times are the thread's processor time (user and system), which a busy machine disturbs far less than
  // the wall clock.
  for (int run = 0; run < Runs(); ++run) {
    figures.nodePass = std::min(figures.nodePass, Seconds([&] { visited += BareReaderPass(path, false); }));
    figures.pass = std::min(figures.pass, Seconds([&] { visited += BareReaderPass(path, true); }));
    CKelStbManager manager;
    figures.load = std::min(figures.load, Seconds([&] {
      if (!manager.Load(widePath.c_str())) std::abort();
    }));
    figures.save = std::min(figures.save, Seconds([&] {
      if (!manager.Save(wideSaved.c_str())) std::abort();
    }));
  }
  std::remove(savedPath.c_str());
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
  // The trace of skipped elements is off, as a host leaves it by default; the real files skip many.
  kel::SetTraceSink(kel::DiscardTrace);
  if (argc > 2 && std::string(argv[1]) == "--files") {
    for (int i = 2; i < argc; ++i) {
      const Figures f = Measure(argv[i]);
      std::printf("%6.1f MB  node pass %.3f s  pass %.3f s  load %.3f s  save %.3f s  load/pass %.2f  "
                  "save/pass %.2f  heap B/B %.2f  %s\n",
                  f.megabytes, f.nodePass, f.pass, f.load, f.save, f.load / f.pass, f.save / f.pass,
                  f.bytesPerByte, argv[i]);
    }
    return 0;
  }
  const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
  const std::string folder = argc > 2 ? argv[2] : "/tmp";
  // pass: nodes and attributes; node pass: nodes only. The ratios are to the pass, then to the node pass.
  std::printf("%-10s %6s %7s %7s %7s %7s %7s %7s %7s %7s %8s\n", "version", "MB", "node s", "pass s", "load s",
              "save s", "load/p", "save/p", "load/n", "save/n", "heap B/B");
  for (const char* version : {"1.4", "2.0"}) {
    const auto [sjisPath, utf8Path] = WriteRealFiles(version, scale, folder);
    for (const auto& [encoding, path] : {std::pair{"SJIS", sjisPath}, std::pair{"UTF-8", utf8Path}}) {
      const Figures f = Measure(path);
      if (std::getenv("KEL_BENCH_KEEP") == nullptr) std::remove(path.c_str());  // kept for profiling when set
      std::printf("%-4s %-5s %6.1f %7.3f %7.3f %7.3f %7.3f %7.2f %7.2f %7.2f %7.2f %8.2f\n", version, encoding,
                  f.megabytes, f.nodePass, f.pass, f.load, f.save, f.load / f.pass, f.save / f.pass,
                  f.load / f.nodePass, f.save / f.nodePass, f.bytesPerByte);
    }
  }
  return 0;
}
