// CKelStbRadialAxes: a 2.0 radial axis group.
#include "core/KelStbRadialAxes.h"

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

// Load, Save and Dump pass the same kAttributes to the base class, so a row added to the table
// reaches reading, writing and the dump together.
bool CKelStbRadialAxes::Load(kel::XmlReader& reader) { return LoadGroup(reader, kAttributes, kClassName); }

bool CKelStbRadialAxes::Save(kel::XmlWriter& writer) { return SaveGroup(writer, kAttributes, kClassName); }

// The table has no angle row: each CKelStbRadialAxis holds its own angle, so angles belong to the
// axis rows and not to the group's.
void CKelStbRadialAxes::Dump(std::FILE* file) const { DumpGroup(file, kAttributes); }
