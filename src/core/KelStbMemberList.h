// CKelStbMemberList: what the member lists (StbColumns, StbGirders, ...) share: their elements in order, the
// list element's load and save, adding an element with a new id, key finders, node ids and dump rows.
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbManager.h"

// The names and the one rule that tell one member list from another.
struct KelStbMemberListNames {
  const wchar_t* className;  // the class named in the log texts, "CKelStbColumns"
  const wchar_t* list1x;     // the list element in 1.x documents
  const wchar_t* list20;     // the list element in 2.0 documents (version code 3)
  const wchar_t* child1x;    // the element of one member in 1.x documents
  const wchar_t* child20;    // the element of one member in 2.0 documents
  bool writeEmptyIn20;       // false: an empty list writes nothing at all in a 2.0 document
  // The operation named in the unsupported-child text, per version ("Load" but for the strip footings).
  const wchar_t* childOperation1x = L"Load";
  const wchar_t* childOperation20 = L"Load";
};

// A list of members of class E (derived from CKelStbElement), owned by the list in document order, then in
// the order of addition. Each list class derives from it, gives its names and adds its own operations.
template <class E>
class CKelStbMemberList : public CKelStbElement {
public:
  CKelStbMemberList(CKelStbManager* pManager, const KelStbMemberListNames& names)
      : CKelStbElement(pManager), m_names(names) {}
  // The elements are deleted in list order.
  ~CKelStbMemberList() override {
    for (std::unique_ptr<E>& item : m_items) item.reset();
  }

  // Appends the members read to those the list holds. A self-closing list logs its empty-element text and
  // loads; a member of the wrong name (the other version's spelling too) is logged and skipped; a member
  // whose Load fails is not kept and fails the list.
  bool Load(kel::XmlReader& reader) override {
    if (reader.IsEmptyElement()) {
      LogEmptyContainer(m_pManager, m_names.className);
      return true;
    }
    const bool is20 = IsVersion20();
    const wchar_t* child = is20 ? m_names.child20 : m_names.child1x;
    const wchar_t* operation = is20 ? m_names.childOperation20 : m_names.childOperation1x;
    return LoadChildren(
        reader, m_pManager, m_names.className,
        [this, child](const std::wstring& name, kel::XmlReader& r) {
          if (!IsSameName(name, child)) return ChildResult::Unknown;
          return LoadListChild(m_items, m_pManager, r);
        },
        operation);
  }

  // The list element with every member in order; an empty list of the kinds that say so writes nothing in
  // a 2.0 document.
  bool Save(kel::XmlWriter& writer) override {
    if (m_items.empty() && !m_names.writeEmptyIn20 && IsVersion20()) return true;
    if (!SaveStart(writer, *this, m_names.className)) return false;
    if (!SaveList(writer, m_items)) return false;
    return SaveEnd(writer, *this, m_names.className);
  }

  const wchar_t* GetElementName() const override { return IsVersion20() ? m_names.list20 : m_names.list1x; }
  // The element name of one member in the manager's version.
  const wchar_t* GetChildElementName() const { return IsVersion20() ? m_names.child20 : m_names.child1x; }

  // Every member's node ids.
  void CollectNodeIds(std::set<int>& ids) const override {
    for (const std::unique_ptr<E>& item : m_items) item->CollectNodeIds(ids);
  }

  // True when the manager's document is ST-Bridge 2.0 (version code 3).
  bool IsVersion20() const { return m_pManager && m_pManager->GetVersion() == STB_VERSION_20; }

  // The members in order; they stay owned by the list.
  const std::vector<std::unique_ptr<E>>& GetItems() const { return m_items; }

  // Every member's rows of the text dump, in list order (the members' Dump(std::FILE*)).
  void Dump(std::FILE* file) const {
    for (const std::unique_ptr<E>& item : m_items) item->Dump(file);
  }

protected:
  // A new member with the manager's next id (taken even when Set fails), set with the arguments of E::Set
  // after the id. Returns the id, or -1 (nothing kept) when Set fails.
  template <class... Args>
  int AddItem(Args&&... args) {
    auto item = std::make_unique<E>(m_pManager);
    const int id = m_pManager->NextId();
    if (id < 0) return -1;
    if (!item->Set(id, std::forward<Args>(args)...)) return -1;
    m_items.push_back(std::move(item));
    return id;
  }

  // The first member whose GetUserKey() equals the key, or null.
  E* FindItemByUserKey(int key) const {
    for (const std::unique_ptr<E>& item : m_items)
      if (item->GetUserKey() == key) return item.get();
    return nullptr;
  }

  std::vector<std::unique_ptr<E>> m_items;

private:
  const KelStbMemberListNames& m_names;
};
