// CKelStbNodes: the nodes of the model, their searches and their clean-up.
#include "core/KelStbNodes.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "core/KelPrintf.h"
#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"

const wchar_t* const CKelStbNodes::ElementName = L"StbNodes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbNodes";
constexpr const wchar_t* kGridKind = L"ON_GRID";
// Cell size of an index first built by a search that gives no usable tolerance (all 0 or infinite).
constexpr double kDefaultCell = 1.0;
// Cells are this many times the tolerance, so that most searches fall in one cell per axis. The factor is not
// a round number, so that the points of a grid of round spacing do not all lie on the borders of cells.
constexpr double kCellsPerTolerance = 16.18034;
}  // namespace

CKelStbNodes::CKelStbNodes(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbNodes::~CKelStbNodes() = default;

const wchar_t* CKelStbNodes::GetElementName() const { return ElementName; }

bool CKelStbNodes::Load(kel::XmlReader& reader) {
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    if (!IsSameName(name, CKelStbNode::ElementName)) return ChildResult::Unknown;
    auto node = std::make_unique<CKelStbNode>(m_pManager);
    if (!node->Load(r)) return ChildResult::Failed;
    // The list holds one node per id: a second node of an id is dropped, and said so, since it is data lost.
    const int id = node->GetId();
    if (!Insert(std::move(node)))
      m_pManager->LogPrintf(L"CKelStbNodes::Load 重複した節点ID[%d]のため読み飛ばし\n", id);
    return ChildResult::Loaded;
  });
}

bool CKelStbNodes::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  for (const auto& [id, node] : m_nodes)
    if (!node->Save(writer)) return false;
  return SaveEnd(writer, *this, kClassName);
}

bool CKelStbNodes::Insert(std::unique_ptr<CKelStbNode> node) {
  // Files and adds mostly come in ascending id: the end of the map is then the place, found without a search.
  const std::size_t before = m_nodes.size();
  const auto it = m_nodes.try_emplace(m_nodes.end(), node->GetId(), nullptr);
  if (m_nodes.size() == before) return false;
  it->second = std::move(node);
  it->second->m_pList = this;
  IndexNode(*it->second);
  return true;
}

bool CKelStbNodes::RekeyNode(CKelStbNode& node, int newId) {
  if (m_nodes.count(newId)) return false;
  auto handle = m_nodes.extract(node.m_id);
  assert(handle && handle.mapped().get() == &node && "a node of the list is filed under its own id");
  handle.key() = newId;
  m_nodes.insert(std::move(handle));
  return true;
}

void CKelStbNodes::IndexNode(CKelStbNode& node) {
  if (m_cells.IsBuilt()) m_cells.Insert({node.m_X, node.m_Y, node.m_Z, node.m_id, &node});
}

void CKelStbNodes::UnindexNode(CKelStbNode& node) {
  if (m_cells.IsBuilt()) m_cells.Remove(&node, node.m_X, node.m_Y, node.m_Z);
}

int CKelStbNodes::AddNode(double dX, double dY, double dZ, bool bAddRefCount, const wchar_t* szKind,
                          int nIdMember) {
  // One node per id: an id that a loaded node already holds is passed over, so no node is replaced or lost.
  int id = m_pManager->NextId();
  while (id >= 0 && m_nodes.count(id)) id = m_pManager->NextId();
  if (id < 0) return -1;
  auto node = std::make_unique<CKelStbNode>(m_pManager);
  node->Set(id, dX, dY, dZ, szKind, nIdMember);
  if (bAddRefCount) node->m_nRefCount = 1;
  Insert(std::move(node));
  return id;
}

int CKelStbNodes::AddNode(const double* xyz, bool bAddRefCount, const wchar_t* szKind, int nIdMember) {
  if (!xyz) return -1;
  return AddNode(xyz[0], xyz[1], xyz[2], bAddRefCount, szKind, nIdMember);
}

void CKelStbNodes::RebuildCells(double cellX, double cellY, double cellZ) {
  m_cells.Reset(cellX, cellY, cellZ);
  for (auto& [id, node] : m_nodes) IndexNode(*node);
}

