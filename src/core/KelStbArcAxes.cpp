// CKelStbArcAxes: a 2.0 arc axis group.
#include "core/KelStbArcAxes.h"

#include "core/KelStbDumpRows.h"

// field                              1.x name         2.0 name         type               write
const KelStbAttribute<CKelStbArcAxes> CKelStbArcAxes::kAttributes[] = {
    {&CKelStbArcAxes::m_sGroupName,   L"group_name",   L"group_name",   ValueKind::Text,   WriteRule::Always},
    {&CKelStbArcAxes::m_X,            L"X",            L"X",            ValueKind::Double, WriteRule::Always},
    {&CKelStbArcAxes::m_Y,            L"Y",            L"Y",            ValueKind::Double, WriteRule::Always},
    {&CKelStbArcAxes::m_dStartAngle,  L"start_angle",  L"start_angle",  ValueKind::Double, WriteRule::Always},
    {&CKelStbArcAxes::m_dEndAngle,    L"end_angle",    L"end_angle",    ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbArcAxes::ElementName = L"StbArcAxes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbArcAxes";
}  // namespace

const wchar_t* CKelStbArcAxes::GetElementName() const { return ElementName; }

bool CKelStbArcAxes::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbArcAxes>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbArcAxis::ElementName)) return LoadListChild(m_axes, m_pManager, r);
        return ChildResult::Unknown;
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbArcAxes::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbArcAxes>(writer, *this, kAttributes, kClassName,
                                     [this](kel::XmlWriter& w) { return SaveList(w, m_axes); });
}

void CKelStbArcAxes::Dump(std::FILE* file) const {
  for (const std::unique_ptr<CKelStbArcAxis>& axis : m_axes) axis->Dump(file);
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  WriteCsvLine(file, 6, ElementName, header(0), header(1), header(2), header(3), header(4));
  std::wstring groupName, x, y, startAngle, endAngle;
  WriteCsvLine(file, 6, L"", FormatUnsetString(groupName, m_sGroupName), FormatUnsetDouble(x, m_X),
               FormatUnsetDouble(y, m_Y), FormatUnsetDouble(startAngle, m_dStartAngle),
               FormatUnsetDouble(endAngle, m_dEndAngle));
}
