// CKelStbSecBarArrangementTriangle: one layer of the bars of a triangular footing.
#include "sections_concrete/KelStbSecBarArrangementTriangle.h"

#include "core/KelStbVersionSplit.h"

const wchar_t* const CKelStbSecBarArrangementTriangle::ElementName13 = L"StbSecTriangle";
const wchar_t* const CKelStbSecBarArrangementTriangle::ElementName20 = L"StbSecBarFoundation_RC_Tri";

const wchar_t* CKelStbSecBarArrangementTriangle::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}
