// CKelStbSecSteel: the steel shape library, with lookups by name and by dimensions that keep the first-match
// order of a walk through the lists without walking them.
#include "sections_steel/KelStbSecSteel.h"

#include <algorithm>
#include <cmath>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"
#include "core/KelStbElementSpelling.h"
#include "core/KelStbXml.h"
#include "sections_steel/KelStbSecBuildBox.h"
#include "sections_steel/KelStbSecBuildH.h"
#include "sections_steel/KelStbSecPipe.h"
#include "sections_steel/KelStbSecRollBar.h"
#include "sections_steel/KelStbSecRollBox.h"
#include "sections_steel/KelStbSecRollC.h"
#include "sections_steel/KelStbSecRollFB.h"
#include "sections_steel/KelStbSecRollH.h"
#include "sections_steel/KelStbSecRollL.h"
#include "sections_steel/KelStbSecRollLightC.h"
#include "sections_steel/KelStbSecRollLipC.h"
#include "sections_steel/KelStbSecRollT.h"

// Keeps the shapes in one list per kind and answers lookups from hash tables: by name across the
// kinds, by type and dimensions within one kind. Append is the one way in for loaded, added and
// generated shapes; it fixes the list position that decides which match comes first, then enters
// the shape in the tables. The keys come from a shape's current values, so LeaveIndex has to run
// before a change and EnterIndex after it. A hash hit is only a candidate, confirmed by IsSameName
// or IsSame.
const wchar_t* const CKelStbSecSteel::ElementName = L"StbSecSteel";

namespace {

constexpr const wchar_t* kClassName = L"CKelStbSecSteel";

// The child element of each kind, in kind order.
const wchar_t* const kChildNames[MAX_SEC_STEEL] = {
    CKelStbSecRollH::ElementName,   CKelStbSecBuildH::ElementName, CKelStbSecRollBox::ElementName,
    CKelStbSecBuildBox::ElementName, CKelStbSecPipe::ElementName,  CKelStbSecRollT::ElementName,
    CKelStbSecRollC::ElementName,   CKelStbSecRollL::ElementName,  CKelStbSecRollLipC::ElementName,
    CKelStbSecRollFB::ElementName,  CKelStbSecRollBar::ElementName, CKelStbSecRollLightC::ElementName,
};

// The 2.0.2 schema's name of the kinds it spells apart, read beside the child names above.
const wchar_t* const kStandardChildNames[MAX_SEC_STEEL] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    CKelStbSecRollLipC::StandardName20, CKelStbSecRollFB::StandardName20, CKelStbSecRollBar::StandardName20, nullptr,
};

// Cells are one unit wide and shifted off the whole and half values that dimensions mostly take, so that a
// query of such a value mostly touches one cell in each dimension. Values of this size or more, and NaN,
// are kept out of the cells.
constexpr double kCellShift = 0.37;
// Below this bound the floored value fits a 64-bit integer and neighbouring doubles are at most
// 0.125 apart, so the shift still has an effect.
constexpr double kCellLimit = 1e15;

bool Cell(double value, std::int64_t& cell) {
  // The negated comparison also turns NaN away. For the values that pass, 200.0 and 200.5 share
  // cell 200 (200.37 and 200.87 floored), while 200.7 falls in cell 201.
  if (!(std::fabs(value) < kCellLimit)) return false;
  cell = static_cast<std::int64_t>(std::floor(value + kCellShift));
  return true;
}

// Hashes of texts fold ASCII letters to lower case, as names and types are compared ignoring case.
constexpr std::uint64_t kHashSeed = 1469598103934665603ull;
constexpr std::uint64_t kHashPrime = 1099511628211ull;

// The result depends on the order of the values, so dimensions 100, 200 and 200, 100 get different
// keys. The unsigned product wraps, which is well defined.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) { return (hash ^ value) * kHashPrime; }

