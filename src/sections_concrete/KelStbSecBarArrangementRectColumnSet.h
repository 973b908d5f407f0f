// CKelStbSecBarArrangementRectColumnSet: the fields, reading, writing and dump that the two rectangular column
// bar sets share.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangementAbstract.h"

// The bars of a rectangular column. The set for the whole column has a position field that it neither reads
// nor writes (it stays empty); the set for one position reads and writes "pos" first.
class CKelStbSecBarArrangementRectColumnSet : public CKelStbSecBarArrangementAbstract {
public:
  // The version's attributes; unknown ones are logged under Load13 or Load20 and ignored. False when the
  // element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, the version's attributes (Save13 or Save20), end tag; the element is closed also after a failed
  // attribute, and the failure is still the result.
  bool Save(kel::XmlWriter& writer) override;
  // Group 0: N_main_Y_1st; 1: N_main_X_1st; 2: N_band_direction_Y with pitch_band; 3: N_band_direction_X
  // with pitch_band.
  int GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const override;
  const std::wstring& GetPos() const override { return m_sPos; }
  std::wstring GetDMain() const override { return m_sDMain; }
  std::wstring GetDBarSpacing() const override { return m_sDBarSpacing; }
  std::wstring GetDBand() const override { return m_sDBand; }
  void Dump(std::FILE* file) const override;

  int GetNMainX1st() const { return m_nNMainX1st; }
  int GetNMainY1st() const { return m_nNMainY1st; }
  int GetNBandDirectionX() const { return m_nNBandDirectionX; }
  int GetNBandDirectionY() const { return m_nNBandDirectionY; }
  double GetPitchBand() const { return m_dPitchBand; }

  // "pos" first, then the attributes of both sets.
  static const KelStbAttribute<CKelStbSecBarArrangementRectColumnSet> kAttributes[];

protected:
  // className names the set in the log texts; hasPos tells whether "pos" is read and written.
  CKelStbSecBarArrangementRectColumnSet(CKelStbManager* pManager, const wchar_t* className, bool hasPos)
      : CKelStbSecBarArrangementAbstract(pManager), m_className(className), m_hasPos(hasPos) {}

  // The values both sets' Set stores: the leading ones as given, the others only when given.
  void SetCounts(int nMainX1st, int nMainY1st, int nMainTotal, double dPitchBand, int nBandDirectionX,
                 int nBandDirectionY, int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd,
                 int n2ndMainY1st, int n2ndMainY2nd, int nAxial, double dPitchBarSpacing, int nBarSpacingX,
                 int nBarSpacingY);

  std::wstring m_sPos;
  std::wstring m_sDMain;
  std::wstring m_sD2ndMain;
  std::wstring m_sDAxial;
  std::wstring m_sDBand;
  std::wstring m_sDBarSpacing;
  std::wstring m_sStrengthMain;
  std::wstring m_sStrength2ndMain;
  std::wstring m_sStrengthAxial;
  std::wstring m_sStrengthBand;
  std::wstring m_sStrengthBarSpacing;
  int m_nNMainX1st = INT_MIN;
  int m_nNMainX2nd = INT_MIN;
  int m_nNMainY1st = INT_MIN;
  int m_nNMainY2nd = INT_MIN;
  int m_nN2ndMainX1st = INT_MIN;
  int m_nN2ndMainX2nd = INT_MIN;
  int m_nN2ndMainY1st = INT_MIN;
  int m_nN2ndMainY2nd = INT_MIN;
  int m_nNMainTotal = INT_MIN;
  int m_nNAxial = INT_MIN;
  double m_dPitchBand = DBL_MIN;
  int m_nNBandDirectionX = INT_MIN;
  int m_nNBandDirectionY = INT_MIN;
  double m_dPitchBarSpacing = DBL_MIN;
  int m_nNBarSpacingX = INT_MIN;
  int m_nNBarSpacingY = INT_MIN;

private:
  KelStbAttributeTable<CKelStbSecBarArrangementRectColumnSet> Rows() const;

  const wchar_t* m_className;
  bool m_hasPos;
};
