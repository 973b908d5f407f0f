// CKelStbArcAxis: one axis of a 2.0 arc axis group.
#include "core/KelStbArcAxis.h"

#include "core/KelStbDumpRows.h"

// field                         1.x name   2.0 name   type               write
const KelStbAttribute<CKelStbArcAxis> CKelStbArcAxis::kAttributes[] = {
    {&CKelStbArcAxis::m_id,      L"id",     L"id",     ValueKind::Int,    WriteRule::Always},
    {&CKelStbArcAxis::m_sGuid,   L"guid",   L"guid",   ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbArcAxis::m_sName,   L"name",   L"name",   ValueKind::Text,   WriteRule::Always},
    {&CKelStbArcAxis::m_dRadius, L"radius", L"radius", ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbArcAxis::ElementName = L"StbArcAxis";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbArcAxis";
}  // namespace

CKelStbArcAxis::CKelStbArcAxis(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbArcAxis::~CKelStbArcAxis() = default;

const wchar_t* CKelStbArcAxis::GetElementName() const { return ElementName; }

bool CKelStbArcAxis::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbArcAxis>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        if (!IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager))) return ChildResult::Unknown;
        return LoadOwnedChild(m_pNodeidList, m_pManager, r);
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbArcAxis::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbArcAxis>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return !m_pNodeidList || m_pNodeidList->Save(w);
  });
}

void CKelStbArcAxis::Dump(std::FILE* file) const {
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  WriteCsvLine(file, 6, ElementName, header(0), header(1), header(2), header(3), L"節点IDリスト");
  std::wstring id, guid, name, value;
  WriteCsvLine(file, 6, L"", FormatUnsetInt(id, m_id), FormatUnsetString(guid, m_sGuid),
               FormatUnsetString(name, m_sName), FormatUnsetDouble(value, m_dRadius),
               m_pNodeidList ? m_pNodeidList->ToString() : std::wstring());
}
