// CKelStbSecSteelColumnCFTAbstract: one steel part of the ST-Bridge 2.0 steel figure of a CFT column
// (position, shape name, grade), and its three variants Same, NotSame and ThreeTypes, which differ only in
// their element name.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"

class CKelStbSecSteelColumnCFTAbstract : public CKelStbElement {
public:
  explicit CKelStbSecSteelColumnCFTAbstract(CKelStbManager* pManager);
  ~CKelStbSecSteelColumnCFTAbstract() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecSteelColumnCFTAbstract::Load" whatever the variant. Content is skipped.
  bool Load(kel::XmlReader& reader) override;
  // pos when not empty, shape and strength always; false at the first failing write.
  bool Save(kel::XmlWriter& writer) override;

  // pos, shape and strength from the record's pos, shape and strength_main (empty texts too). True.
  bool Set(const stStbSecSteelColumnCFT& record);

  const std::wstring& GetPos() const { return m_sPos; }
  const std::wstring& GetShape() const { return m_sShape; }
  const std::wstring& GetStrength() const { return m_sStrength; }

  // A header row (the variant's element name, pos, shape, strength) and a value row ("(省略)" when empty).
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelColumnCFTAbstract> kAttributes[];

private:
  std::wstring m_sPos;
  std::wstring m_sShape;
  std::wstring m_sStrength;
};

class CKelStbSecSteelColumnCFTSame : public CKelStbSecSteelColumnCFTAbstract {
public:
  using CKelStbSecSteelColumnCFTAbstract::CKelStbSecSteelColumnCFTAbstract;
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};

class CKelStbSecSteelColumnCFTNotSame : public CKelStbSecSteelColumnCFTAbstract {
public:
  using CKelStbSecSteelColumnCFTAbstract::CKelStbSecSteelColumnCFTAbstract;
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};

class CKelStbSecSteelColumnCFTThreeTypes : public CKelStbSecSteelColumnCFTAbstract {
public:
  using CKelStbSecSteelColumnCFTAbstract::CKelStbSecSteelColumnCFTAbstract;
  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};