std::uint64_t FoldedHash(const wchar_t* text, std::uint64_t hash = kHashSeed) {
  // Null hashes like an empty text, in line with the comparisons, which read a null name or type
  // as empty.
  if (!text) return hash;
  for (; *text; ++text) {
    const wchar_t c = (*text >= L'A' && *text <= L'Z') ? static_cast<wchar_t>(*text - L'A' + L'a') : *text;
    hash = Mix(hash, static_cast<std::uint64_t>(c));
  }
  return hash;
}

std::uint64_t NameKey(const std::wstring& name) { return FoldedHash(name.c_str()); }

// The key of one cell: the type (kinds with one) and the cell of each dimension.
std::uint64_t CellKey(int kind, const wchar_t* type, std::span<const std::int64_t> cells) {
  // The side is left out on purpose: a query with INT_MIN as its side accepts every side, so it
  // could not name one key. IsSame checks the side afterwards. For kinds without a type the given
  // text has no influence, just as in IsSame.
  std::uint64_t hash = SecSteelHasType(kind) ? FoldedHash(type) : kHashSeed;
  for (std::int64_t cell : cells) hash = Mix(hash, static_cast<std::uint64_t>(cell));
  return hash;
}

void InsertSorted(std::vector<std::uint32_t>& values, std::uint32_t value) {
  // Ascending positions let a search from the front stop at its first match.
  values.insert(std::lower_bound(values.begin(), values.end(), value), value);
}

void EraseSorted(std::vector<std::uint32_t>& values, std::uint32_t value) {
  const auto at = std::lower_bound(values.begin(), values.end(), value);
  // lower_bound gives the first value not below the one sought, so equality has to be tested
  // before erasing; an absent value changes nothing.
  if (at != values.end() && *at == value) values.erase(at);
}

}  // namespace

CKelStbSecSteel::CKelStbSecSteel(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbSecSteel::~CKelStbSecSteel() {
  // The explicit resets fix the order of deletion; left to itself the array would destroy its
  // lists from last to first. The lookup tables still hold the raw pointers meanwhile, so no
  // lookup may run from here on.
  for (KelStbSecSteelList& list : m_lists)
    for (std::unique_ptr<CKelStbSecAbstract>& shape : list) shape.reset();
}

const wchar_t* CKelStbSecSteel::GetElementName() const { return ElementName; }

// Load and FindSecSteelName use the result without a null test, which holds because they pass only
// kinds from 0 to MAX_SEC_STEEL - 1. The caller owns the shape until it goes to Append.
std::unique_ptr<CKelStbSecAbstract> CKelStbSecSteel::MakeShape(int kind) const {
  switch (kind) {
    case SEC_ROLL_H: return std::make_unique<CKelStbSecRollH>(m_pManager);
    case SEC_BUILD_H: return std::make_unique<CKelStbSecBuildH>(m_pManager);
    case SEC_ROLL_BOX: return std::make_unique<CKelStbSecRollBox>(m_pManager);
    case SEC_BUILD_BOX: return std::make_unique<CKelStbSecBuildBox>(m_pManager);
    case SEC_PIPE: return std::make_unique<CKelStbSecPipe>(m_pManager);
    case SEC_ROLL_T: return std::make_unique<CKelStbSecRollT>(m_pManager);
    case SEC_ROLL_C: return std::make_unique<CKelStbSecRollC>(m_pManager);
    case SEC_ROLL_L: return std::make_unique<CKelStbSecRollL>(m_pManager);
    case SEC_ROLL_LIP_C: return std::make_unique<CKelStbSecRollLipC>(m_pManager);
    case SEC_ROLL_FB: return std::make_unique<CKelStbSecRollFB>(m_pManager);
    case SEC_ROLL_BAR: return std::make_unique<CKelStbSecRollBar>(m_pManager);
    case SEC_ROLL_LIGHT_C: return std::make_unique<CKelStbSecRollLightC>(m_pManager);
    default: return nullptr;
  }
}

bool CKelStbSecSteel::Load(kel::XmlReader& reader) {
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    for (int kind = 0; kind < MAX_SEC_STEEL; ++kind) {
      // Both name tables are indexed by kind and must stay in the order of the enum; an element
      // would otherwise be read as a shape of another kind.
      if (!KelStbElementSpelling::Matches(name, kChildNames[kind], kStandardChildNames[kind])) continue;
      std::unique_ptr<CKelStbSecAbstract> shape = MakeShape(kind);
      // The shape is read in full before Append, so its keys are computed from the final values.
      // On failure the unique_ptr deletes it and neither the lists nor the lookups have seen it.
      if (!shape->Load(r)) return ChildResult::Failed;
      Append(std::move(shape));
      return ChildResult::Loaded;
    }
    return ChildResult::Unknown;
  });
}

