// CKelStbExtProperty: one extension property.
#include "core/KelStbExtProperty.h"

#include "core/KelStbUtil.h"

// field                               1.x name  2.0 name  type             write
const KelStbAttribute<CKelStbExtProperty> CKelStbExtProperty::kAttributes[] = {
    {&CKelStbExtProperty::m_sKey,       L"key",   L"key",   ValueKind::Text, WriteRule::Always},
    {&CKelStbExtProperty::m_sType,      L"type",  L"type",  ValueKind::Text, WriteRule::Always},
    {&CKelStbExtProperty::m_sValue,     L"value", L"value", ValueKind::Text, WriteRule::Always},
};

const wchar_t* const CKelStbExtProperty::ElementName = L"StbExtProperty";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbExtProperty";
}  // namespace

const wchar_t* CKelStbExtProperty::GetElementName() const { return ElementName; }

// A property has no child elements to collect, so the leaf loader gets only the attribute table
// and no child callback.
bool CKelStbExtProperty::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbExtProperty>(*this, kAttributes, reader, kClassName);
}

bool CKelStbExtProperty::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbExtProperty>(writer, *this, kAttributes, kClassName);
}

// The texts are stored as given: type is not checked against value, so a caller that needs them to
// agree must build the record that way.
bool CKelStbExtProperty::Set(const stStbExtProperty& record) {
  m_sKey = record.key;
  m_sType = record.type;
  m_sValue = record.value;
  return true;
}

// The type is not consulted: "true" yields true even when the type is "string", while "1" or an
// empty value yields false.
bool CKelStbExtProperty::GetBoolValue() const { return TextToBool(m_sValue); }