template <class Match>
bool CKelStbNodes::SearchCells(const double lo[3], const double hi[3], const double tol[3], Match match,
                               CKelStbNode*& found) {
  if (!m_cells.IsBuilt()) {
    // The first search fixes the cell size from its largest usable tolerance, so that it and its like look at
    // no more than two cells per axis, and mostly one.
    double cell = 0.0;
    for (int axis = 0; axis < 3; ++axis)
      if (std::isfinite(tol[axis]) && tol[axis] > cell) cell = tol[axis];
    cell = cell > 0.0 ? cell * kCellsPerTolerance : kDefaultCell;
    RebuildCells(cell, cell, cell);
  }
  const double count = m_cells.CountCells(lo, hi);
  if (count > CKelStbNodeCells::kMaxCellsPerSearch) {
    // A box of as many cells as there are nodes is cheaper to answer by walking the map; otherwise the
    // cells grow (at least doubling, so that creeping tolerances rebuild rarely).
    if (count >= static_cast<double>(m_nodes.size())) return false;
    double cells[3];
    for (int axis = 0; axis < 3; ++axis) {
      cells[axis] = m_cells.GetCellSize(axis);
      if (std::isfinite(tol[axis]) && tol[axis] > cells[axis])
        cells[axis] = std::max(tol[axis] * kCellsPerTolerance, 2.0 * cells[axis]);
    }
    RebuildCells(cells[0], cells[1], cells[2]);
  }
  return m_cells.Search(lo, hi, match, found);
}

CKelStbNode* CKelStbNodes::FindNode(double dX, double dY, double dZ, double dAlwX, double dAlwY, double dAlwZ,
                                    const std::vector<std::wstring>* kinds, bool bAddRefCount) {
  if (m_nodes.empty()) return nullptr;
  const auto match = [&](const CKelStbNode* node) { return node->IsMatch(dX, dY, dZ, dAlwX, dAlwY, dAlwZ, kinds); };
  // The bounds are computed as IsMatch computes them, so that the cells visited hold every node it accepts.
  const double lo[3] = {dX - dAlwX, dY - dAlwY, dZ - dAlwZ};
  const double hi[3] = {dX + dAlwX, dY + dAlwY, dZ + dAlwZ};
  const double tol[3] = {dAlwX, dAlwY, dAlwZ};
  CKelStbNode* found = nullptr;
  if (!SearchCells(lo, hi, tol, match, found)) {
    for (const auto& [id, node] : m_nodes) {
      if (match(node.get())) {
        found = node.get();
        break;
      }
    }
  }
  if (found && bAddRefCount) found->AddRefCount();
  return found;
}

CKelStbNode* CKelStbNodes::FindNode(double dX, double dY, double dZ, bool bAddRefCount, double dAlw) {
  return FindNode(dX, dY, dZ, dAlw, dAlw, dAlw, nullptr, bAddRefCount);
}

CKelStbNode* CKelStbNodes::FindNode(const double* xyz, bool bAddRefCount, double dAlw) {
  if (!xyz) return nullptr;
  return FindNode(xyz[0], xyz[1], xyz[2], bAddRefCount, dAlw);
}

CKelStbNode* CKelStbNodes::GetNode(int id) const {
  const auto it = m_nodes.find(id);
  return it == m_nodes.end() ? nullptr : it->second.get();
}

std::vector<CKelStbNode*> CKelStbNodes::GetNodesOfKind(const wchar_t* kind) const {
  std::vector<CKelStbNode*> nodes;
  for (const auto& [id, node] : m_nodes)
    if (!kind || IsSameName(node->GetKind(), kind)) nodes.push_back(node.get());
  return nodes;
}

bool CKelStbNodes::SetNode(int id, const wchar_t* kind, int idMember) {
  CKelStbNode* node = GetNode(id);
  if (!node) return false;
  return node->SetKindMember(kind, idMember);
}

int CKelStbNodes::RemoveUnReference(std::vector<int>& ids) { return RemoveUnReference(ids, {}); }

int CKelStbNodes::RemoveUnReference(std::vector<int>& ids, const std::set<int>& keep) {
  ids.clear();
  for (auto it = m_nodes.begin(); it != m_nodes.end();) {
    CKelStbNode& node = *it->second;
    if (node.GetKind() != kGridKind || node.GetRefCount() != 0 || keep.count(it->first)) {
      ++it;
      continue;
    }
    ids.push_back(it->first);
    UnindexNode(node);
    it = m_nodes.erase(it);
  }
  return static_cast<int>(ids.size());
}

void CKelStbNodes::PrintNodes() const {
  int number = 0;
  for (const auto& [id, node] : m_nodes) {
    KelDebugPrintf(L"==== [%d] ====\n", number++);
    node->PrintNode();
  }
}

void CKelStbNodes::Dump(std::FILE* file) const {
  for (const auto& [id, node] : m_nodes) node->Dump(file);
}
