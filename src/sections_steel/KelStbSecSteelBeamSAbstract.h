// CKelStbSecSteelBeamSAbstract: one steel part of an ST-Bridge 2.0 beam steel figure (position, position
// name, shape name, grades); the S and SRC beam figures' part variants derive it under names of their own.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelBeam.h"

class CKelStbSecSteelBeamSAbstract : public CKelStbElement {
public:
  explicit CKelStbSecSteelBeamSAbstract(CKelStbManager* pManager);
  ~CKelStbSecSteelBeamSAbstract() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecSteelBeamSAbstract::Load" whatever the variant. Content is skipped.
  bool Load(kel::XmlReader& reader) override;
  // pos and pos_name when not empty, shape and strength_main always, strength_web when not empty; false at
  // the first failing write, logged under "CKelStbSecSteelBeamSAbstract::Save".
  bool Save(kel::XmlWriter& writer) override;

  // pos, shape, strength_main and strength_web from the record (empty texts too); pos_name keeps its value.
  // Always true.
  bool Set(const stStbSecSteelBeam& record);

  const std::wstring& GetPos() const { return m_sPos; }
  const std::wstring& GetPosName() const { return m_sPosName; }
  const std::wstring& GetShape() const { return m_sShape; }
  const std::wstring& GetStrengthMain() const { return m_sStrengthMain; }
  const std::wstring& GetStrengthWeb() const { return m_sStrengthWeb; }

  // A header row (the variant's element name and the five attribute names) and a value row ("(省略)" for an
  // empty text).
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelBeamSAbstract> kAttributes[];

private:
  std::wstring m_sPos;
  std::wstring m_sPosName;
  std::wstring m_sShape;
  std::wstring m_sStrengthMain;
  std::wstring m_sStrengthWeb;
};
