// CKelStbSecSteelBrace: one ST-Bridge 1.x steel entry StbSecSteelBrace of a steel brace section (position, shape
// name, grades), and the record stStbSecSteelBrace it is filled from.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

// One steel entry as the host gives it; every text empty when not given.
struct stStbSecSteelBrace {
  std::wstring pos;
  std::wstring shape;
  std::wstring strength_main;
  std::wstring strength_web;
};

class CKelStbSecSteelBrace : public CKelStbElement {
public:
  explicit CKelStbSecSteelBrace(CKelStbManager* pManager);
  ~CKelStbSecSteelBrace() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged and ignored.
  bool Load(kel::XmlReader& reader) override;
  // pos, shape and strength_main always, strength_web when not empty; false at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelBrace" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Copies the four texts of the record, empty ones included. Always true.
  bool Set(const stStbSecSteelBrace& record);

  const std::wstring& GetPos() const { return m_sPos; }
  const std::wstring& GetShape() const { return m_sShape; }
  const std::wstring& GetStrengthMain() const { return m_sStrengthMain; }
  const std::wstring& GetStrengthWeb() const { return m_sStrengthWeb; }

  // A header row and a value row (strength_web "(省略)" when empty).
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelBrace> kAttributes[];

private:
  std::wstring m_sPos;
  std::wstring m_sShape;
  std::wstring m_sStrengthMain;
  std::wstring m_sStrengthWeb;
};
