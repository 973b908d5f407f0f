// CKelStbSecBarArrangementBeamStartCenterEndSection: the bars of a beam at one of its start, centre and end.
#pragma once

#include "sections_concrete/KelStbSecBarArrangementBeamSet.h"

class CKelStbSecBarArrangementBeamStartCenterEndSection : public CKelStbSecBarArrangementBeamSet {
public:
  explicit CKelStbSecBarArrangementBeamStartCenterEndSection(CKelStbManager* pManager);
  ~CKelStbSecBarArrangementBeamStartCenterEndSection() override = default;

  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_BEAM_START_CENTER_END_SECTION; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // pos, D_main and D_stirrup (null: empty), N_main_top_1st, N_main_bottom_1st, N_stirrup and pitch_stirrup
  // are stored as given, unset values too; the rest only when given (text not null, INT_MIN, DBL_MIN);
  // pos_name is not touched. Always true.
  bool Set(const wchar_t* szPos, const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st,
           int nMainBottom1st, int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb,
           const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
           const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb, const wchar_t* szStrengthBarSpacing,
           int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st,
           int n2ndMainTop2nd, int n2ndMainTop3rd, int n2ndMainBottom1st, int n2ndMainBottom2nd,
           int n2ndMainBottom3rd, int nWeb, int nBarSpacing, double dPitchBarSpacing);
};
