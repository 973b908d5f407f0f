// CKelStbRadialAxis: one axis of a 2.0 radial axis group.
#include "core/KelStbRadialAxis.h"

#include "core/KelStbDumpRows.h"

// field                           1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbRadialAxis> CKelStbRadialAxis::kAttributes[] = {
    {&CKelStbRadialAxis::m_id,     L"id",    L"id",    ValueKind::Int,    WriteRule::Always},
    {&CKelStbRadialAxis::m_sGuid,  L"guid",  L"guid",  ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbRadialAxis::m_sName,  L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbRadialAxis::m_dAngle, L"angle", L"angle", ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbRadialAxis::ElementName = L"StbRadialAxis";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbRadialAxis";
}  // namespace

CKelStbRadialAxis::CKelStbRadialAxis(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbRadialAxis::~CKelStbRadialAxis() = default;

const wchar_t* CKelStbRadialAxis::GetElementName() const { return ElementName; }

bool CKelStbRadialAxis::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbRadialAxis>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        if (!IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager))) return ChildResult::Unknown;
        return LoadOwnedChild(m_pNodeidList, m_pManager, r);
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbRadialAxis::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbRadialAxis>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return !m_pNodeidList || m_pNodeidList->Save(w);
  });
}

void CKelStbRadialAxis::Dump(std::FILE* file) const {
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  WriteCsvLine(file, 6, ElementName, header(0), header(1), header(2), header(3), L"節点IDリスト");
  std::wstring id, guid, name, value;
  WriteCsvLine(file, 6, L"", FormatUnsetInt(id, m_id), FormatUnsetString(guid, m_sGuid),
               FormatUnsetString(name, m_sName), FormatUnsetDouble(value, m_dAngle),
               m_pNodeidList ? m_pNodeidList->ToString() : std::wstring());
}
