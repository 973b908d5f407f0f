// CKelStbNodeidList: the node ids of a grid element or a member.
#include "core/KelStbNodeidList.h"

#include <algorithm>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"
#include "platform/Format.h"

namespace {
// Keeps node ids as a vector of owned entries, in the order they were read or added. Load and Save
// pass the entries through shared container helpers, while AddIds, RemoveIds and ToString work on
// the vector directly. The manager's version picks the element names of both list and entry, and
// Load takes the entry name once at its start, so the version must be set by then.
constexpr const wchar_t* kClassName = L"CKelStbNodeidList";

bool IsVersion20(const CKelStbManager* manager) { return manager && manager->GetVersion() == STB_VERSION_20; }
}  // namespace

const wchar_t* CKelStbNodeidList::ElementNameFor(const CKelStbManager* pManager) {
  return IsVersion20(pManager) ? L"StbNodeIdList" : L"StbNodeid_List";
}

const wchar_t* CKelStbNodeidList::GetElementName() const { return ElementNameFor(m_pManager); }

const wchar_t* CKelStbNodeidList::GetEntryName() const { return CKelStbNodeid::ElementNameFor(m_pManager); }

bool CKelStbNodeidList::Load(kel::XmlReader& reader) {
  const wchar_t* entryName = GetEntryName();
  return LoadContainer(reader, m_pManager, kClassName, [this, entryName](const std::wstring& name, kel::XmlReader& r) {
    if (IsSameName(name, entryName)) return LoadListChild(m_items, m_pManager, r);
    return ChildResult::Unknown;
  });
}

bool CKelStbNodeidList::Save(kel::XmlWriter& writer) {
  // A failed step ends the save at once, so SaveEnd runs only after every entry was written.
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!SaveList(writer, m_items)) return false;
  return SaveEnd(writer, *this, kClassName);
}

void CKelStbNodeidList::AddIds(const std::vector<int>& ids) {
  for (const int id : ids) {
    auto entry = std::make_unique<CKelStbNodeid>(m_pManager);
    entry->SetId(id);
    m_items.push_back(std::move(entry));
  }
}

void CKelStbNodeidList::RemoveIds(const std::vector<int>& ids) {
  if (ids.empty() || m_items.empty()) return;
  // The clean-up of a large model removes many ids from many lists: look them up in a sorted copy.
  std::vector<int> sorted(ids);
  // binary_search needs ascending order. Removing {12, 7} from 12,15,7,12 sorts the ids to 7,12
  // and leaves 15.
  std::sort(sorted.begin(), sorted.end());
  std::erase_if(m_items, [&sorted](const std::unique_ptr<CKelStbNodeid>& entry) {
    return std::binary_search(sorted.begin(), sorted.end(), entry->GetId());
  });
}

std::wstring CKelStbNodeidList::ToString() const {
  std::wstring text;
  for (const std::unique_ptr<CKelStbNodeid>& entry : m_items) {
    // An id never formats to nothing, so empty text marks the first entry, which gets no comma.
    if (!text.empty()) text += L',';
    text += kel::FormatText(L"%d", entry->GetId());
  }
  return text;
}
