// CKelStbArcAxes: a 2.0 arc axis group.
#include "core/KelStbArcAxes.h"

// field                              1.x name         2.0 name         type               write
const KelStbAttribute<CKelStbArcAxes> CKelStbArcAxes::kAttributes[] = {
    {&CKelStbArcAxes::m_sGroupName,   L"group_name",   L"group_name",   ValueKind::Text,   WriteRule::Always},
    {&CKelStbArcAxes::m_X,            L"X",            L"X",            ValueKind::Double, WriteRule::Always},
    {&CKelStbArcAxes::m_Y,            L"Y",            L"Y",            ValueKind::Double, WriteRule::Always},
    {&CKelStbArcAxes::m_dStartAngle,  L"start_angle",  L"start_angle",  ValueKind::Double, WriteRule::Always},
    {&CKelStbArcAxes::m_dEndAngle,    L"end_angle",    L"end_angle",    ValueKind::Double, WriteRule::Always},
};

// The XML tag name, kept apart from kClassName, which is the C++ class name handed to the loader
// and saver.
const wchar_t* const CKelStbArcAxes::ElementName = L"StbArcAxes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbArcAxes";
}  // namespace

// Load, Save and Dump share kAttributes, so a row added there reaches all three, and its position
// sets the order of writing.
bool CKelStbArcAxes::Load(kel::XmlReader& reader) { return LoadGroup(reader, kAttributes, kClassName); }

// Every row is WriteRule::Always, so an angle left at DBL_MIN is written as 0.000000 rather than
// omitted.
bool CKelStbArcAxes::Save(kel::XmlWriter& writer) { return SaveGroup(writer, kAttributes, kClassName); }

void CKelStbArcAxes::Dump(std::FILE* file) const { DumpGroup(file, kAttributes); }
