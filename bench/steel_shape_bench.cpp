// Finding steel shapes by name and by dimensions in a large shape library, and building it by find-or-create.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbManager.h"
#include "sections_steel/KelStbSecSteel.h"

namespace {

// The dimensions of rolled H number index: every index below 50,000 gives another pair of A and B.
void ShapeDims(long index, double dims[5])
{
  dims[0] = 100.0 + static_cast<double>(index % 500);
  dims[1] = 50.0 + static_cast<double>((index / 500) % 100) * 2.5;
  dims[2] = 8.0;
  dims[3] = 13.0;
  dims[4] = 16.0;
}

// Builds the library as a converting host does: find the shape by its dimensions, created when missing.
std::vector<std::wstring> BuildLibrary(CKelStbSecSteel& library, long count)
{
  std::vector<std::wstring> names;
  names.reserve(static_cast<size_t>(count));
  double dims[5];
  for (long i = 0; i < count; ++i) {
    ShapeDims(i, dims);
    names.push_back(library.FindSecSteelName(SEC_ROLL_H, L"H", dims, INT_MIN));
  }
  return names;
}

long FindAllByName(const CKelStbSecSteel& library, const std::vector<std::wstring>& names)
{
  long found = 0;
  for (const std::wstring& name : names)
    found += library.FindSecSteel(name.c_str()) != nullptr;
  return found;
}

long FindAllByDims(CKelStbSecSteel& library, long count)
{
  long length = 0;
  double dims[5];
  for (long i = 0; i < count; ++i) {
    ShapeDims(i, dims);
    length += static_cast<long>(library.FindSecSteelName(SEC_ROLL_H, L"h", dims, INT_MIN).size());
  }
  return length;
}

void BM_BuildByFindOrCreate(benchmark::State& state)
{
  const long count = state.range(0);
  CKelStbManager manager(nullptr);
  for (auto _ : state) {
    auto library = std::make_unique<CKelStbSecSteel>(&manager);
    benchmark::DoNotOptimize(BuildLibrary(*library, count));
    state.PauseTiming();
    library.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_FindByName(benchmark::State& state)
{
  const long count = state.range(0);
  CKelStbManager manager(nullptr);
  CKelStbSecSteel library(&manager);
  const std::vector<std::wstring> names = BuildLibrary(library, count);
  for (auto _ : state)
    benchmark::DoNotOptimize(FindAllByName(library, names));
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_FindByDims(benchmark::State& state)
{
  const long count = state.range(0);
  CKelStbManager manager(nullptr);
  CKelStbSecSteel library(&manager);
  BuildLibrary(library, count);
  for (auto _ : state)
    benchmark::DoNotOptimize(FindAllByDims(library, count));
  state.SetItemsProcessed(state.iterations() * count);
}

// The figures that must hold, measured side by side in one run so that the load of the machine affects both
// sides alike: the best of a few rounds of each. Each *_50k_x_5k (count finds in a library of count shapes,
// 50,000 against 5,000) must stay at most 15 (close to linear growth: no find walks the lists);
// find_by_name_50k_ms and find_by_dims_50k_ms well under 1000.
void Sink(long value) { benchmark::DoNotOptimize(value); }

double Milliseconds(const std::function<void()>& work)
{
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_Ratios(benchmark::State& state)
{
  constexpr long kSmall = 5000;
  constexpr long kLarge = 50000;
  constexpr int kRounds = 5;
  CKelStbManager manager(nullptr);
  CKelStbSecSteel small(&manager);
  CKelStbSecSteel large(&manager);
  const std::vector<std::wstring> smallNames = BuildLibrary(small, kSmall);
  const std::vector<std::wstring> largeNames = BuildLibrary(large, kLarge);
  double nameSmall = 1e30, nameLarge = 1e30, dimsSmall = 1e30, dimsLarge = 1e30, buildSmall = 1e30,
         buildLarge = 1e30;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      nameSmall = std::min(nameSmall, Milliseconds([&] { Sink(FindAllByName(small, smallNames)); }));
      nameLarge = std::min(nameLarge, Milliseconds([&] { Sink(FindAllByName(large, largeNames)); }));
      dimsSmall = std::min(dimsSmall, Milliseconds([&] { Sink(FindAllByDims(small, kSmall)); }));
      dimsLarge = std::min(dimsLarge, Milliseconds([&] { Sink(FindAllByDims(large, kLarge)); }));
      buildSmall = std::min(buildSmall, Milliseconds([&] {
                              CKelStbSecSteel library(&manager);
                              BuildLibrary(library, kSmall);
                            }));
      buildLarge = std::min(buildLarge, Milliseconds([&] {
                              CKelStbSecSteel library(&manager);
                              BuildLibrary(library, kLarge);
                            }));
    }
  }
  state.counters["find_by_name_50k_x_5k"] = nameLarge / nameSmall;
  state.counters["find_by_dims_50k_x_5k"] = dimsLarge / dimsSmall;
  state.counters["build_50k_x_5k"] = buildLarge / buildSmall;
  state.counters["find_by_name_50k_ms"] = nameLarge;
  state.counters["find_by_dims_50k_ms"] = dimsLarge;
  state.counters["build_50k_ms"] = buildLarge;
}

BENCHMARK(BM_BuildByFindOrCreate)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindByName)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindByDims)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
