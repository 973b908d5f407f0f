// CKelStbSecBaseConventional_S_AnchorBolt: the anchor bolts of a conventional column base, and their record
// stStbSecBaseConventionalBolt.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecBaseOwner.h"

// The values of one group of anchor bolts. Every number starts at zero and the text empty.
struct stStbSecBaseConventionalBolt {
  int kind = 0;              // 1 "HTB", any other value "ABR"
  int arrangement = 0;       // 1 "CUT", any other value "STD"
  double length = 0.0;       // "length_bolt"
  double diameter = 0.0;     // "name_bolt" as "M%d"
  std::wstring strength;     // "strength_bolt"
  double d1X = 0.0;
  double d2X = 0.0;
  double d1Y = 0.0;
  double d2Y = 0.0;
  int nX = 0;
  int nY = 0;
};

// "StbSecBaseConventional_S_AnchorBolt", or "_CFT_AnchorBolt" / "_SRC_AnchorBolt" under a CFT or SRC column.
const wchar_t* GetSecBaseAnchorBoltElementName(SecBaseOwnerKind owner);

class CKelStbSecBaseConventional_S_AnchorBolt : public CKelStbElement {
public:
  // The owner kind is that of the section owning the base (see SecBaseOwnerKind).
  explicit CKelStbSecBaseConventional_S_AnchorBolt(CKelStbManager* pManager,
                                                   SecBaseOwnerKind owner = SecBaseOwnerKind::Other);
  ~CKelStbSecBaseConventional_S_AnchorBolt() override = default;

  // False when the element has no attribute or one cannot be read.
  bool Load(kel::XmlReader& reader) override;
  // All eleven attributes, always.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;

  // kind_bolt "HTB" or "ABR", arrangement_bolt "CUT" or "STD", name_bolt "M" and the diameter cut toward
  // zero (22.7 gives M22), the rest copied. A diameter that is not a number or lies outside the int range
  // gives no bolt name: name_bolt keeps what it held and the result is false; otherwise true.
  bool Set(const stStbSecBaseConventionalBolt& record);
  // Kind 1 for kind_bolt "HTB" exactly, arrangement 1 for "CUT" exactly (else 0), the diameter read from
  // name_bolt after "M", the rest copied. True.
  bool Get(stStbSecBaseConventionalBolt& record) const;

  const std::wstring& GetKindBolt() const { return m_sKindBolt; }
  const std::wstring& GetNameBolt() const { return m_sNameBolt; }
  const std::wstring& GetArrangementBolt() const { return m_sArrangementBolt; }

  SecBaseOwnerKind GetOwnerKind() const { return m_owner; }
  void SetOwnerKind(SecBaseOwnerKind owner) { m_owner = owner; }

  // The header row and the value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBaseConventional_S_AnchorBolt> kAttributes[];

private:
  std::wstring m_sKindBolt;
  std::wstring m_sNameBolt;
  double m_dLengthBolt = DBL_MIN;
  std::wstring m_sStrengthBolt;
  std::wstring m_sArrangementBolt;
  double m_dD1X = DBL_MIN;
  double m_dD2X = DBL_MIN;
  double m_dD1Y = DBL_MIN;
  double m_dD2Y = DBL_MIN;
  int m_nNX = INT_MIN;
  int m_nNY = INT_MIN;
  SecBaseOwnerKind m_owner;
};
