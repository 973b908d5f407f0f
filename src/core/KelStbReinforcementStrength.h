// CKelStbReinforcementStrength: one "StbReinforcement_Strength" entry: a bar designation and its steel grade.
#pragma once

#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbReinforcementStrength : public CKelStbElement {
public:
  explicit CKelStbReinforcementStrength(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Replaces both texts (a null text empties its field). Always true.
  bool Set(const wchar_t* szD, const wchar_t* szSD);
  const std::wstring& GetD() const { return m_sD; }
  const std::wstring& GetSD() const { return m_sSD; }

  static const KelStbAttribute<CKelStbReinforcementStrength> kAttributes[];

private:
  std::wstring m_sD;
  std::wstring m_sSD;
};
