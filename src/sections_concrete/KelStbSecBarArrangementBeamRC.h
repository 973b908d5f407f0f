// CKelStbSecBarArrangementBeamRC: the bar arrangement of an RC beam section; in 2.0
// StbSecBarArrangementBeam_RC with the cover depths, bar centre distances and bar lengths.
#pragma once

#include <cfloat>
#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangement.h"

// In a 1.x document it is the plain container (no attributes, bar sets of any kind). Only Load sets the own
// fields. Its dump is the bar sets' rows only, in every version.
class CKelStbSecBarArrangementBeamRC : public CKelStbSecBarArrangement {
public:
  explicit CKelStbSecBarArrangementBeamRC(CKelStbManager* pManager) : CKelStbSecBarArrangement(pManager) {}
  ~CKelStbSecBarArrangementBeamRC() override = default;

  // 2.0: the attributes (unknown ones logged), then, unless the element is empty, the beam bar sets in place
  // of those held; other children are logged and skipped. False as the base's Load is; the reader is then at
  // the end of this element. 1.x: the base's Load.
  bool Load(kel::XmlReader& reader) override;
  // 2.0: start tag, the attributes that are set, the bar sets, end tag; false (logged) at the first failing
  // write. 1.x: the base's Save.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName20;

  // The beam set the same over the beam (see the base).
  bool AddBarSet(const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st, int nMainBottom1st,
                 int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb,
                 const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
                 const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb, const wchar_t* szStrengthBarSpacing,
                 int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st,
                 int n2ndMainTop2nd, int n2ndMainTop3rd, int n2ndMainBottom1st, int n2ndMainBottom2nd,
                 int n2ndMainBottom3rd, int nWeb, int nBarSpacing, double dPitchBarSpacing) {
    return CKelStbSecBarArrangement::AddBarSet(
        szDMain, szDStirrup, nMainTop1st, nMainBottom1st, nStirrup, dPitchStirrup, szD2ndMain, szDWeb,
        szDBarSpacing, szStrengthMain, szStrength2ndMain, szStrengthStirrup, szStrengthWeb, szStrengthBarSpacing,
        nMainTop2nd, nMainTop3rd, nMainBottom2nd, nMainBottom3rd, n2ndMainTop1st, n2ndMainTop2nd, n2ndMainTop3rd,
        n2ndMainBottom1st, n2ndMainBottom2nd, n2ndMainBottom3rd, nWeb, nBarSpacing, dPitchBarSpacing);
  }
  // The beam set at one position of a start-centre-end arrangement (see the base).
  bool AddBarSet(const wchar_t* szPos, const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st,
                 int nMainBottom1st, int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain,
                 const wchar_t* szDWeb, const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain,
                 const wchar_t* szStrength2ndMain, const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb,
                 const wchar_t* szStrengthBarSpacing, int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd,
                 int nMainBottom3rd, int n2ndMainTop1st, int n2ndMainTop2nd, int n2ndMainTop3rd,
                 int n2ndMainBottom1st, int n2ndMainBottom2nd, int n2ndMainBottom3rd, int nWeb, int nBarSpacing,
                 double dPitchBarSpacing) {
    return CKelStbSecBarArrangement::AddBarSet(
        szPos, szDMain, szDStirrup, nMainTop1st, nMainBottom1st, nStirrup, dPitchStirrup, szD2ndMain, szDWeb,
        szDBarSpacing, szStrengthMain, szStrength2ndMain, szStrengthStirrup, szStrengthWeb, szStrengthBarSpacing,
        nMainTop2nd, nMainTop3rd, nMainBottom2nd, nMainBottom3rd, n2ndMainTop1st, n2ndMainTop2nd, n2ndMainTop3rd,
        n2ndMainBottom1st, n2ndMainBottom2nd, n2ndMainBottom3rd, nWeb, nBarSpacing, dPitchBarSpacing);
  }

  double GetDepthCoverLeft() const { return m_dDepthCoverLeft; }
  double GetDepthCoverRight() const { return m_dDepthCoverRight; }
  double GetDepthCoverTop() const { return m_dDepthCoverTop; }
  double GetDepthCoverBottom() const { return m_dDepthCoverBottom; }
  double GetInterval() const { return m_dInterval; }
  double GetCenterTop() const { return m_dCenterTop; }
  double GetCenterBottom() const { return m_dCenterBottom; }
  double GetCenterSide() const { return m_dCenterSide; }
  double GetCenterInterval() const { return m_dCenterInterval; }
  double GetLengthBarStart() const { return m_dLengthBarStart; }
  double GetLengthBarEnd() const { return m_dLengthBarEnd; }

  static const KelStbAttribute<CKelStbSecBarArrangementBeamRC> kAttributes[];

private:
  double m_dDepthCoverLeft = DBL_MIN;
  double m_dDepthCoverRight = DBL_MIN;
  double m_dDepthCoverTop = DBL_MIN;
  double m_dDepthCoverBottom = DBL_MIN;
  double m_dInterval = DBL_MIN;
  double m_dCenterTop = DBL_MIN;
  double m_dCenterBottom = DBL_MIN;
  double m_dCenterSide = DBL_MIN;
  double m_dCenterInterval = DBL_MIN;
  double m_dLengthBarStart = DBL_MIN;
  double m_dLengthBarEnd = DBL_MIN;
};
