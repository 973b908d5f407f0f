// CKelStbParallelAxes: a 2.0 parallel axis group.
#include "core/KelStbParallelAxes.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"

// field                                   1.x name        2.0 name        type               write
const KelStbAttribute<CKelStbParallelAxes> CKelStbParallelAxes::kAttributes[] = {
    {&CKelStbParallelAxes::m_sGroupName,   L"group_name",  L"group_name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbParallelAxes::m_X,            L"X",           L"X",           ValueKind::Double, WriteRule::Always},
    {&CKelStbParallelAxes::m_Y,            L"Y",           L"Y",           ValueKind::Double, WriteRule::Always},
    {&CKelStbParallelAxes::m_dAngle,       L"angle",       L"angle",       ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbParallelAxes::ElementName = L"StbParallelAxes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbParallelAxes";
}  // namespace

const wchar_t* CKelStbParallelAxes::GetElementName() const { return ElementName; }

bool CKelStbParallelAxes::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbParallelAxes>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbParallelAxis::ElementName)) return LoadListChild(m_axes, m_pManager, r);
        return ChildResult::Unknown;
      },
      L"Load", nullptr, kNodeMessageSpaced);
}

bool CKelStbParallelAxes::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbParallelAxes>(writer, *this, kAttributes, kClassName,
                                          [this](kel::XmlWriter& w) { return SaveList(w, m_axes); });
}

void CKelStbParallelAxes::Set(const wchar_t* groupName, double x, double y, double angle) {
  m_sGroupName = groupName ? groupName : L"";
  m_X = x;
  m_Y = y;
  m_dAngle = angle;
}

int CKelStbParallelAxes::AddParallelAxis(double distance, const std::vector<int>& ids, const wchar_t* name) {
  auto axis = std::make_unique<CKelStbParallelAxis>(m_pManager);
  const int id = m_pManager->NextId();
  axis->Set(id, distance, ids, name);
  m_axes.push_back(std::move(axis));
  return id;
}

void CKelStbParallelAxes::Dump(std::FILE* file) const {
  for (const std::unique_ptr<CKelStbParallelAxis>& axis : m_axes) axis->Dump(file);
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  WriteCsvLine(file, 5, ElementName, header(0), header(1), header(2), header(3));
  std::wstring groupName, x, y, angle;
  WriteCsvLine(file, 5, L"", FormatUnsetString(groupName, m_sGroupName), FormatUnsetDouble(x, m_X),
               FormatUnsetDouble(y, m_Y), FormatUnsetDouble(angle, m_dAngle));
}
