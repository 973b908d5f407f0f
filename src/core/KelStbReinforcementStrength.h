// CKelStbReinforcementStrength: one "StbReinforcement_Strength" entry ("StbReinforcementStrength" in the 2.0.2
// schema): a bar designation and its steel grade.
#pragma once

#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbElementSpelling.h"

class CKelStbReinforcementStrength : public CKelStbElement {
public:
  explicit CKelStbReinforcementStrength(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // The name it was read with; for an entry made here the 2.0.2 schema's in 2.0 and ElementName in 1.x.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  static const wchar_t* const StandardName20;

  // Replaces both texts (a null text empties its field). Always true.
  bool Set(const wchar_t* szD, const wchar_t* szSD);
  const std::wstring& GetD() const { return m_sD; }
  const std::wstring& GetSD() const { return m_sSD; }

  static const KelStbAttribute<CKelStbReinforcementStrength> kAttributes[];

private:
  std::wstring m_sD;
  std::wstring m_sSD;
  KelStbElementSpelling m_spelling;
};