bool CKelStbSecSteel::Save(kel::XmlWriter& writer) {
  // A failure here or in a list returns at once, without reaching SaveEnd.
  if (!SaveStart(writer, *this, kClassName)) return false;
  for (const KelStbSecSteelList& list : m_lists)
    if (!SaveList(writer, list)) return false;
  return SaveEnd(writer, *this, kClassName);
}

CKelStbSecAbstract* CKelStbSecSteel::Append(std::unique_ptr<CKelStbSecAbstract> shape) {
  KelStbSecSteelList& list = m_lists[shape->GetShapeKind()];
  // Lets later edits of the shape find the library whose lookups they must leave and re-enter.
  shape->m_pLibrary = this;
  // The size before the push is the index the shape will have: 0 for the first, 2 for the third.
  // FindMatch returns this number as a list index, so removing or reordering entries would call
  // for renumbering the shapes and rebuilding m_uncelled.
  shape->m_nListPos = static_cast<std::uint32_t>(list.size());
  list.push_back(std::move(shape));
  // The shape is reached through the list because the parameter is empty after the move. The
  // tables keep the address of the shape itself, which stays the same when the vector reallocates.
  EnterIndex(*list.back());
  return list.back().get();
}

std::uint64_t CKelStbSecSteel::OrderOf(const CKelStbSecAbstract& shape) {
  // The kind fills the upper 32 bits, so position 0 of kind 1 gives 4294967296 and sorts after
  // every position of kind 0.
  return (static_cast<std::uint64_t>(shape.GetShapeKind()) << 32) | shape.m_nListPos;
}

bool CKelStbSecSteel::CellKeyOf(const CKelStbSecAbstract& shape, std::uint64_t& key) {
  const int kind = shape.GetShapeKind();
  std::wstring type;
  // Six places are enough for the longest sets, such as A, B, t1, t2, r1 and r2 of
  // CKelStbSecRollC. A kind with more dimensions needs larger arrays here and in FindMatch.
  std::array<double, 6> dims{};
  int side = INT_MIN;
  shape.GetDims(type, std::span<double>(dims), side);
  std::array<std::int64_t, 6> cells{};
  // This count has to agree with the number of dimensions in the kind's traits, since GetDims
  // fills the array by the traits and the key is built by the count.
  const int count = SecSteelDimCount(kind);
  for (int i = 0; i < count; ++i)
    if (!Cell(dims[i], cells[i])) return false;
  key = CellKey(kind, type.c_str(), std::span<const std::int64_t>(cells.data(), count));
  return true;
}

void CKelStbSecSteel::EnterIndex(CKelStbSecAbstract& shape) {
  m_byName.Insert(NameKey(shape.GetName()), &shape);
  const int kind = shape.GetShapeKind();
  std::uint64_t key = 0;
  // A shape is either in its kind's cell table or in the uncelled list, never in both; one
  // dimension without a cell is enough for the list.
  if (CellKeyOf(shape, key)) m_byCell[kind].Insert(key, &shape);
  else InsertSorted(m_uncelled[kind], shape.m_nListPos);
}

