// Spatial hash of the nodes of one list.
#include "core/KelStbNodeCells.h"

namespace {
// Finds nodes near a point by hashing their coordinates to cells: an open-addressing table maps
// each cell to a chain of slots linked by index. Reset must come first, since it sets the cell
// sizes and the table; before it, Insert and Remove do nothing. Each key depends on the cell
// sizes, so new sizes mean an emptied index and every node entered again. Slots freed by Remove
// form a chain of their own, which Insert draws from before it lengthens the slot vector.
constexpr std::size_t kFirstBuckets = 1024;
}  // namespace

void CKelStbNodeCells::Reset(double cellX, double cellY, double cellZ)
{
  Clear();
  const double sizes[3] = {cellX, cellY, cellZ};
  for (int axis = 0; axis < 3; ++axis)
    m_cell[axis] = std::isfinite(sizes[axis]) && sizes[axis] > 0.0 ? sizes[axis] : 1.0;
  m_buckets.assign(kFirstBuckets, Bucket{});
}

void CKelStbNodeCells::Clear()
{
  m_buckets.clear();
  m_usedBuckets = 0;
  m_slots.clear();
  m_freeSlot = kNone;
  m_cell[0] = m_cell[1] = m_cell[2] = 0.0;
}

const CKelStbNodeCells::Bucket* CKelStbNodeCells::FindBucket(const Key& key) const
{
  // The mask replaces a modulo, which works only while the table size is a power of two: 1024
  // buckets give mask 1023, and a probe past bucket 1023 goes on at 0.
  const std::size_t mask = m_buckets.size() - 1;
  // The loop ends without a counter because at least half the buckets are unused.
  for (std::size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
    const Bucket& bucket = m_buckets[i];
    if (!bucket.used)
      return nullptr;
    if (bucket.key == key)
      return &bucket;
  }
}

CKelStbNodeCells::Bucket& CKelStbNodeCells::TakeBucket(const Key& key)
{
  // Growth comes before the probe, as it moves the buckets: with 512 of 1024 used, 2 * 513 exceeds
  // 1024 and the table doubles.
  if (2 * (m_usedBuckets + 1) > m_buckets.size())
    Grow();
  const std::size_t mask = m_buckets.size() - 1;
  for (std::size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
    Bucket& bucket = m_buckets[i];
    if (bucket.used && bucket.key == key)
      return bucket;
    if (!bucket.used) {
      bucket.used = true;
      bucket.key = key;
      ++m_usedBuckets;
      return bucket;
    }
  }
}

void CKelStbNodeCells::Grow()
{
  std::vector<Bucket> old(m_buckets.size() * 2, Bucket{});
  old.swap(m_buckets);
  const std::size_t mask = m_buckets.size() - 1;
  for (const Bucket& bucket : old) {
    if (!bucket.used)
      continue;
    std::size_t i = HashOf(bucket.key) & mask;
    while (m_buckets[i].used)
      i = (i + 1) & mask;
    m_buckets[i] = bucket;
  }
}

void CKelStbNodeCells::Insert(const Entry& entry)
{
  if (!IsBuilt() || std::isnan(entry.x) || std::isnan(entry.y) || std::isnan(entry.z))
    return;
  Bucket& bucket = TakeBucket(KeyOf(entry.x, entry.y, entry.z));
  std::uint32_t slot = m_freeSlot;
  if (slot != kNone) {
    m_freeSlot = m_slots[slot].next;
    m_slots[slot] = {entry, bucket.head};
  } else {
    slot = static_cast<std::uint32_t>(m_slots.size());
    m_slots.push_back({entry, bucket.head});
  }
  bucket.head = slot;
}

bool CKelStbNodeCells::Remove(CKelStbNode* node, double x, double y, double z)
{
  if (!IsBuilt() || std::isnan(x) || std::isnan(y) || std::isnan(z))
    return false;
  Bucket* bucket = const_cast<Bucket*>(FindBucket(KeyOf(x, y, z)));
  if (!bucket)
    return false;
  // The link is either the bucket's head or a predecessor's next, so one write unlinks the slot in
  // both cases.
  for (std::uint32_t* link = &bucket->head; *link != kNone; link = &m_slots[*link].next) {
    const std::uint32_t slot = *link;
    if (m_slots[slot].entry.node != node)
      continue;
    *link = m_slots[slot].next;
    m_slots[slot].next = m_freeSlot;
    m_freeSlot = slot;
    return true;
  }
  return false;
}

double CKelStbNodeCells::CountCells(const double lo[3], const double hi[3]) const
{
  double count = 1.0;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::isnan(lo[axis]) || std::isnan(hi[axis]) || lo[axis] > hi[axis])
      return 0.0;
    if (!IsBuilt())
      continue;
    // Differences of clamped indexes stay far below 2^63, and a double holds the product without overflow.
    count *= static_cast<double>(CellIndex(hi[axis], axis) - CellIndex(lo[axis], axis)) + 1.0;
  }
  return count;
}
