// CKelStbReinforcementStrengthList: the list "StbReinforcement_Strength_List" of the common data
// ("StbReinforcementStrengthList" in the 2.0.2 schema).
#pragma once

#include <memory>
#include <vector>

#include "core/KelStbElement.h"
#include "core/KelStbElementSpelling.h"
#include "core/KelStbReinforcementStrength.h"

class CKelStbReinforcementStrengthList : public CKelStbElement {
public:
  explicit CKelStbReinforcementStrengthList(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // The name it was read with; for a list made here the 2.0.2 schema's in 2.0 and ElementName in 1.x.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  static const wchar_t* const StandardName20;

  // Appends a new entry with the texts (no check for an equal one). Always true.
  bool Add(const wchar_t* szD, const wchar_t* szSD);
  // The entries in document order; owned by the list.
  const std::vector<std::unique_ptr<CKelStbReinforcementStrength>>& GetStrengths() const { return m_strengths; }

private:
  std::vector<std::unique_ptr<CKelStbReinforcementStrength>> m_strengths;
  KelStbElementSpelling m_spelling;
};