void CKelStbSecSteel::LeaveIndex(CKelStbSecAbstract& shape) {
  // Runs while the shape still has the values it was entered with. After a change the key would
  // differ, Erase would find nothing and the old entry would stay behind.
  m_byName.Erase(NameKey(shape.GetName()), &shape);
  const int kind = shape.GetShapeKind();
  std::uint64_t key = 0;
  // CellKeyOf gives the same answer as on entry as long as the values are unchanged, so the
  // removal takes the same branch as the insertion.
  if (CellKeyOf(shape, key)) m_byCell[kind].Erase(key, &shape);
  else EraseSorted(m_uncelled[kind], shape.m_nListPos);
}

CKelStbSecAbstract* CKelStbSecSteel::FindSecSteel(const wchar_t* szName) const {
  const wchar_t* name = szName ? szName : L"";
  CKelStbSecAbstract* first = nullptr;
  std::uint64_t firstOrder = 0;
  // The table visits its hits in no useful order, so the lowest OrderOf is kept. With equal names,
  // a CKelStbSecRollH at position 5 wins over a CKelStbSecBuildH at position 0.
  m_byName.ForEach(FoldedHash(name), [&](CKelStbSecAbstract* shape) {
    // Different names can share a hash, so the texts themselves decide.
    if (!IsSameName(shape->GetName(), name)) return;
    const std::uint64_t order = OrderOf(*shape);
    if (first && order >= firstOrder) return;
    first = shape;
    firstOrder = order;
  });
  return first;
}

// Expects a valid kind and at least as many values as it has dimensions; FindSecSteelName checks
// both before the call.
long CKelStbSecSteel::FindMatch(int kind, const wchar_t* szType, std::span<const double> dims, int nSide) const {
  const KelStbSecSteelList& list = m_lists[kind];
  const int count = SecSteelDimCount(kind);
  // The cells each given value can match in: a stored value s matches g only when g - tolerance <= s <=
  // g + tolerance, and the cells keep the order of the values.
  std::array<std::int64_t, 6> low{};
  std::array<std::int64_t, 6> high{};
  bool cellable = true;
  // Mostly both ends fall in one cell. A given 200.63 lies on a cell edge (200.63 + 0.37 = 201),
  // so with a tolerance well below one its ends fall in cells 200 and 201 and both must be probed.
  for (int i = 0; i < count && cellable; ++i)
    cellable = Cell(dims[i] - STB_SHAPE_DIM_TOLERANCE, low[i]) && Cell(dims[i] + STB_SHAPE_DIM_TOLERANCE, high[i]);
  // A value at the limit or within the tolerance of it can match shapes both inside and outside
  // the cells, so the list is walked from the front and the first hit is the answer.
  if (!cellable) {
    for (std::size_t pos = 0; pos < list.size(); ++pos)
      if (list[pos]->IsSame(szType, dims, nSide)) return static_cast<long>(pos);
    return -1;
  }
  long best = -1;
  for (std::uint32_t pos : m_uncelled[kind]) {
    if (list[pos]->IsSame(szType, dims, nSide)) {
      best = static_cast<long>(pos);
      break;
    }
  }
  // The position is compared first because it is cheaper than IsSame and a later shape could not
  // win anyway. best therefore only goes down, whatever order the shapes arrive in.
  const auto consider = [&](CKelStbSecAbstract* shape) {
    if (best >= 0 && shape->m_nListPos >= static_cast<std::uint32_t>(best)) return;
    if (shape->IsSame(szType, dims, nSide)) best = static_cast<long>(shape->m_nListPos);
  };
  // Every combination of the cells from low to high in each dimension.
  std::array<std::int64_t, 6> cells = low;
  // Counts like an odometer with the first dimension turning fastest. With low (200, 100) and high
  // (201, 101) it probes (200, 100), (201, 100), (200, 101) and (201, 101). Two cells in each of
  // six dimensions make 64 probes.
  for (;;) {
    m_byCell[kind].ForEach(CellKey(kind, szType, std::span<const std::int64_t>(cells.data(), count)), consider);
    int i = 0;
    // Dimensions already at their high cell go back to low and carry into the next one; a
    // dimension with a single cell always carries. When the carry passes the last dimension, all
    // combinations have been probed.
    while (i < count && cells[i] == high[i]) {
      cells[i] = low[i];
      ++i;
    }
    if (i == count) break;
    ++cells[i];
  }
  return best;
}

