// CKelStbStory: one story of the model.
#include "core/KelStbStory.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"

// field                                  1.x name              2.0 name              type               write
const KelStbAttribute<CKelStbStory> CKelStbStory::kAttributes[] = {
    {&CKelStbStory::m_sGuid,              nullptr,              L"guid",              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbStory::m_id,                 L"id",                L"id",                ValueKind::Int,    WriteRule::Always},
    {&CKelStbStory::m_sName,              L"name",              L"name",              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbStory::m_dHeight,            L"height",            L"height",            ValueKind::Double, WriteRule::Always},
    {&CKelStbStory::m_sKind,              L"kind",              L"kind",              ValueKind::Text,   WriteRule::Always},
    {&CKelStbStory::m_nIdDependence,      nullptr,              L"id_dependence",     ValueKind::Int,    WriteRule::Positive},
    {&CKelStbStory::m_sConcreteStrength,  L"concrete_strength", L"strength_concrete", ValueKind::Text,   WriteRule::WhenSet},
};

const wchar_t* const CKelStbStory::ElementName = L"StbStory";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbStory";
}  // namespace

CKelStbStory::CKelStbStory(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbStory::~CKelStbStory() = default;

const wchar_t* CKelStbStory::GetElementName() const { return ElementName; }

bool CKelStbStory::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbStory>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        // The accepted child name depends on the manager; a child with another name is answered
        // Unknown and leaves the story as it was.
        if (!IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager))) return ChildResult::Unknown;
        // GetNodeidList creates the list only once, so a second list element in the same story is
        // loaded into the same object instead of replacing it.
        return GetNodeidList()->Load(r) ? ChildResult::Loaded : ChildResult::Failed;
      });
}

bool CKelStbStory::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbStory>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    // A story without a list still saves successfully. A list that exists is handed to its own
    // Save even when it holds no ids.
    return !m_pNodeidList || m_pNodeidList->Save(w);
  });
}

bool CKelStbStory::Set(int id, double height, const wchar_t* kind, const std::vector<int>& ids,
                       const wchar_t* name, const wchar_t* concreteStrength) {
  m_id = id;
  m_dHeight = height;
  m_sKind = kind ? kind : L"";
  // Ids accumulate while id, height and kind are replaced: Set with {1, 2} and then with {3}
  // passes both sets to the same list. An empty vector still creates the list.
  GetNodeidList()->AddIds(ids);
  SetIfGiven(m_sName, name);
  SetIfGiven(m_sConcreteStrength, concreteStrength);
  return true;
}

CKelStbNodeidList* CKelStbStory::GetNodeidList() {
  // Creation waits for the first call. Save and Dump test m_pNodeidList directly, so writing a
  // story does not give it a list.
  if (!m_pNodeidList) m_pNodeidList = std::make_unique<CKelStbNodeidList>(m_pManager);
  return m_pNodeidList.get();
}

// A story that had no list owns an empty one afterwards, which the next Save then passes on.
void CKelStbStory::RemoveUnReference(const std::vector<int>& ids) { GetNodeidList()->RemoveIds(ids); }

void CKelStbStory::Dump(std::FILE* file) const {
  // Guid and id_dependence are not dumped.
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  // The numbers are row positions in kAttributes: 1 id, 2 name, 3 height, 4 kind, 6 concrete
  // strength. Inserting or moving a table row shifts the headers without a compile error. Names
  // follow the version, so row 6 gives concrete_strength in 1.x and strength_concrete in 2.0. The
  // count 7 covers the element name, five attributes and the node id column.
  WriteCsvLine(file, 7, ElementName, header(1), header(2), header(3), header(4), header(6), L"節点IDリスト");
  std::wstring id, height;
  // The values must keep the order of the header line above. Id and height have a buffer each
  // because both texts are needed in the same call.
  WriteCsvLine(file, 7, L"", FormatUnsetInt(id, m_id), m_sName, FormatUnsetDouble(height, m_dHeight), m_sKind,
               m_sConcreteStrength, m_pNodeidList ? m_pNodeidList->ToString() : std::wstring());
}
