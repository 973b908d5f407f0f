// CKelStbArcAxis: one axis of a 2.0 arc axis group.
#include "core/KelStbArcAxis.h"

// field                         1.x name   2.0 name   type               write
const KelStbAttribute<CKelStbArcAxis> CKelStbArcAxis::kAttributes[] = {
    {&CKelStbArcAxis::m_id,      L"id",     L"id",     ValueKind::Int,    WriteRule::Always},
    {&CKelStbArcAxis::m_sGuid,   L"guid",   L"guid",   ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbArcAxis::m_sName,   L"name",   L"name",   ValueKind::Text,   WriteRule::Always},
    {&CKelStbArcAxis::m_dRadius, L"radius", L"radius", ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbArcAxis::ElementName = L"StbArcAxis";

namespace {
// Local to this source file; the arc axis group has its own constant of the same name.
constexpr const wchar_t* kClassName = L"CKelStbArcAxis";
}  // namespace

// Takes the same table as Save and Dump, so the three cannot disagree on names or types.
bool CKelStbArcAxis::Load(kel::XmlReader& reader) { return LoadAxis(reader, kAttributes, kClassName); }

// Only guid is WriteRule::WhenSet and disappears when empty; a radius still at DBL_MIN is written
// as 0.000000.
bool CKelStbArcAxis::Save(kel::XmlWriter& writer) { return SaveAxis(writer, kAttributes, kClassName); }

void CKelStbArcAxis::Dump(std::FILE* file) const { DumpAxis(file, kAttributes); }