std::wstring CKelStbSecSteel::FindSecSteelName(int kind, const wchar_t* szType, std::span<const double> dims,
                                               int nSide) {
  // Comes first because the kind indexes the lists and tables from here on.
  if (kind < 0 || kind >= MAX_SEC_STEEL) return std::wstring();
  const std::size_t count = static_cast<std::size_t>(SecSteelDimCount(kind));
  // FindMatch reads count values without a check of its own, and SetByDims would leave a new shape
  // unfilled if given fewer.
  if (dims.size() < count) {
    if (m_pManager)
      m_pManager->LogPrintf(L"CKelStbSecSteel::FindSecSteelName 寸法の数が不足[%d/%d]\n",
                            static_cast<int>(dims.size()), static_cast<int>(count));
    return std::wstring();
  }
  const long found = FindMatch(kind, szType, dims, nSide);
  // A loaded or added shape keeps the name it was given, so the text returned for a match need not
  // follow the kind's name pattern.
  if (found >= 0) return m_lists[kind][static_cast<std::size_t>(found)]->GetName();
  std::unique_ptr<CKelStbSecAbstract> shape = MakeShape(kind);
  // Filled before Append so that the shape is indexed under its generated name and its dimensions.
  // Too few values, the case SetByDims refuses, is already ruled out above.
  shape->SetByDims(szType, dims, nSide);
  return Append(std::move(shape))->GetName();
}

std::wstring CKelStbSecSteel::FindSecSteelName(int kind, const wchar_t* szType, const double* pDims, int nSide) {
  // Null becomes an empty span, which the span form answers for a valid kind with the log line and
  // an empty text.
  const std::size_t count = pDims ? static_cast<std::size_t>(SecSteelDimCount(kind)) : 0;
  return FindSecSteelName(kind, szType, std::span<const double>(pDims, count), nSide);
}

std::wstring CKelStbSecSteel::FindSecSteelName(int kind, const wchar_t* szType, std::initializer_list<double> dims,
                                               int nSide) {
  // The span only borrows the list's values; they live until the caller's full expression ends,
  // which covers this call.
  return FindSecSteelName(kind, szType, std::span<const double>(dims.begin(), dims.size()), nSide);
}

namespace {

// The shape's own rows (Dump is not virtual: the kind tells the class).
void DumpShape(const CKelStbSecAbstract& shape, std::FILE* file) {
  // Each cast relies on GetShapeKind returning the kind fixed in the shape's own class, so kind
  // and class must be paired here as in MakeShape.
  switch (shape.GetShapeKind()) {
    case SEC_ROLL_H: return static_cast<const CKelStbSecRollH&>(shape).Dump(file);
    case SEC_BUILD_H: return static_cast<const CKelStbSecBuildH&>(shape).Dump(file);
    case SEC_ROLL_BOX: return static_cast<const CKelStbSecRollBox&>(shape).Dump(file);
    case SEC_BUILD_BOX: return static_cast<const CKelStbSecBuildBox&>(shape).Dump(file);
    case SEC_PIPE: return static_cast<const CKelStbSecPipe&>(shape).Dump(file);
    case SEC_ROLL_T: return static_cast<const CKelStbSecRollT&>(shape).Dump(file);
    case SEC_ROLL_C: return static_cast<const CKelStbSecRollC&>(shape).Dump(file);
    case SEC_ROLL_L: return static_cast<const CKelStbSecRollL&>(shape).Dump(file);
    case SEC_ROLL_LIP_C: return static_cast<const CKelStbSecRollLipC&>(shape).Dump(file);
    case SEC_ROLL_FB: return static_cast<const CKelStbSecRollFB&>(shape).Dump(file);
    case SEC_ROLL_BAR: return static_cast<const CKelStbSecRollBar&>(shape).Dump(file);
    case SEC_ROLL_LIGHT_C: return static_cast<const CKelStbSecRollLightC&>(shape).Dump(file);
    // Naming the two remaining values instead of writing a default lets a compiler warn when a new
    // kind is not handled.
    case NONE_SEC:
    case MAX_SEC_STEEL: return;
  }
}

}  // namespace

