// CKelStbSlab: one slab of the model with its outline and openings.
#include "members/KelStbSlab.h"

#include <string_view>
#include <vector>

#include "core/KelStbManager.h"
#include "core/KelStbNodeid.h"
#include "core/KelStbXml.h"

//   field                               1.x name                2.0 name                type               write
const KelStbAttribute<CKelStbSlab> CKelStbSlab::kAttributes[] = {
    {&CKelStbSlab::m_id,                 L"id",                  L"id",                  ValueKind::Int,    WriteRule::Always},
    {&CKelStbSlab::m_sName,              L"name",                L"name",                ValueKind::Text,   WriteRule::Always},
    {&CKelStbSlab::m_nIdSection,         L"id_section",          L"id_section",          ValueKind::Int,    WriteRule::Always},
    {&CKelStbSlab::m_sKindStructure,     L"kind_structure",      L"kind_structure",      ValueKind::Text,   WriteRule::Always},
    {&CKelStbSlab::m_sKindSlab,          L"kind_slab",           L"kind_slab",           ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSlab::m_dLevel,             L"level",               L"level",               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSlab::m_dThicknessExUpper,  L"thickness_ex_upper",  L"thickness_ex_upper",  ValueKind::Double, WriteRule::WhenSet,
     Standard{nullptr, L"thickness_add_top"}},
    {&CKelStbSlab::m_dThicknessExBottom, L"thickness_ex_bottom", L"thickness_ex_bottom", ValueKind::Double, WriteRule::WhenSet,
     Standard{nullptr, L"thickness_add_bottom"}},
    {&CKelStbSlab::m_sDirLoad,           L"dir_load",            L"dir_load",            ValueKind::Text,   WriteRule::WhenSet,
     Standard{nullptr, L"direction_load"}},
    {&CKelStbSlab::m_dAngleLoad,         L"angle_load",          L"angle_load",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSlab::m_nIsFoundation,      L"isFoundation",        L"isFoundation",        ValueKind::Bool,   WriteRule::WhenSet},
};

const wchar_t* const CKelStbSlab::ElementName = L"StbSlab";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSlab";
// The 2.0 outline as the schema writes it: the node ids in the outline's order, separated by white space.
constexpr const wchar_t* kNodeIdOrder = L"StbNodeIdOrder";

// The id a word of digits gives; false for anything else (letters, signs, more than an int holds).
bool ParseNodeId(std::wstring_view word, int& id) {
  // The sum is wider than an int, so a value past INT_MAX is seen before it could wrap: 2147483647
  // passes, while 2147483648 returns false at its last digit.
  long long value = 0;
  for (const wchar_t c : word) {
    if (c < L'0' || c > L'9') return false;
    value = value * 10 + (c - L'0');
    if (value > INT_MAX) return false;
  }
  // The id is assigned only here, so a refused word leaves the caller's value alone. An empty word
  // would give 0; LoadNodeIdOrder never passes one.
  id = static_cast<int>(value);
  return true;
}
}  // namespace

CKelStbSlab::CKelStbSlab(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

// The outline, then every opening in order.
CKelStbSlab::~CKelStbSlab() {
  // Left to the language, m_opens would go first, because members are destroyed in reverse order
  // of declaration. The explicit resets put the outline first and walk the openings from front to
  // back.
  m_pNodeidList.reset();
  for (std::unique_ptr<CKelStbOpen>& open : m_opens) open.reset();
}

const wchar_t* CKelStbSlab::GetElementName() const { return ElementName; }

bool CKelStbSlab::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSlab>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        // Only the version's spellings of the outline are taken; a second outline adds to the first.
        if (IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager))) {
          // Nothing sets this back, so a 2.0 slab that holds both outline forms is written as one
          // node id list with the ids of both.
          m_bOutlineAsList = true;
          return LoadOwnedChild(m_pNodeidList, m_pManager, r);
        }
        // In other versions, or without a manager, StbNodeIdOrder is not taken as an outline and
        // goes on to the checks below.
        if (m_pManager && m_pManager->GetVersion() == STB_VERSION_20 && IsSameName(name, kNodeIdOrder)) {
          LoadNodeIdOrder(r);
          // Bad words and an empty outline are only logged, so this branch cannot fail the slab.
          return ChildResult::Loaded;
        }
        if (IsSameName(name, CKelStbOpen::ElementName)) return LoadListChild(m_opens, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool CKelStbSlab::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSlab>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    if (!m_pNodeidList) return SaveList(w, m_opens);
    // The short form needs all three conditions. A 2.0 slab read from StbNodeIdOrder alone goes
    // back as StbNodeIdOrder; one that had a node id list element, or any slab outside 2.0, goes
    // through the list's own Save.
    const bool asOrder = !m_bOutlineAsList && m_pManager && m_pManager->GetVersion() == STB_VERSION_20;
    if (!asOrder && !m_pNodeidList->Save(w)) return false;
    if (asOrder && !SaveNodeIdOrder(w)) return false;
    return SaveList(w, m_opens);
  });
}

