// Spatial hash of the nodes of one list: cubes of a fixed size per axis, so that a search within a tolerance
// no larger than the cell size looks at a few cells instead of every node.
#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CKelStbNode;

class CKelStbNodeCells {
 public:
  // One node as it was entered: the coordinates it was hashed by, its id and the node (not owned).
  struct Entry {
    double x;
    double y;
    double z;
    int id;
    CKelStbNode* node;
  };

  // A box spanning more cells than this is not searched cell by cell (Search answers false).
  static constexpr double kMaxCellsPerSearch = 64.0;

  // Cell sizes must be positive and finite; IsBuilt is false until Reset gives them.
  void Reset(double cellX, double cellY, double cellZ);
  void Clear();
  bool IsBuilt() const { return m_cell[0] > 0.0; }
  double GetCellSize(int axis) const { return m_cell[axis]; }

  // Enters a node by the given coordinates. A node with a NaN coordinate is not entered: it never matches.
  void Insert(const Entry& entry);
  // Removes the node entered by these coordinates; false when it is not there.
  bool Remove(CKelStbNode* node, double x, double y, double z);

  // The number of cells the box [lo, hi] covers (saturating); 0 when the box is empty or has a NaN bound.
  double CountCells(const double lo[3], const double hi[3]) const;

  // Among the entries whose hashed coordinates lie in cells of the box and for which match(node) holds, the one
  // with the smallest id goes to found (null when none). False when the index is not built or the box covers
  // more than kMaxCellsPerSearch cells; the caller must search otherwise then.
  template <class Match>
  bool Search(const double lo[3], const double hi[3], Match match, CKelStbNode*& found) const;

 private:
  struct Key {
    std::int64_t x;
    std::int64_t y;
    std::int64_t z;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const
    {
      std::uint64_t h = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ULL;
      h ^= static_cast<std::uint64_t>(key.y) * 0xC2B2AE3D27D4EB4FULL + (h << 6) + (h >> 2);
      h ^= static_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9ULL + (h << 6) + (h >> 2);
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
  };

  // Cell index of a value along one axis. Division and floor are monotonic, so a value within [lo, hi]
  // always falls in a cell between those of lo and hi; far values are clamped to the edge cells.
  std::int64_t CellIndex(double value, int axis) const
  {
    constexpr double kEdge = 4.0e18;
    const double scaled = std::floor(value / m_cell[axis]);
    if (scaled <= -kEdge)
      return static_cast<std::int64_t>(-kEdge);
    if (scaled >= kEdge)
      return static_cast<std::int64_t>(kEdge);
    return static_cast<std::int64_t>(scaled);
  }

  double m_cell[3] = {0.0, 0.0, 0.0};
  std::unordered_map<Key, std::vector<Entry>, KeyHash> m_cells;
};

template <class Match>
bool CKelStbNodeCells::Search(const double lo[3], const double hi[3], Match match, CKelStbNode*& found) const
{
  found = nullptr;
  if (!IsBuilt())
    return false;
  const double count = CountCells(lo, hi);
  if (count == 0.0)
    return true;
  if (count > kMaxCellsPerSearch)
    return false;
  const std::int64_t x0 = CellIndex(lo[0], 0), x1 = CellIndex(hi[0], 0);
  const std::int64_t y0 = CellIndex(lo[1], 1), y1 = CellIndex(hi[1], 1);
  const std::int64_t z0 = CellIndex(lo[2], 2), z1 = CellIndex(hi[2], 2);
  int bestId = 0;
  for (std::int64_t x = x0; x <= x1; ++x) {
    for (std::int64_t y = y0; y <= y1; ++y) {
      for (std::int64_t z = z0; z <= z1; ++z) {
        const auto cell = m_cells.find(Key{x, y, z});
        if (cell == m_cells.end())
          continue;
        for (const Entry& entry : cell->second) {
          if (found && entry.id >= bestId)
            continue;
          if (!match(entry.node))
            continue;
          found = entry.node;
          bestId = entry.id;
        }
      }
    }
  }
  return true;
}
