// CKelStbSecBarArrangementBeamSet: the fields, reading, writing and dump that the beam bar sets share.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangementAbstract.h"

// The bars of a beam. The set for the whole beam has position fields that it neither reads nor writes (they
// stay empty); the sets for one position read and write "pos" first and, in 2.0, "pos_name".
class CKelStbSecBarArrangementBeamSet : public CKelStbSecBarArrangementAbstract {
public:
  // The version's attributes; unknown ones are logged under Load13 or Load20 and ignored. False when the
  // element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, the version's attributes (Save13 or Save20), end tag; the element is closed also after a failed
  // attribute, and the failure is still the result.
  bool Save(kel::XmlWriter& writer) override;
  // Groups 0 to 2: the top main counts, first to third layer; 3 to 5: the bottom main counts, third to first
  // layer; 6: N_stirrup with pitch_stirrup; 7: N_web.
  int GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const override;
  const std::wstring& GetPos() const override { return m_sPos; }
  std::wstring GetDMain() const override { return m_sDMain; }
  std::wstring GetD2ndMain() const override { return m_sD2ndMain; }
  std::wstring GetDStirrup() const override { return m_sDStirrup; }
  std::wstring GetDWeb() const override { return m_sDWeb; }
  std::wstring GetDBarSpacing() const override { return m_sDBarSpacing; }
  std::wstring GetStrengthMain() const override { return m_sStrengthMain; }
  std::wstring GetStrength2ndMain() const override { return m_sStrength2ndMain; }
  std::wstring GetStrengthStirrup() const override { return m_sStrengthStirrup; }
  std::wstring GetStrengthWeb() const override { return m_sStrengthWeb; }
  std::wstring GetStrengthBarSpacing() const override { return m_sStrengthBarSpacing; }
  void Dump(std::FILE* file) const override;

  int GetNMainTop1st() const { return m_nNMainTop1st; }
  int GetNMainTop2nd() const { return m_nNMainTop2nd; }
  int GetNMainTop3rd() const { return m_nNMainTop3rd; }
  int GetNMainBottom1st() const { return m_nNMainBottom1st; }
  int GetNMainBottom2nd() const { return m_nNMainBottom2nd; }
  int GetNMainBottom3rd() const { return m_nNMainBottom3rd; }
  int GetNStirrup() const { return m_nNStirrup; }
  double GetPitchStirrup() const { return m_dPitchStirrup; }
  int GetNWeb() const { return m_nNWeb; }

  // "pos" and "pos_name" first, then the attributes of every beam set.
  static const KelStbAttribute<CKelStbSecBarArrangementBeamSet> kAttributes[];

protected:
  // className names the set in the log texts; hasPos tells whether "pos" and "pos_name" are read and written.
  CKelStbSecBarArrangementBeamSet(CKelStbManager* pManager, const wchar_t* className, bool hasPos)
      : CKelStbSecBarArrangementAbstract(pManager), m_className(className), m_hasPos(hasPos) {}

  // What every beam set's Set stores: the first six as given (a null text as empty), the others only when
  // given (text not null, INT_MIN, DBL_MIN).
  void SetBars(const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st, int nMainBottom1st,
               int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb,
               const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
               const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb, const wchar_t* szStrengthBarSpacing,
               int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st,
               int n2ndMainTop2nd, int n2ndMainTop3rd, int n2ndMainBottom1st, int n2ndMainBottom2nd,
               int n2ndMainBottom3rd, int nWeb, int nBarSpacing, double dPitchBarSpacing);

  std::wstring m_sPos;
  std::wstring m_sPosName;
  std::wstring m_sDMain;
  std::wstring m_sD2ndMain;
  std::wstring m_sDStirrup;
  std::wstring m_sDWeb;
  std::wstring m_sDBarSpacing;
  std::wstring m_sStrengthMain;
  std::wstring m_sStrength2ndMain;
  std::wstring m_sStrengthStirrup;
  std::wstring m_sStrengthWeb;
  std::wstring m_sStrengthBarSpacing;
  int m_nNMainTop1st = INT_MIN;
  int m_nNMainTop2nd = INT_MIN;
  int m_nNMainTop3rd = INT_MIN;
  int m_nNMainBottom1st = INT_MIN;
  int m_nNMainBottom2nd = INT_MIN;
  int m_nNMainBottom3rd = INT_MIN;
  int m_nN2ndMainTop1st = INT_MIN;
  int m_nN2ndMainTop2nd = INT_MIN;
  int m_nN2ndMainTop3rd = INT_MIN;
  int m_nN2ndMainBottom1st = INT_MIN;
  int m_nN2ndMainBottom2nd = INT_MIN;
  int m_nN2ndMainBottom3rd = INT_MIN;
  int m_nNStirrup = INT_MIN;
  double m_dPitchStirrup = DBL_MIN;
  int m_nNWeb = INT_MIN;
  int m_nNBarSpacing = INT_MIN;
  double m_dPitchBarSpacing = DBL_MIN;

private:
  KelStbAttributeTable<CKelStbSecBarArrangementBeamSet> Rows() const;

  const wchar_t* m_className;
  bool m_hasPos;
};
