// KelStbSectionList: one list of the section catalogue: its sections in order, the first of each id, and the
// sections of each name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/KelStbElement.h"

namespace kel::sections {

// Section names compare ignoring ASCII case in the searches' candidates and in the unique names.
inline wchar_t FoldChar(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

struct FoldedHash {
  using is_transparent = void;
  std::size_t operator()(std::wstring_view name) const {
    std::uint64_t hash = 1469598103934665603ull;
    for (wchar_t c : name) hash = (hash ^ static_cast<std::uint32_t>(FoldChar(c))) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
  }
};

struct FoldedEqual {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (FoldChar(a[i]) != FoldChar(b[i])) return false;
    return true;
  }
};

struct FoldedLess {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    const std::size_t length = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < length; ++i) {
      const wchar_t fa = FoldChar(a[i]);
      const wchar_t fb = FoldChar(b[i]);
      if (fa != fb) return fa < fb;
    }
    return a.size() < b.size();
  }
};

}  // namespace kel::sections

// Sections of class S (an id element with a name) in file and creation order, owned by the list. Nothing is
// ever removed, so the first section of each id and the sections of each name (ignoring case, each run in
// list order) are kept in indexes beside the order: a lookup answers as a scan from the front would, without
// the scan. A section whose Set is called again after it was appended tells the catalogue, which has the list
// index its sections anew (Reindex).
template <class S>
class KelStbSectionList {
public:
  const std::vector<std::unique_ptr<S>>& GetItems() const { return m_items; }
  bool IsEmpty() const { return m_items.empty(); }

  void Append(std::unique_ptr<S> section) {
    Index(section.get());
    m_members.insert(section.get());
    m_items.push_back(std::move(section));
  }

  // When the element is one of this list's sections, indexes every section anew under its current id and
  // name; otherwise nothing.
  void Reindex(const CKelStbElement* element) {
    if (!m_members.contains(element)) return;
    m_slots.clear();
    m_indexed = 0;
    m_byName.clear();
    m_names.clear();
    for (const std::unique_ptr<S>& section : m_items) Index(section.get());
  }

  // The first section with that id, or null.
  S* Find(int id) const {
    if (m_slots.empty()) return nullptr;
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = SlotOf(id, mask);; at = (at + 1) & mask) {
      const Slot& slot = m_slots[at];
      if (!slot.section) return nullptr;
      if (slot.id == id) return slot.section;
    }
  }

  // The first section, in list order, whose name equals the text exactly and for which match holds; null
  // when none.
  template <class Match>
  S* FindNamed(std::wstring_view name, Match match) const {
    const auto found = m_byName.find(name);
    if (found == m_byName.end()) return nullptr;
    for (S* section : found->second)
      if (section->GetName() == name && match(*section)) return section;
    return nullptr;
  }

  // Calls visit once for each name that begins with the prefix ignoring case (names that differ only in case
  // count once).
  template <class Visit>
  void ForEachNameStartingWith(const std::wstring& prefix, Visit visit) const {
    const kel::sections::FoldedEqual equal;
    for (auto at = m_names.lower_bound(std::wstring_view(prefix)); at != m_names.end(); ++at) {
      if (at->size() < prefix.size() || !equal(std::wstring_view(*at).substr(0, prefix.size()), prefix)) break;
      visit(*at);
    }
  }

  // Deletes the sections front to back.
  void Clear() {
    m_members.clear();
    m_slots.clear();
    m_indexed = 0;
    m_byName.clear();
    m_names.clear();
    for (std::unique_ptr<S>& section : m_items) section.reset();
    m_items.clear();
  }

private:
  // The id index is one flat table probed from the id's hash onwards (a lookup touches one or two cache
  // lines, whatever the size of the list); an empty slot has no section.
  struct Slot {
    int id;
    S* section;
  };

  void Index(S* section) {
    IndexId(section->GetId(), section);
    const std::wstring& name = section->GetName();
    auto found = m_byName.find(std::wstring_view(name));
    if (found == m_byName.end()) {
      found = m_byName.emplace(name, std::vector<S*>()).first;
      m_names.insert(name);
    }
    found->second.push_back(section);
  }

  static std::size_t SlotOf(int id, std::size_t mask) {
    std::uint32_t hash = static_cast<std::uint32_t>(id) * 0x9E3779B1u;
    hash ^= hash >> 15;
    return hash & mask;
  }

  // Enters the section under its id unless an earlier section has that id; the table is kept at most three
  // quarters full.
  void IndexId(int id, S* section) {
    if ((m_indexed + 1) * 4 > m_slots.size() * 3) Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = SlotOf(id, mask);; at = (at + 1) & mask) {
      Slot& slot = m_slots[at];
      if (slot.section && slot.id != id) continue;
      if (slot.section) return;
      slot = {id, section};
      ++m_indexed;
      return;
    }
  }

  void Rehash(std::size_t size) {
    std::vector<Slot> old(size, Slot{0, nullptr});
    old.swap(m_slots);
    const std::size_t mask = size - 1;
    for (const Slot& slot : old) {
      if (!slot.section) continue;
      std::size_t at = SlotOf(slot.id, mask);
      while (m_slots[at].section) at = (at + 1) & mask;
      m_slots[at] = slot;
    }
  }

  std::vector<std::unique_ptr<S>> m_items;
  std::unordered_set<const CKelStbElement*> m_members;
  std::vector<Slot> m_slots;
  std::size_t m_indexed = 0;
  // The sections of each name ignoring case, in list order, and the names in order ignoring case.
  std::unordered_map<std::wstring, std::vector<S*>, kel::sections::FoldedHash, kel::sections::FoldedEqual> m_byName;
  std::set<std::wstring, kel::sections::FoldedLess> m_names;
};
