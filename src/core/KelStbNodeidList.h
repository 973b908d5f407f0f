// CKelStbNodeidList: the ordered node ids that an axis, a story or a member refers to, StbNodeid_List (1.x)
// or StbNodeIdList (2.0).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/KelStbElement.h"
#include "core/KelStbNodeid.h"

class CKelStbNodeidList : public CKelStbElement {
public:
  explicit CKelStbNodeidList(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // Appends the entries read behind those the list holds.
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  // The entry's element name for the manager's version.
  const wchar_t* GetEntryName() const;
  // The list's element name for the manager's version, for owners that meet the element before the list exists.
  static const wchar_t* ElementNameFor(const CKelStbManager* pManager);

  // Appends one entry per id, in order; repeats are kept.
  void AddIds(const std::vector<int>& ids);
  // Removes every entry carrying one of the ids; the others keep their order.
  void RemoveIds(const std::vector<int>& ids);
  // The ids in list order, "%d" each, joined by "," ("12,15,7"); empty for an empty list.
  std::wstring ToString() const;
  // The entries in list order; owned by the list.
  const std::vector<std::unique_ptr<CKelStbNodeid>>& GetItems() const { return m_items; }

private:
  std::vector<std::unique_ptr<CKelStbNodeid>> m_items;
};
