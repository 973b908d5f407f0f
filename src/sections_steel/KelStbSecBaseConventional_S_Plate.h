// CKelStbSecBaseConventional_S_Plate: the base plate of a conventional column base, and its record
// stStbSecBaseConventionalPlate.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "joints/KelStbBase.h"
#include "sections_steel/KelStbSecBaseOwner.h"

// The values of one base plate. Every number starts at zero and the text empty.
struct stStbSecBaseConventionalPlate {
  double thickness = 0.0;         // the plate's thick ("t")
  double lengthX = 0.0;           // "B_X"
  double lengthY = 0.0;           // "B_Y"
  double boltHoleDiameter = 0.0;  // "D_bolthole"
  double corners[8] = {};         // corner cuts C1_X, C1_Y, C2_X, C2_Y, C3_X, C3_Y, C4_X, C4_Y
  double offsetX = 0.0;           // henshin_X ("offset_X")
  double offsetY = 0.0;           // henshin_Y ("offset_Y")
  std::wstring strength;
  int temp = 0;                   // the inherited temp field; not part of the document
};

// "StbSecBaseConventional_S_Plate", or "_CFT_Plate" / "_SRC_Plate" under a CFT or SRC column section.
const wchar_t* GetSecBasePlateElementName(SecBaseOwnerKind owner);

// The plate keeps the geometry of the connection-detail base plate (thick, lengths, corners, henshin as the
// offsets, strength, temp) under its own attribute names, and adds the bolt hole diameter. Id, id_bolt,
// id_bolt_num and temp are never written.
class CKelStbSecBaseConventional_S_Plate : public CKelStbBase {
public:
  // The owner kind is that of the section owning the base (see SecBaseOwnerKind).
  explicit CKelStbSecBaseConventional_S_Plate(CKelStbManager* pManager,
                                              SecBaseOwnerKind owner = SecBaseOwnerKind::Other);
  ~CKelStbSecBaseConventional_S_Plate() override = default;

  // False when the element has no attribute or one cannot be read. Corners and offsets missing from the
  // element become 0.0; the other fields keep what they held.
  bool Load(kel::XmlReader& reader) override;
  // Corners and offsets only outside the band -0.0001..0.0001, the others always.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;

  using CKelStbBase::Set;
  // Every field of the record; id, id_bolt and id_bolt_num are kept, temp is kept when INT_MIN. True.
  bool Set(const stStbSecBaseConventionalPlate& record);
  // The same fields back into the record. True.
  bool Get(stStbSecBaseConventionalPlate& record) const;

  // DBL_MIN until read or set.
  double GetBoltHoleDiameter() const { return m_dBoltHoleDiameter; }

  SecBaseOwnerKind GetOwnerKind() const { return m_owner; }
  void SetOwnerKind(SecBaseOwnerKind owner) { m_owner = owner; }

  // The header row and the value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBaseConventional_S_Plate> kAttributes[];

private:
  double m_dBoltHoleDiameter = DBL_MIN;
  SecBaseOwnerKind m_owner;
};
