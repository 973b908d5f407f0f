// CKelStbRadialAxes: a 2.0 radial axis group.
#include "core/KelStbRadialAxes.h"

#include "core/KelStbDumpRows.h"

// field                                1.x name        2.0 name        type               write
const KelStbAttribute<CKelStbRadialAxes> CKelStbRadialAxes::kAttributes[] = {
    {&CKelStbRadialAxes::m_sGroupName,  L"group_name",  L"group_name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbRadialAxes::m_X,           L"X",           L"X",           ValueKind::Double, WriteRule::Always},
    {&CKelStbRadialAxes::m_Y,           L"Y",           L"Y",           ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbRadialAxes::ElementName = L"StbRadialAxes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbRadialAxes";
}  // namespace

const wchar_t* CKelStbRadialAxes::GetElementName() const { return ElementName; }

bool CKelStbRadialAxes::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbRadialAxes>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbRadialAxis::ElementName)) return LoadListChild(m_axes, m_pManager, r);
        return ChildResult::Unknown;
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbRadialAxes::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbRadialAxes>(writer, *this, kAttributes, kClassName,
                                        [this](kel::XmlWriter& w) { return SaveList(w, m_axes); });
}

void CKelStbRadialAxes::Dump(std::FILE* file) const {
  for (const std::unique_ptr<CKelStbRadialAxis>& axis : m_axes) axis->Dump(file);
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  WriteCsvLine(file, 4, ElementName, header(0), header(1), header(2));
  std::wstring groupName, x, y;
  WriteCsvLine(file, 4, L"", FormatUnsetString(groupName, m_sGroupName), FormatUnsetDouble(x, m_X),
               FormatUnsetDouble(y, m_Y));
}
