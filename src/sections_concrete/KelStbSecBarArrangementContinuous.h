// CKelStbSecBarArrangementContinuous: one layer of the bars of a strip footing.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangementAbstract.h"

// A position text, a strength, a bar diameter, a bar count and a pitch in whole units.
class CKelStbSecBarArrangementContinuous : public CKelStbSecBarArrangementAbstract {
public:
  explicit CKelStbSecBarArrangementContinuous(CKelStbManager* pManager)
      : CKelStbSecBarArrangementAbstract(pManager) {}
  ~CKelStbSecBarArrangementContinuous() override = default;

  // The version's attributes, "D" read as a bar designation ("SD13" gives 13.0); unknown ones are logged
  // under Load13 or Load20 and ignored. False when the element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, "pos", "strength" when set, "D" as "D" and the diameter, the count ("count" in 1.x, "N" in 2.0)
  // and "pitch" when set, end tag. The element is closed also after a failed attribute, and the failure is
  // still the result.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // The diameter and the count as stored and the pitch as a double (an unset pitch gives -2147483648.0),
  // whatever the group; always 0.
  int GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const override;
  const std::wstring& GetPos() const override { return m_sPos; }
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_CONTINUOUS; }
  void Dump(std::FILE* file) const override;

  // Position (null: empty) and diameter (null: unset) always; the strength when not null; the count when given
  // and not INT_MIN; the pitch when given and not DBL_MIN, cut toward zero to whole units (beyond the int
  // range: its nearest end; NaN: not stored). Always true.
  bool Set(const wchar_t* szPos, const double* pDiameter, const wchar_t* szStrength, const int* pCount,
           const double* pPitch);

  double GetDiameter() const { return m_dDiameter; }
  int GetCount() const { return m_nCount; }
  int GetPitch() const { return m_nPitch; }

  static const KelStbAttribute<CKelStbSecBarArrangementContinuous> kAttributes[];

private:
  std::wstring m_sPos;
  std::wstring m_sStrength;
  double m_dDiameter = DBL_MIN;
  int m_nCount = INT_MIN;
  int m_nPitch = INT_MIN;
};
