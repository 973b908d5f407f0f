// CKelStbSecShapeTable: the flat hash multiset of the shape library's lookups.
#include "sections_steel/KelStbSecShapeTable.h"

void CKelStbSecShapeTable::Insert(std::uint64_t key, CKelStbSecAbstract* shape) {
  if (2 * (m_count + 1) > m_slots.size()) Grow();
  std::size_t i = Home(key);
  while (m_slots[i].shape) i = (i + 1) & m_mask;
  m_slots[i] = {key, shape};
  ++m_count;
}

void CKelStbSecShapeTable::Erase(std::uint64_t key, const CKelStbSecAbstract* shape) {
  if (m_slots.empty()) return;
  std::size_t hole = Home(key);
  for (;; hole = (hole + 1) & m_mask) {
    if (!m_slots[hole].shape) return;
    if (m_slots[hole].key == key && m_slots[hole].shape == shape) break;
  }
  m_slots[hole] = Slot();
  --m_count;
  // Moves back every later slot of the run whose home does not lie between the hole and it, so that no
  // probe stops early at the hole.
  for (std::size_t next = (hole + 1) & m_mask; m_slots[next].shape; next = (next + 1) & m_mask) {
    const std::size_t home = Home(m_slots[next].key);
    const bool reachable = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (reachable) continue;
    m_slots[hole] = m_slots[next];
    m_slots[next] = Slot();
    hole = next;
  }
}

void CKelStbSecShapeTable::Grow() {
  std::vector<Slot> old = std::move(m_slots);
  m_slots.assign(old.empty() ? 16 : old.size() * 2, Slot());
  m_mask = m_slots.size() - 1;
  m_count = 0;
  for (const Slot& slot : old)
    if (slot.shape) Insert(slot.key, slot.shape);
}
