// CKelStbAxis: the grid axis of the X, Y and parallel axes.
#include "core/KelStbAxis.h"

#include "core/KelStbDumpRows.h"

// field                          1.x name      2.0 name      type               write
const KelStbAttribute<CKelStbAxis> CKelStbAxis::kAttributes[] = {
    {&CKelStbAxis::m_id,           L"id",        L"id",        ValueKind::Int,    WriteRule::Always},
    {&CKelStbAxis::m_sGuid,        L"guid",      L"guid",      ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbAxis::m_sName,        L"name",      L"name",      ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbAxis::m_dDistance,    L"distance",  L"distance",  ValueKind::Double, WriteRule::Always},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbAxis";
}  // namespace

CKelStbAxis::CKelStbAxis(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbAxis::~CKelStbAxis() = default;

// Attributes are matched through kAttributes and the one accepted child is the node id list, whose
// element name depends on the manager's version. Any other child is reported as Unknown.
bool CKelStbAxis::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbAxis>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (!IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager))) return ChildResult::Unknown;
        return LoadOwnedChild(m_pNodeidList, m_pManager, r);
      });
}

bool CKelStbAxis::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbAxis>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    // An axis without a node id list still saves successfully, just with no child element.
    return !m_pNodeidList || m_pNodeidList->Save(w);
  });
}

bool CKelStbAxis::Set(int id, double distance, const std::vector<int>& ids, const wchar_t* name) {
  m_id = id;
  m_dDistance = distance;
  // An existing list is kept and receives the ids through AddIds, so a second Set does not start
  // from a new list. After Set the list exists even when ids is empty.
  if (!m_pNodeidList) m_pNodeidList = std::make_unique<CKelStbNodeidList>(m_pManager);
  m_pNodeidList->AddIds(ids);
  SetIfGiven(m_sName, name);
  return true;
}

void CKelStbAxis::RemoveNode(const std::vector<int>& ids) {
  // An axis that was loaded without a list has nothing to remove.
  if (m_pNodeidList) m_pNodeidList->RemoveIds(ids);
}

void CKelStbAxis::Dump(std::FILE* file) const {
  // The guid is not dumped.
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  WriteCsvLine(file, 5, GetElementName(), header(0), header(2), header(3), L"節点IDリスト");
  std::wstring id, distance;
  // The empty first cell sits under the element name, keeping id, name and distance below their
  // headings. A missing list gives an empty fifth cell, so the count of 5 still holds.
  WriteCsvLine(file, 5, L"", FormatUnsetInt(id, m_id), m_sName, FormatUnsetDouble(distance, m_dDistance),
               m_pNodeidList ? m_pNodeidList->ToString() : std::wstring());
}
