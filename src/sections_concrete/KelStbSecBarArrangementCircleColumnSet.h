// CKelStbSecBarArrangementCircleColumnSet: the fields, reading, writing and dump that the two circular column
// bar sets share.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangementAbstract.h"

// The bars of a circular column. The set for the whole column has a position field that it neither reads nor
// writes (it stays empty); the set for one position reads and writes "pos" first. The text getters keep the
// empty answers of the base.
class CKelStbSecBarArrangementCircleColumnSet : public CKelStbSecBarArrangementAbstract {
public:
  // The version's attributes; unknown ones are logged under Load13 or Load20 and ignored. False when the
  // element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, the version's attributes (Save13 or Save20), end tag; the element is closed also after a failed
  // attribute, and the failure is still the result.
  bool Save(kel::XmlWriter& writer) override;
  // Group 0: N_main; 1: N_band with pitch_band.
  int GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const override;
  const std::wstring& GetPos() const override { return m_sPos; }
  void Dump(std::FILE* file) const override;

  int GetNMain() const { return m_nNMain; }
  int GetNBand() const { return m_nNBand; }
  double GetPitchBand() const { return m_dPitchBand; }

  // "pos" first, then the attributes of both sets.
  static const KelStbAttribute<CKelStbSecBarArrangementCircleColumnSet> kAttributes[];

protected:
  // className names the set in the log texts; hasPos tells whether "pos" is read and written.
  CKelStbSecBarArrangementCircleColumnSet(CKelStbManager* pManager, const wchar_t* className, bool hasPos)
      : CKelStbSecBarArrangementAbstract(pManager), m_className(className), m_hasPos(hasPos) {}

  // The values both sets' Set stores: N_main and pitch_band as given, the others only when given.
  void SetCounts(int nMain, double dPitchBand, int nAxial, int nBand, double dPitchBarSpacing, int nBarSpacingX,
                 int nBarSpacingY);

  std::wstring m_sPos;
  std::wstring m_sDMain;
  std::wstring m_sDAxial;
  std::wstring m_sDBand;
  std::wstring m_sDBarSpacing;
  std::wstring m_sStrengthMain;
  std::wstring m_sStrengthAxial;
  std::wstring m_sStrengthBand;
  std::wstring m_sStrengthBarSpacing;
  int m_nNMain = INT_MIN;
  int m_nNAxial = INT_MIN;
  int m_nNBand = INT_MIN;
  double m_dPitchBand = DBL_MIN;
  double m_dPitchBarSpacing = DBL_MIN;
  int m_nNBarSpacingX = INT_MIN;
  int m_nNBarSpacingY = INT_MIN;

private:
  KelStbAttributeTable<CKelStbSecBarArrangementCircleColumnSet> Rows() const;

  const wchar_t* m_className;
  bool m_hasPos;
};
