// CKelStbSecBarArrangementThreeWay: one direction of the bars of a three-way footing.
#include "sections_concrete/KelStbSecBarArrangementThreeWay.h"

#include "core/KelStbVersionSplit.h"

const wchar_t* const CKelStbSecBarArrangementThreeWay::ElementName13 = L"StbSecThreeWay";
const wchar_t* const CKelStbSecBarArrangementThreeWay::ElementName20 = L"StbSecBarFoundation_RC_ThreeWay";

const wchar_t* CKelStbSecBarArrangementThreeWay::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}
