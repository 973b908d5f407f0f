// Owned lists of the B-rep classes: lookup by index and the records of a shell's faces and a face's loops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solids/KelBrepArchive.h"

namespace kel::brep {

// The item at index; null outside 0 to count - 1. The list keeps ownership.
template <class T>
T* ItemAt(const std::vector<std::unique_ptr<T>>& items, int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= items.size())
    return nullptr;
  return items[static_cast<std::size_t>(index)].get();
}

// The same over a list of references (not owned); a null entry answers null.
template <class T>
T* ItemAt(const std::vector<T*>& items, int index)
{
  if (index < 0 || static_cast<std::size_t>(index) >= items.size())
    return nullptr;
  return items[static_cast<std::size_t>(index)];
}

// A record of an 8-byte header (the child count, then 4 bytes written as zero and ignored on reading) and the
// children's records. Reading creates each child with owner and returns the header bytes present; a child
// that yields no bytes is not kept and ends the list, since the data has ended.
template <class Child, class Owner>
int SerializeChildren(CKelBrepArchive& ar, Owner* owner, std::vector<std::unique_ptr<Child>>& children)
{
  if (ar.IsStoring()) {
    ar.WriteInt32(static_cast<std::int32_t>(children.size()));
    ar.WriteInt32(0);
    for (const auto& child : children)
      child->Serialize(ar);
    return 8;
  }
  std::uint8_t bytes[8] = {};
  const int headerBytes = static_cast<int>(ar.ReadBlock(bytes, sizeof bytes));
  const std::int32_t count = CKelBrepArchive::DecodeInt32(bytes);
  for (std::int32_t i = 0; i < count; ++i) {
    auto child = std::make_unique<Child>(owner);
    if (child->Serialize(ar) == 0)
      break;
    children.push_back(std::move(child));
  }
  return headerBytes;
}

}  // namespace kel::brep
