// CKelStbSecBarArrangementCircleColumnSame: one bar set for the whole circular column.
#include "sections_concrete/KelStbSecBarArrangementCircleColumnSame.h"

#include "core/KelStbVersionSplit.h"

// Describes the bars of a whole circular column with the shared circular set, its "pos" row
// switched off, and adds only the element name for the manager's version and a setter without a
// position.
const wchar_t* const CKelStbSecBarArrangementCircleColumnSame::ElementName13 = L"StbSecCircle_Column_Same";
const wchar_t* const CKelStbSecBarArrangementCircleColumnSame::ElementName20 = L"StbSecBarColumn_RC_CircleSame";

// The false makes the base skip the "pos" row, so m_sPos stays empty and GetPos returns an empty
// text.
CKelStbSecBarArrangementCircleColumnSame::CKelStbSecBarArrangementCircleColumnSame(CKelStbManager* pManager)
    : CKelStbSecBarArrangementCircleColumnSet(pManager, L"CKelStbSecBarArrangementCircleColumnSame", false) {}

const wchar_t* CKelStbSecBarArrangementCircleColumnSame::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecBarArrangementCircleColumnSame::Set(int nMain, double dPitchBand, int nAxial, int nBand,
                                                   double dPitchBarSpacing, int nBarSpacingX, int nBarSpacingY) {
  SetCounts(nMain, dPitchBand, nAxial, nBand, dPitchBarSpacing, nBarSpacingX, nBarSpacingY);
  return true;
}
