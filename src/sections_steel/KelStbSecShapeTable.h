// CKelStbSecShapeTable: a flat hash multiset of shapes under 64-bit keys (hashes of a name or of a cell of
// dimensions), for the lookups of the shape library. Equal keys do not mean equal shapes: the caller checks
// each shape it is given.
#pragma once

#include <cstdint>
#include <vector>

class CKelStbSecAbstract;

class CKelStbSecShapeTable {
public:
  void Insert(std::uint64_t key, CKelStbSecAbstract* shape);
  // Removes that shape under that key; nothing when it is not there.
  void Erase(std::uint64_t key, const CKelStbSecAbstract* shape);

  // Calls visit(shape) for every shape held under the key, in no particular order.
  template <class Visit>
  void ForEach(std::uint64_t key, Visit visit) const {
    if (m_slots.empty()) return;
    for (std::size_t i = Home(key);; i = (i + 1) & m_mask) {
      const Slot& slot = m_slots[i];
      if (!slot.shape) return;
      if (slot.key == key) visit(slot.shape);
    }
  }

private:
  struct Slot {
    std::uint64_t key = 0;
    CKelStbSecAbstract* shape = nullptr;  // null: free
  };

  std::size_t Home(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 20) & m_mask;
  }
  void Grow();

  // Open addressing with linear probing, at most half full; a removal shifts the run after it back.
  std::vector<Slot> m_slots;
  std::size_t m_mask = 0;
  std::size_t m_count = 0;
};
