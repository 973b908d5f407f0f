// CKelStbExtProperty: one extension property StbExtProperty (key, type, value), and its record stStbExtProperty.
#pragma once

#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

// One extension property as three texts; type is "string", "integer", "double" or "boolean" when the
// manager's typed operations make it.
struct stStbExtProperty {
  std::wstring key;
  std::wstring type;
  std::wstring value;
};

class CKelStbExtProperty : public CKelStbElement {
public:
  explicit CKelStbExtProperty(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Copies the record's three texts. Always true.
  bool Set(const stStbExtProperty& record);
  // True when the value equals "TRUE" ignoring case.
  bool GetBoolValue() const;

  const std::wstring& GetKey() const { return m_sKey; }
  const std::wstring& GetType() const { return m_sType; }
  const std::wstring& GetValue() const { return m_sValue; }

  static const KelStbAttribute<CKelStbExtProperty> kAttributes[];

private:
  std::wstring m_sKey;
  std::wstring m_sType;
  std::wstring m_sValue;
};
