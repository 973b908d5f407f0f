// CKelStbSecBarArrangementRectColumnNotSame: one bar set of a rectangular column per position.
#include "sections_concrete/KelStbSecBarArrangementRectColumnNotSame.h"

#include "core/KelStbVersionSplit.h"

const wchar_t* const CKelStbSecBarArrangementRectColumnNotSame::ElementName13 = L"StbSecRect_Column_Not_Same";
const wchar_t* const CKelStbSecBarArrangementRectColumnNotSame::ElementName20 = L"StbSecBarColumn_RC_RectNotSame";

// The true keeps the pos row in the table that Load, Save and Dump work with (see Rows in the
// base). The class name is passed on because the base's code serves several classes and needs the
// concrete one.
CKelStbSecBarArrangementRectColumnNotSame::CKelStbSecBarArrangementRectColumnNotSame(CKelStbManager* pManager)
    : CKelStbSecBarArrangementRectColumnSet(pManager, L"CKelStbSecBarArrangementRectColumnNotSame", true) {}

const wchar_t* CKelStbSecBarArrangementRectColumnNotSame::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecBarArrangementRectColumnNotSame::Set(const wchar_t* szPos, int nMainX1st, int nMainY1st,
                                                    int nMainTotal, double dPitchBand, int nBandDirectionX,
                                                    int nBandDirectionY, int nMainX2nd, int nMainY2nd,
                                                    int n2ndMainX1st, int n2ndMainX2nd, int n2ndMainY1st,
                                                    int n2ndMainY2nd, int nAxial, double dPitchBarSpacing,
                                                    int nBarSpacingX, int nBarSpacingY) {
  // Replaced on each call, so a null clears the position of an earlier call.
  m_sPos = szPos ? szPos : L"";
  // The base decides which counts overwrite and which are kept when not given. Many neighbouring
  // arguments are ints, so two that are swapped still compile; keep to the order of SetCounts.
  SetCounts(nMainX1st, nMainY1st, nMainTotal, dPitchBand, nBandDirectionX, nBandDirectionY, nMainX2nd, nMainY2nd,
            n2ndMainX1st, n2ndMainX2nd, n2ndMainY1st, n2ndMainY2nd, nAxial, dPitchBarSpacing, nBarSpacingX,
            nBarSpacingY);
  return true;
}
