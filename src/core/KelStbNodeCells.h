// Spatial hash of the nodes of one list: cubes of a fixed size per axis, so that a search within a tolerance
// no larger than the cell size looks at a few cells instead of every node.
#pragma once

#include <cmath>
#include <cstdint>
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

  // Empties the index and gives it positive cell sizes (a size that is not positive and finite is taken as
  // 1.0); IsBuilt is false until the first Reset.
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
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  struct Key {
    std::int64_t x;
    std::int64_t y;
    std::int64_t z;
    bool operator==(const Key&) const = default;
  };
  // One cell of the open-addressing table: its key and the first of its entries (kNone for an unused bucket
  // or a cell whose entries were all removed; such a cell keeps its bucket until the next Reset).
  struct Bucket {
    Key key;
    std::uint32_t head = kNone;
    bool used = false;
  };
  // One entry of a cell's chain, or a free slot.
  struct Slot {
    Entry entry;
    std::uint32_t next;
  };

  static std::uint64_t HashOf(const Key& key)
  {
    std::uint64_t h = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(key.y) * 0xC2B2AE3D27D4EB4FULL + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9ULL + (h << 6) + (h >> 2);
    return h ^ (h >> 29);
  }

  // Cell index of a value along one axis. Division and floor are monotonic, so a value within [lo, hi]
  // always falls in a cell between those of lo and hi; far values are clamped to the edge cells.
  std::int64_t CellIndex(double value, int axis) const
  {
    constexpr double kEdge = 4.0e18;
    const double scaled = std::floor(value / m_cell[axis]);
    if (!(scaled > -kEdge))
      return static_cast<std::int64_t>(-kEdge);
    if (scaled >= kEdge)
      return static_cast<std::int64_t>(kEdge);
    return static_cast<std::int64_t>(scaled);
  }
  Key KeyOf(double x, double y, double z) const { return {CellIndex(x, 0), CellIndex(y, 1), CellIndex(z, 2)}; }

  // The bucket of the key, or null when the cell was never used.
  const Bucket* FindBucket(const Key& key) const;
  // The bucket of the key, taken when the cell is new.
  Bucket& TakeBucket(const Key& key);
  void Grow();

  double m_cell[3] = {0.0, 0.0, 0.0};
  std::vector<Bucket> m_buckets;  // a power of two in size, at most half used
  std::size_t m_usedBuckets = 0;
  std::vector<Slot> m_slots;
  std::uint32_t m_freeSlot = kNone;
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
        const Bucket* bucket = FindBucket(Key{x, y, z});
        if (!bucket)
          continue;
        for (std::uint32_t i = bucket->head; i != kNone; i = m_slots[i].next) {
          const Entry& entry = m_slots[i].entry;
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
