// CKelStbSecBarArrangementRect: one layer of the bars of a rectangular footing.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangementAbstract.h"

// A position text, a strength, a bar diameter and a bar count. The triangular and three-way footing sets are
// this set under other names and kinds.
class CKelStbSecBarArrangementRect : public CKelStbSecBarArrangementAbstract {
public:
  explicit CKelStbSecBarArrangementRect(CKelStbManager* pManager) : CKelStbSecBarArrangementAbstract(pManager) {}
  ~CKelStbSecBarArrangementRect() override = default;

  // The version's attributes, "D" read as a bar designation ("SD13" gives 13.0); unknown ones are logged
  // under Load13 or Load20 and ignored. False when the element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, "pos", "strength" when set, "D" as "D" and the diameter, the count ("count" in 1.x, "N" in 2.0,
  // also when unset), end tag. The element is closed also after a failed attribute, and the failure is still
  // the result.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // The diameter and the count as stored, the pitch DBL_MIN, whatever the group; always 0.
  int GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const override;
  const std::wstring& GetPos() const override { return m_sPos; }
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_RECT; }
  void Dump(std::FILE* file) const override;

  // Position (null: empty), diameter and count as given, unset values too; the strength when not null.
  // Always true.
  bool Set(const wchar_t* szPos, double dDiameter, int nCount, const wchar_t* szStrength);

  double GetDiameter() const { return m_dDiameter; }
  int GetCount() const { return m_nCount; }

  static const KelStbAttribute<CKelStbSecBarArrangementRect> kAttributes[];

private:
  std::wstring m_sPos;
  std::wstring m_sStrength;
  double m_dDiameter = DBL_MIN;
  int m_nCount = INT_MIN;
};
