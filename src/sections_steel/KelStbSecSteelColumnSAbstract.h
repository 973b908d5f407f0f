// CKelStbSecSteelColumnSAbstract: one steel part of the ST-Bridge 2.0 figure of a steel column section (position,
// shape name, grades); its variants Same, NotSame and ThreeTypes differ only in their element names.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelColumn.h"

class CKelStbSecSteelColumnSAbstract : public CKelStbElement {
public:
  explicit CKelStbSecSteelColumnSAbstract(CKelStbManager* pManager);
  ~CKelStbSecSteelColumnSAbstract() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecSteelColumnSAbstract::Load" whatever the variant.
  bool Load(kel::XmlReader& reader) override;
  // pos and strength_web when not empty, shape and strength_main always; false at the first failing write,
  // logged under "CKelStbSecSteelColumnSAbstract::Save".
  bool Save(kel::XmlWriter& writer) override;

  // Copies the four texts of the record. Always true.
  bool Set(const stStbSecSteelColumn& record);

  const std::wstring& GetPos() const { return m_sPos; }
  const std::wstring& GetShape() const { return m_sShape; }
  const std::wstring& GetStrengthMain() const { return m_sStrengthMain; }
  const std::wstring& GetStrengthWeb() const { return m_sStrengthWeb; }

  // A header row under the variant's element name and a value row ("(省略)" for an empty text).
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelColumnSAbstract> kAttributes[];

private:
  std::wstring m_sPos;
  std::wstring m_sShape;
  std::wstring m_sStrengthMain;
  std::wstring m_sStrengthWeb;
};
