// Looking up sections by id and finding them by name in catalogues of 2,000 and 20,000 sections of each kind.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbManager.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "sections_concrete/KelStbSections.h"

namespace {

// The eleven section elements, in the catalogue's order; the sections of kind k have the ids k * count + 1
// to (k + 1) * count and the names <prefix><index>.
const char* const kKinds[] = {"StbSecColumn_RC", "StbSecColumn_S",      "StbSecColumn_CFT", "StbSecColumn_SRC",
                              "StbSecBeam_RC",   "StbSecBeam_S",        "StbSecBeam_SRC",   "StbSecBrace_S",
                              "StbSecFoundation_RC", "StbSecPile_RC", "StbSecPile_S"};
constexpr long kKindCount = 11;

std::string Document(long count) {
  std::string sections;
  for (long kind = 0; kind < kKindCount; ++kind)
    for (long i = 0; i < count; ++i)
      sections.append("<").append(kKinds[kind]).append(" id=\"").append(std::to_string(kind * count + i + 1))
          .append("\" name=\"N").append(std::to_string(i)).append("\"/>");
  return "<ST_BRIDGE version=\"2.0\"><StbModel><StbSections>" + sections + "</StbSections></StbModel></ST_BRIDGE>";
}

// One loaded model per size, shared by the benchmarks.
CKelStbManager& Model(long count) {
  static std::map<long, std::unique_ptr<CKelStbManager>> models;
  std::unique_ptr<CKelStbManager>& model = models[count];
  if (!model) {
    model = std::make_unique<CKelStbManager>();
    const std::string document = Document(count);
    model->LoadMemory(document.data(), document.size());
  }
  return *model;
}

CKelStbSections& SectionsOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetSections(); }

// Ids spread evenly over the whole catalogue, in a scattered order (a stride prime to their number).
std::vector<int> ScatteredIds(long count, long wanted) {
  const long total = kKindCount * count;
  std::vector<int> spread;
  for (long i = 0; i < wanted; ++i) spread.push_back(static_cast<int>(i * total / wanted + 1));
  std::vector<int> ids;
  ids.reserve(spread.size());
  for (long i = 0, at = 0; i < wanted; ++i, at = (at + 7919) % wanted) ids.push_back(spread[at]);
  return ids;
}

// Looks the id up in the list of its own kind.
const void* LookUp(const CKelStbSections& sections, int id, long count) {
  switch ((id - 1) / count) {
    case 0: return sections.GetSecColumnRC(id);
    case 1: return sections.GetSecColumnS(id);
    case 2: return sections.GetSecColumnCFT(id);
    case 3: return sections.GetSecColumnSRC(id);
    case 4: return sections.GetSecBeamRC(id);
    case 5: return sections.GetSecBeamS(id);
    case 6: return sections.GetSecBeamSRC(id);
    case 7: return sections.GetSecBraceS(id);
    case 8: return sections.GetSecFoundationRC(id);
    case 9: return sections.GetSecPileRC(id);
    default: return sections.GetSecPileS(id);
  }
}

// The same number of lookups in either catalogue: 4,096 ids spread over it, so that the cost per lookup is the
// index's own and not the scan of a list.
void BM_LookupById(benchmark::State& state) {
  const long count = state.range(0);
  const CKelStbSections& sections = SectionsOf(Model(count));
  const std::vector<int> ids = ScatteredIds(count, 4096);
  for (auto _ : state)
    for (int id : ids) benchmark::DoNotOptimize(LookUp(sections, id, count));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(ids.size()));
}

// Every id of the catalogue once, in a scattered order: the larger catalogue no longer fits the caches, so
// this shows the memory's cost beside the index's.
void BM_LookupEveryId(benchmark::State& state) {
  const long count = state.range(0);
  const CKelStbSections& sections = SectionsOf(Model(count));
  const std::vector<int> ids = ScatteredIds(count, kKindCount * count);
  for (auto _ : state)
    for (int id : ids) benchmark::DoNotOptimize(LookUp(sections, id, count));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(ids.size()));
}

// The searches the hosts call, each by one of 512 names spread over the catalogue (the same number of finds in
// either size).
void BM_FindByName(benchmark::State& state) {
  const long count = state.range(0);
  CKelStbManager& manager = Model(count);
  std::vector<std::wstring> names;
  for (long i = 0; i < 512; ++i) names.push_back(L"N" + std::to_wstring((i * 7919) % 512 * count / 512));
  for (auto _ : state)
    for (const std::wstring& name : names) {
      const wchar_t* text = name.c_str();
      benchmark::DoNotOptimize(manager.FindSecColumnS(text, nullptr, nullptr, INT_MIN, nullptr, nullptr, false, false));
      benchmark::DoNotOptimize(manager.FindSecBeamS(text, nullptr, nullptr, INT_MIN));
      benchmark::DoNotOptimize(manager.FindSecBraceS(text, nullptr, nullptr));
      benchmark::DoNotOptimize(manager.FindSecColumnRC(text, L"", L"", nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, DBL_MIN,
                                                       DBL_MIN, DBL_MIN, DBL_MIN, nullptr, DBL_MIN, DBL_MIN, DBL_MIN,
                                                       DBL_MIN, DBL_MIN));
      benchmark::DoNotOptimize(manager.FindSecFoundationRC(text, nullptr, nullptr, nullptr, nullptr));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(names.size()) * 5);
}

// A free name for a base that many sections share as a prefix ("N1", "N10", "N100", ...).
void BM_UniqueName(benchmark::State& state) {
  CKelStbManager& manager = Model(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(manager.GetUniqueSecColumnSName(L"N19"));
}

BENCHMARK(BM_LookupById)->Arg(2000)->Arg(20000);
BENCHMARK(BM_LookupEveryId)->Arg(2000)->Arg(20000);
BENCHMARK(BM_FindByName)->Arg(2000)->Arg(20000);
BENCHMARK(BM_UniqueName)->Arg(2000)->Arg(20000);

}  // namespace

BENCHMARK_MAIN();
