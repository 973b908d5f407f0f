// CKelStbDrawingLineAxis: a straight 2.0 drawing axis.
#include "core/KelStbDrawingLineAxis.h"

#include "core/KelStbTableRows.h"

// field                                     1.x name        2.0 name        type               write
const KelStbAttribute<CKelStbDrawingLineAxis> CKelStbDrawingLineAxis::kAttributes[] = {
    {&CKelStbDrawingLineAxis::m_sGroupName,  L"group_name",  L"group_name",  ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbDrawingLineAxis::m_sName,       L"name",        L"name",        ValueKind::Text,   WriteRule::Always},
    {&CKelStbDrawingLineAxis::m_dStartX,     L"start_X",     L"start_X",     ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingLineAxis::m_dStartY,     L"start_Y",     L"start_Y",     ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingLineAxis::m_dEndX,       L"end_X",       L"end_X",       ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingLineAxis::m_dEndY,       L"end_Y",       L"end_Y",       ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbDrawingLineAxis::ElementName = L"StbDrawingLineAxis";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbDrawingLineAxis";
}  // namespace

const wchar_t* CKelStbDrawingLineAxis::GetElementName() const { return ElementName; }

bool CKelStbDrawingLineAxis::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbDrawingLineAxis>(*this, kAttributes, reader, kClassName);
}

bool CKelStbDrawingLineAxis::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbDrawingLineAxis>(writer, *this, kAttributes, kClassName);
}

void CKelStbDrawingLineAxis::Dump(std::FILE* file) const {
  WriteTableRows<CKelStbDrawingLineAxis>(file, *this, kAttributes);
}
