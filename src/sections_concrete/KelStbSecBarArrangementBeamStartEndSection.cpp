// CKelStbSecBarArrangementBeamStartEndSection: one bar set of a beam at its start or end.
#include "sections_concrete/KelStbSecBarArrangementBeamStartEndSection.h"

#include "core/KelStbVersionSplit.h"

const wchar_t* const CKelStbSecBarArrangementBeamStartEndSection::ElementName13 = L"StbSecBeam_Start_End_Section";
const wchar_t* const CKelStbSecBarArrangementBeamStartEndSection::ElementName20 = L"StbSecBarBeam_RC_StartEnd";

const wchar_t* CKelStbSecBarArrangementBeamStartEndSection::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}
