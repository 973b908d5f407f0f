// CKelStbParallelAxes: a 2.0 parallel axis group.
#include "core/KelStbParallelAxes.h"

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

// Load, Save and Dump hand the same kAttributes table to the group helpers, so a row added there
// reaches all three.
bool CKelStbParallelAxes::Load(kel::XmlReader& reader) { return LoadGroup(reader, kAttributes, kClassName); }

bool CKelStbParallelAxes::Save(kel::XmlWriter& writer) { return SaveGroup(writer, kAttributes, kClassName); }

// Replaces all four attributes together and stores the numbers unchecked; axes already in the
// group are not touched.
void CKelStbParallelAxes::Set(const wchar_t* groupName, double x, double y, double angle) {
  // A null name empties the stored one; the previous name does not survive.
  m_sGroupName = groupName ? groupName : L"";
  m_X = x;
  m_Y = y;
  m_dAngle = angle;
}

// The axis goes into this group's own m_axes with the group's manager, and the result of AddTo is
// passed back unchanged.
int CKelStbParallelAxes::AddParallelAxis(double distance, const std::vector<int>& ids, const wchar_t* name) {
  return CKelStbAxis::AddTo(m_axes, m_pManager, distance, ids, name);
}

void CKelStbParallelAxes::Dump(std::FILE* file) const { DumpGroup(file, kAttributes); }
