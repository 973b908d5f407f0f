// CKelStbDrawingArcAxis: a circular 2.0 drawing axis.
#include "core/KelStbDrawingArcAxis.h"

#include "core/KelStbTableRows.h"

// field                                     1.x name         2.0 name         type               write
const KelStbAttribute<CKelStbDrawingArcAxis> CKelStbDrawingArcAxis::kAttributes[] = {
    {&CKelStbDrawingArcAxis::m_sGroupName,   L"group_name",   L"group_name",   ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbDrawingArcAxis::m_sName,        L"name",         L"name",         ValueKind::Text,   WriteRule::Always},
    {&CKelStbDrawingArcAxis::m_X,            L"X",            L"X",            ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingArcAxis::m_Y,            L"Y",            L"Y",            ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingArcAxis::m_dRadius,      L"radius",       L"radius",       ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingArcAxis::m_dStartAngle,  L"start_angle",  L"start_angle",  ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingArcAxis::m_dEndAngle,    L"end_angle",    L"end_angle",    ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbDrawingArcAxis::ElementName = L"StbDrawingArcAxis";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbDrawingArcAxis";
}  // namespace

const wchar_t* CKelStbDrawingArcAxis::GetElementName() const { return ElementName; }

bool CKelStbDrawingArcAxis::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbDrawingArcAxis>(*this, kAttributes, reader, kClassName);
}

bool CKelStbDrawingArcAxis::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbDrawingArcAxis>(writer, *this, kAttributes, kClassName);
}

void CKelStbDrawingArcAxis::Dump(std::FILE* file) const {
  WriteTableRows<CKelStbDrawingArcAxis>(file, *this, kAttributes);
}
