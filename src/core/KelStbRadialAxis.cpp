// CKelStbRadialAxis: one axis of a 2.0 radial axis group.
#include "core/KelStbRadialAxis.h"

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

// LoadAxis reaches the fields through the table's member pointers, which is how the base template
// fills m_dAngle without naming it.
bool CKelStbRadialAxis::Load(kel::XmlReader& reader) { return LoadAxis(reader, kAttributes, kClassName); }

bool CKelStbRadialAxis::Save(kel::XmlWriter& writer) { return SaveAxis(writer, kAttributes, kClassName); }

// All four table rows have a name in 1.x and 2.0, so each line has six columns: element name, id,
// guid, name, angle, node ids. Without a node id list the last is empty.
void CKelStbRadialAxis::Dump(std::FILE* file) const { DumpAxis(file, kAttributes); }