// Collects the whole text of the element first and splits it into words afterwards, because the
// ids may be spread over several text nodes.
void CKelStbSlab::LoadNodeIdOrder(kel::XmlReader& reader) {
  std::wstring text;
  // A self-closing element has no end tag to wait for; reading on would swallow the nodes that
  // follow it in the slab.
  if (!reader.IsEmptyElement()) {
    const int depth = reader.GetDepth();
    kel::XmlNodeType type = kel::XmlNodeType::None;
    std::wstring value;
    while (reader.Read(&type) == kel::XmlReadResult::Ok) {
      // Only an end tag at or above the starting depth ends the text. The loop also ends when Read
      // stops returning Ok, and the ids gathered until then are still added.
      if (type == kel::XmlNodeType::EndElement && reader.GetDepth() <= depth) break;
      if (type == kel::XmlNodeType::Text || type == kel::XmlNodeType::CDATA || type == kel::XmlNodeType::Whitespace) {
        GetValue(reader, value);
        // Joined without a blank, so an id split between nodes stays one word: the text "12"
        // followed by a CDATA "3" gives 123.
        text += value;
        continue;
      }
      if (type != kel::XmlNodeType::Element) continue;
      GetLocalName(reader, value);
      if (m_pManager) m_pManager->LogPrintf(L"%s::Load 未対応の子要素[%s]\n", kClassName, value.c_str());
      ReadEndElement(reader);
      // The text goes on after the skipped element, which ends a word.
      text += L' ';
    }
  }
  std::vector<int> ids;
  const std::wstring_view all(text);
  // Walks the text by two positions, at for the start of a word and end for the blank after it.
  // From " 12 7a 30" the ids 12 and 30 are kept, and 7a is logged.
  std::size_t at = 0;
  while (at < all.size()) {
    if (IsXmlBlank(all[at])) {
      ++at;
      continue;
    }
    // at stands on a non-blank here, so the word has at least one character and the outer loop
    // moves forward each time.
    std::size_t end = at;
    while (end < all.size() && !IsXmlBlank(all[end])) ++end;
    const std::wstring_view word = all.substr(at, end - at);
    int id = 0;
    if (ParseNodeId(word, id)) {
      // Order and repeated ids are kept, since the sequence describes the outline.
      ids.push_back(id);
    } else if (m_pManager) {
      m_pManager->LogPrintf(L"%s::Load %s 不正な節点ID[%s]を無視\n", kClassName, kNodeIdOrder,
                            std::wstring(word).c_str());
    }
    at = end;
  }
  // True only when there was no word at all. Text made up of bad words has already been logged
  // word by word and gets no second message.
  if (text.find_first_not_of(L" \t\n\r") == std::wstring::npos && m_pManager)
    m_pManager->LogPrintf(L"%s::Load %s 節点IDがありません\n", kClassName, kNodeIdOrder);
  // The list is created even when no id was found, so GetNodeidList is not null after an empty
  // StbNodeIdOrder.
  if (!m_pNodeidList) m_pNodeidList = std::make_unique<CKelStbNodeidList>(m_pManager);
  m_pNodeidList->AddIds(ids);
}

// Needs m_pNodeidList to be set; Save returns earlier for a slab without an outline.
bool CKelStbSlab::SaveNodeIdOrder(kel::XmlWriter& writer) const {
  // An outline without ids writes nothing: the schema wants at least one, and an empty text is only logged.
  if (m_pNodeidList->GetItems().empty()) return true;
  std::wstring text;
  for (const std::unique_ptr<CKelStbNodeid>& entry : m_pNodeidList->GetItems()) {
    // The blank goes only between ids: 5, 8 and 13 become "5 8 13", which LoadNodeIdOrder splits
    // back into the same three.
    if (!text.empty()) text += L' ';
    text += std::to_wstring(entry->GetId());
  }
  // The chain stops at the first step that fails, so one message covers all three and the false
  // makes the callback in Save fail.
  if (WriteStartElement(writer, kNodeIdOrder) && writer.WriteString(text.c_str()) && WriteEndElement(writer))
    return true;
  if (m_pManager) m_pManager->LogPrintf(L"%s::Save 要素[%s]の書き込みに失敗\n", kClassName, kNodeIdOrder);
  return false;
}

// Adds to the set without clearing it, so several elements can gather into one set. INT_MIN marks
// an id that was not given and must stay out.
void CKelStbSlab::CollectNodeIds(std::set<int>& ids) const {
  if (!m_pNodeidList) return;
  for (const std::unique_ptr<CKelStbNodeid>& entry : m_pNodeidList->GetItems())
    if (entry->GetId() != INT_MIN) ids.insert(entry->GetId());
}
