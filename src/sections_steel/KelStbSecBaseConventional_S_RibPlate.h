// CKelStbSecBaseConventional_S_RibPlate: the rib plates of a conventional column base, and their record
// stStbSecBaseConventionalRib.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecBaseOwner.h"

// The values of one set of rib plates. Every number starts at zero and the text empty.
struct stStbSecBaseConventionalRib {
  double a1 = 0.0;
  double a2 = 0.0;
  double b1 = 0.0;
  double b2 = 0.0;
  double t = 0.0;
  std::wstring strength;
  int nX = 0;
  int nY = 0;
  double lengthEX = 0.0;  // "length_e_X"
  double lengthEY = 0.0;  // "length_e_Y"
};

// "StbSecBaseConventional_S_RibPlate", or "_CFT_RibPlate" / "_SRC_RibPlate" under a CFT or SRC column.
const wchar_t* GetSecBaseRibPlateElementName(SecBaseOwnerKind owner);

class CKelStbSecBaseConventional_S_RibPlate : public CKelStbElement {
public:
  // The owner kind is that of the section owning the base (see SecBaseOwnerKind).
  explicit CKelStbSecBaseConventional_S_RibPlate(CKelStbManager* pManager,
                                                 SecBaseOwnerKind owner = SecBaseOwnerKind::Other);
  ~CKelStbSecBaseConventional_S_RibPlate() override = default;

  // A2 and B2 become 0.0 first, so that widths missing from the element are zero. False when the element
  // has no attribute or one cannot be read.
  bool Load(kel::XmlReader& reader) override;
  // A2 and B2 only outside the band -0.0001..0.0001, the others always.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;

  // Field by field, both ways. True.
  bool Set(const stStbSecBaseConventionalRib& record);
  bool Get(stStbSecBaseConventionalRib& record) const;

  SecBaseOwnerKind GetOwnerKind() const { return m_owner; }
  void SetOwnerKind(SecBaseOwnerKind owner) { m_owner = owner; }

  // The header row and the value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBaseConventional_S_RibPlate> kAttributes[];

private:
  double m_dA1 = DBL_MIN;
  double m_dA2 = DBL_MIN;
  double m_dB1 = DBL_MIN;
  double m_dB2 = DBL_MIN;
  double m_dT = DBL_MIN;
  std::wstring m_sStrength;
  int m_nNX = INT_MIN;
  int m_nNY = INT_MIN;
  double m_dLengthEX = DBL_MIN;
  double m_dLengthEY = DBL_MIN;
  SecBaseOwnerKind m_owner;
};
