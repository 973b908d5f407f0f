// CKelStbSecBarArrangementBeamStartCenterEndSection: one bar set of a beam per position.
#include "sections_concrete/KelStbSecBarArrangementBeamStartCenterEndSection.h"

#include "core/KelStbVersionSplit.h"

// Binds the shared beam bar set to an element that carries a position, and supplies its two
// element names and its setter. Reading, writing and dumping stay in the base, which calls back
// here for the name that fits the manager's version. Set stores the position itself and hands the
// bar values to SetBars.
const wchar_t* const CKelStbSecBarArrangementBeamStartCenterEndSection::ElementName13 =
    L"StbSecBeam_Start_Center_End_Section";
const wchar_t* const CKelStbSecBarArrangementBeamStartCenterEndSection::ElementName20 = L"StbSecBarBeam_RC_ThreeTypes";

// The true makes the base keep the "pos" and "pos_name" rows. The class name given here also
// appears in the logs of classes derived from this one, as their constructor cannot pass another.
CKelStbSecBarArrangementBeamStartCenterEndSection::CKelStbSecBarArrangementBeamStartCenterEndSection(
    CKelStbManager* pManager)
    : CKelStbSecBarArrangementBeamSet(pManager, L"CKelStbSecBarArrangementBeamStartCenterEndSection", true) {}

// The version is asked on each call and not stored, so the name follows the manager.
const wchar_t* CKelStbSecBarArrangementBeamStartCenterEndSection::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecBarArrangementBeamStartCenterEndSection::Set(
    const wchar_t* szPos, const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st, int nMainBottom1st,
    int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb, const wchar_t* szDBarSpacing,
    const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain, const wchar_t* szStrengthStirrup,
    const wchar_t* szStrengthWeb, const wchar_t* szStrengthBarSpacing, int nMainTop2nd, int nMainTop3rd,
    int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st, int n2ndMainTop2nd, int n2ndMainTop3rd,
    int n2ndMainBottom1st, int n2ndMainBottom2nd, int n2ndMainBottom3rd, int nWeb, int nBarSpacing,
    double dPitchBarSpacing) {
  // SetBars does not know the position, so it is stored here. A null clears the old one.
  m_sPos = szPos ? szPos : L"";
  SetBars(szDMain, szDStirrup, nMainTop1st, nMainBottom1st, nStirrup, dPitchStirrup, szD2ndMain, szDWeb, szDBarSpacing,
          szStrengthMain, szStrength2ndMain, szStrengthStirrup, szStrengthWeb, szStrengthBarSpacing, nMainTop2nd,
          nMainTop3rd, nMainBottom2nd, nMainBottom3rd, n2ndMainTop1st, n2ndMainTop2nd, n2ndMainTop3rd,
          n2ndMainBottom1st, n2ndMainBottom2nd, n2ndMainBottom3rd, nWeb, nBarSpacing, dPitchBarSpacing);
  return true;
}