// The argument types are deduced from the AddSec functions below and must suit the class's Set.
// Being defined here, the template can be used only in this .cpp.
template <class S, class... Args>
bool CKelStbSecSteel::AddShape(Args... args) {
  auto shape = std::make_unique<S>(m_pManager);
  // When Set refuses, the shape is deleted on return and the library is unchanged. Append comes
  // after it so that the keys are taken from the filled shape.
  if (!shape->Set(args...)) return false;
  Append(std::move(shape));
  return true;
}

bool CKelStbSecSteel::AddSecRollH(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1,
                                  double t2, double r) {
  return AddShape<CKelStbSecRollH>(szName, szType, A, B, t1, t2, r);
}

bool CKelStbSecSteel::AddSecBuildH(const wchar_t* szName, double A, double B, double t1, double t2) {
  return AddShape<CKelStbSecBuildH>(szName, A, B, t1, t2);
}

bool CKelStbSecSteel::AddSecRollBox(const wchar_t* szName, const wchar_t* szType, double A, double B, double t,
                                    double R) {
  return AddShape<CKelStbSecRollBox>(szName, szType, A, B, t, R);
}

bool CKelStbSecSteel::AddSecBuildBox(const wchar_t* szName, double A, double B, double t1, double t2) {
  return AddShape<CKelStbSecBuildBox>(szName, A, B, t1, t2);
}

bool CKelStbSecSteel::AddSecPipe(const wchar_t* szName, double D, double t) {
  return AddShape<CKelStbSecPipe>(szName, D, t);
}

bool CKelStbSecSteel::AddSecRollT(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1,
                                  double t2, double r) {
  return AddShape<CKelStbSecRollT>(szName, szType, A, B, t1, t2, r);
}

bool CKelStbSecSteel::AddSecRollC(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1,
                                  double t2, double r1, double r2, int nSide) {
  return AddShape<CKelStbSecRollC>(szName, szType, A, B, t1, t2, r1, r2, nSide);
}

bool CKelStbSecSteel::AddSecRollL(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1,
                                  double t2, double r1, double r2, int nSide) {
  return AddShape<CKelStbSecRollL>(szName, szType, A, B, t1, t2, r1, r2, nSide);
}

// The values must follow the order of the class's Set: they are all doubles, so a swapped pair
// would still compile and end up in the wrong dimensions.
bool CKelStbSecSteel::AddSecRollLipC(const wchar_t* szName, const wchar_t* szType, double H, double A, double C,
                                     double t, int nSide) {
  return AddShape<CKelStbSecRollLipC>(szName, szType, H, A, C, t, nSide);
}

bool CKelStbSecSteel::AddSecRollFB(const wchar_t* szName, double B, double t) {
  return AddShape<CKelStbSecRollFB>(szName, B, t);
}

bool CKelStbSecSteel::AddSecRollBar(const wchar_t* szName, double R) {
  return AddShape<CKelStbSecRollBar>(szName, R);
}

bool CKelStbSecSteel::AddSecRollLightC(const wchar_t* szName, const wchar_t* szType, double H, double A, double B,
                                       double t, double r, int nSide) {
  return AddShape<CKelStbSecRollLightC>(szName, szType, H, A, B, t, r, nSide);
}

// Each shape brings its own header row because the columns differ from kind to kind.
void CKelStbSecSteel::Dump(std::FILE* file) const {
  for (const KelStbSecSteelList& list : m_lists)
    for (const std::unique_ptr<CKelStbSecAbstract>& shape : list) DumpShape(*shape, file);
}
