// CKelStbSecSteelColumnSRCAbstract: one steel part of the ST-Bridge 2.0 steel figure of an SRC column: a
// variant element (Same, NotSame, ThreeTypes) holding one shape child (H, box, pipe, cross or T), whose
// attribute names follow the arrangement.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

// The element name of a part: without an arrangement (one outside 0 to 4) the variant element
// "StbSecSteelColumn_SRC_" + "Same" / "NotSame" / "ThreeTypes" (variant 1 NotSame, 2 ThreeTypes, any other
// Same); with arrangement 0 to 4 (H, box, pipe, cross, T) the shape child, such as
// "StbSecColumn_SRC_NotSameShapeBox".
const wchar_t* GetSecColumnSRCElementName(int nVariant, int nArrangement);

class CKelStbSecSteelColumnSRCAbstract : public CKelStbElement {
public:
  explicit CKelStbSecSteelColumnSRCAbstract(CKelStbManager* pManager);
  ~CKelStbSecSteelColumnSRCAbstract() override = default;

  // LoadEx as a Same part.
  bool Load(kel::XmlReader& reader) override;
  // The variant element, with pos when not empty, and inside it the shape child with every attribute of its
  // arrangement (none without an arrangement). False at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelColumn_SRC_Same"; Save names its elements by the variant and arrangement instead.
  const wchar_t* GetElementName() const override;

  // Reads a variant element. A NotSame or ThreeTypes element keeps its pos and fails without attributes; a
  // Same element may have none, and its pos is ignored. The variant is recorded. Each shape child read
  // replaces the previous one; one that fails fails the part. Other children are logged and skipped.
  bool LoadEx(kel::XmlReader& reader, int nVariant);
  // Reads one shape child: records variant and arrangement, empties the texts and zeroes the offsets, then
  // takes the arrangement's attributes (a box or pipe "strength" gives both strengths of shape A). False
  // without attributes or when one cannot be read.
  bool LoadChild(kel::XmlReader& reader, int nVariant, int nArrangement);

  // INT_MIN until read.
  int GetVariant() const { return m_nVariant; }
  const std::wstring& GetPos() const { return m_sPos; }
  // INT_MIN until a shape child is read.
  int GetArrangement() const { return m_nArrangement; }
  const std::wstring& GetShapeA() const { return m_sShapeA; }
  const std::wstring& GetStrengthMainA() const { return m_sStrengthMainA; }
  const std::wstring& GetStrengthWebA() const { return m_sStrengthWebA; }
  const std::wstring& GetType() const { return m_sType; }
  double GetOffsetA1() const { return m_dOffsetA1; }
  double GetOffsetA2() const { return m_dOffsetA2; }
  const std::wstring& GetShapeB() const { return m_sShapeB; }
  const std::wstring& GetStrengthMainB() const { return m_sStrengthMainB; }
  const std::wstring& GetStrengthWebB() const { return m_sStrengthWebB; }
  double GetOffsetB1() const { return m_dOffsetB1; }
  double GetOffsetB2() const { return m_dOffsetB2; }

  // The shape child's header row (its element name and attributes in Save order) and value row; nothing
  // without an arrangement. Pos is not dumped.
  void Dump(std::FILE* file) const;

  // The attributes of the shape child per arrangement, in Save order.
  static const KelStbAttribute<CKelStbSecSteelColumnSRCAbstract> kAttributesH[];
  static const KelStbAttribute<CKelStbSecSteelColumnSRCAbstract> kAttributesBox[];
  static const KelStbAttribute<CKelStbSecSteelColumnSRCAbstract> kAttributesCross[];
  static const KelStbAttribute<CKelStbSecSteelColumnSRCAbstract> kAttributesT[];
  // The variant element's attribute.
  static const KelStbAttribute<CKelStbSecSteelColumnSRCAbstract> kAttributesVariant[];

private:
  // The table of the arrangement; empty outside 0 to 4.
  static KelStbAttributeTable<CKelStbSecSteelColumnSRCAbstract> TableOf(int nArrangement);

  int m_nVariant = INT_MIN;
  std::wstring m_sPos;
  int m_nArrangement = INT_MIN;
  std::wstring m_sShapeA;
  std::wstring m_sStrengthMainA;
  std::wstring m_sStrengthWebA;
  std::wstring m_sType;
  double m_dOffsetA1 = DBL_MIN;
  double m_dOffsetA2 = DBL_MIN;
  std::wstring m_sShapeB;
  std::wstring m_sStrengthMainB;
  std::wstring m_sStrengthWebB;
  double m_dOffsetB1 = DBL_MIN;
  double m_dOffsetB2 = DBL_MIN;
};
