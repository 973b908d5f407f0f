// Speed on a real-shaped model: builds a frame of every member kind, its sections and connection details (about
// 50 MB) in 1.x and 2.0, then times its load and save beside a bare libxml2 reader pass over the same file, and
// measures the memory a loaded model holds. Arguments: [scale] (1.0: about 50 MB per document) [folder for the
// files]; or --seeds <folder>: write the smallest frame in each version there, in two documents (the seeds of
// tests/fuzz/corpus/document).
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

#include "KelStbRealModel.h"
#include "core/KelStbManager.h"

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
