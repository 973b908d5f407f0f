// CKelStbSecSteelColumnCFT: one ST-Bridge 1.x steel entry StbSecSteelColumn_CFT of a CFT column section
// (position, shape name, grade), and the record stStbSecSteelColumnCFT it is filled from.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

// One CFT steel entry as the host gives it; every text empty when not given.
struct stStbSecSteelColumnCFT {
  std::wstring pos;
  std::wstring shape;
  std::wstring strength_main;
};

class CKelStbSecSteelColumnCFT : public CKelStbElement {
public:
  explicit CKelStbSecSteelColumnCFT(CKelStbManager* pManager);
  ~CKelStbSecSteelColumnCFT() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute
  // (strength_web too) is logged and ignored.
  bool Load(kel::XmlReader& reader) override;
  // pos, shape and strength_main, always; false at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelColumn_CFT" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Copies the three texts of the record, empty ones included. Always true.
  bool Set(const stStbSecSteelColumnCFT& record);

  const std::wstring& GetPos() const { return m_sPos; }
  const std::wstring& GetShape() const { return m_sShape; }
  const std::wstring& GetStrengthMain() const { return m_sStrengthMain; }

  // A header row and a value row with the three texts unchanged.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelColumnCFT> kAttributes[];

private:
  std::wstring m_sPos;
  std::wstring m_sShape;
  std::wstring m_sStrengthMain;
};
