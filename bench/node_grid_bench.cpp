// Building, saving and loading a model of many grid nodes, beside a bare libxml2 reader pass over the same file.
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/KelStbManager.h"

namespace {

// The n points of a 3-D grid of 1000-unit spacing, filled row by row.
void GridPoint(long index, long side, double xyz[3])
{
  xyz[0] = static_cast<double>(index % side) * 1000.0;
  xyz[1] = static_cast<double>((index / side) % side) * 1000.0;
  xyz[2] = static_cast<double>(index / (side * side)) * 1000.0;
}

long GridSide(long count)
{
  return static_cast<long>(std::ceil(std::cbrt(static_cast<double>(count))));
}

// Adds the points as a converting host does: look for a node first, add it only when none is there.
void BuildGrid(CKelStbManager& manager, long count)
{
  const long side = GridSide(count);
  double xyz[3];
  for (long i = 0; i < count; ++i) {
    GridPoint(i, side, xyz);
    if (manager.FindNode(xyz[0], xyz[1], xyz[2]) < 0)
      manager.AddNode(xyz[0], xyz[1], xyz[2], false, L"ON_GRID", INT_MIN);
  }
}

std::string FilePath(long count)
{
  return "/tmp/kel_node_grid_bench_" + std::to_string(getpid()) + "_" + std::to_string(count) + ".stb";
}

std::wstring WidePath(const std::string& path)
{
  return std::wstring(path.begin(), path.end());
}

// Writes the model file of count nodes once per process.
const std::string& ModelFile(long count)
{
  static std::string paths[2];
  std::string& path = paths[count > 20000 ? 1 : 0];
  if (path.empty()) {
    CKelStbManager manager(nullptr);
    BuildGrid(manager, count);
    path = FilePath(count);
    if (!manager.Save(WidePath(path).c_str()))
      path.clear();
  }
  return path;
}

void BM_FindThenAdd(benchmark::State& state)
{
  const long count = state.range(0);
  for (auto _ : state) {
    auto manager = std::make_unique<CKelStbManager>(nullptr);
    BuildGrid(*manager, count);
    state.PauseTiming();
    manager.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_Save(benchmark::State& state)
{
  const long count = state.range(0);
  CKelStbManager manager(nullptr);
  BuildGrid(manager, count);
  const std::wstring path = WidePath(FilePath(count) + ".out");
  for (auto _ : state) {
    if (!manager.Save(path.c_str()))
      state.SkipWithError("Save failed");
  }
  std::remove(FilePath(count).append(".out").c_str());
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_Load(benchmark::State& state)
{
  const long count = state.range(0);
  const std::string& path = ModelFile(count);
  if (path.empty()) {
    state.SkipWithError("no model file");
    return;
  }
  const std::wstring widePath = WidePath(path);
  for (auto _ : state) {
    auto manager = std::make_unique<CKelStbManager>(nullptr);
    if (!manager->Load(widePath.c_str()))
      state.SkipWithError("Load failed");
    state.PauseTiming();
    manager.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The floor that load and save are measured against: libxml2 reading every node of the file.
void BM_BareReaderPass(benchmark::State& state)
{
  const long count = state.range(0);
  const std::string& path = ModelFile(count);
  if (path.empty()) {
    state.SkipWithError("no model file");
    return;
  }
  for (auto _ : state) {
    xmlTextReaderPtr reader = xmlReaderForFile(path.c_str(), nullptr, XML_PARSE_NONET);
    if (!reader) {
      state.SkipWithError("xmlReaderForFile failed");
      break;
    }
    long nodes = 0;
    while (xmlTextReaderRead(reader) == 1)
      ++nodes;
    xmlFreeTextReader(reader);
    benchmark::DoNotOptimize(nodes);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// The figures that must hold, measured side by side in one run so that the load of the machine affects both
// sides alike: the best of a few rounds of each. find_then_add_200k_x_20k must stay at most 30 (close to
// linear growth); load_x_bare and save_x_bare below 3 (against a bare libxml2 reader pass over the same file).
double Milliseconds(const std::function<void()>& work)
{
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_Ratios(benchmark::State& state)
{
  const std::string& path = ModelFile(200000);
  if (path.empty()) {
    state.SkipWithError("no model file");
    return;
  }
  const std::wstring widePath = WidePath(path);
  const std::wstring savePath = WidePath(path + ".ratio");
  constexpr int kRounds = 3;
  double small = 1e30, large = 1e30, bare = 1e30, load = 1e30, save = 1e30;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      small = std::min(small, Milliseconds([] {
                         CKelStbManager manager(nullptr);
                         BuildGrid(manager, 20000);
                       }));
      large = std::min(large, Milliseconds([] {
                         CKelStbManager manager(nullptr);
                         BuildGrid(manager, 200000);
                       }));
      bare = std::min(bare, Milliseconds([&] {
                        xmlTextReaderPtr reader = xmlReaderForFile(path.c_str(), nullptr, XML_PARSE_NONET);
                        while (reader && xmlTextReaderRead(reader) == 1) {
                        }
                        xmlFreeTextReader(reader);
                      }));
      auto manager = std::make_unique<CKelStbManager>(nullptr);
      load = std::min(load, Milliseconds([&] { manager->Load(widePath.c_str()); }));
      save = std::min(save, Milliseconds([&] { manager->Save(savePath.c_str()); }));
    }
  }
  std::remove((path + ".ratio").c_str());
  state.counters["find_then_add_200k_x_20k"] = large / small;
  state.counters["load_x_bare"] = load / bare;
  state.counters["save_x_bare"] = save / bare;
  state.counters["bare_ms"] = bare;
  state.counters["load_ms"] = load;
  state.counters["save_ms"] = save;
}

BENCHMARK(BM_FindThenAdd)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReaderPass)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1)->Unit(benchmark::kMillisecond);

// Removes the model files when the program ends.
struct FileCleanup {
  ~FileCleanup()
  {
    std::remove(FilePath(20000).c_str());
    std::remove(FilePath(200000).c_str());
  }
} g_fileCleanup;

}  // namespace

BENCHMARK_MAIN();
