// Building, saving and loading a model of many grid nodes, beside a bare libxml2 reader pass over the same file.
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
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

BENCHMARK(BM_FindThenAdd)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReaderPass)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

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
