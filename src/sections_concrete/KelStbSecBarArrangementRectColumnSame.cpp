// CKelStbSecBarArrangementRectColumnSame: one bar set for the whole rectangular column.
#include "sections_concrete/KelStbSecBarArrangementRectColumnSame.h"

#include "core/KelStbVersionSplit.h"

const wchar_t* const CKelStbSecBarArrangementRectColumnSame::ElementName13 = L"StbSecRect_Column_Same";
const wchar_t* const CKelStbSecBarArrangementRectColumnSame::ElementName20 = L"StbSecBarColumn_RC_RectSame";

// The false drops the pos row: a set that holds for the whole column has no position. Its table
// then starts at D_main.
CKelStbSecBarArrangementRectColumnSame::CKelStbSecBarArrangementRectColumnSame(CKelStbManager* pManager)
    : CKelStbSecBarArrangementRectColumnSet(pManager, L"CKelStbSecBarArrangementRectColumnSame", false) {}

const wchar_t* CKelStbSecBarArrangementRectColumnSame::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecBarArrangementRectColumnSame::Set(
    const wchar_t* szDMain, const wchar_t* szDBand, int nMainX1st, int nMainY1st, int nMainTotal, double dPitchBand,
    int nBandDirectionX, int nBandDirectionY, const wchar_t* szD2ndMain, const wchar_t* szDAxial,
    const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
    const wchar_t* szStrengthAxial, const wchar_t* szStrengthBand, const wchar_t* szStrengthBarSpacing,
    int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd, int n2ndMainY1st, int n2ndMainY2nd,
    int nAxial, double dPitchBarSpacing, int nBarSpacingX, int nBarSpacingY) {
  // Main and band designations are replaced even by null, which empties them. They are the two
  // texts that the 2.0 table writes whether set or not.
  m_sDMain = szDMain ? szDMain : L"";
  m_sDBand = szDBand ? szDBand : L"";
  // A null from here on keeps the text already held, so a later call can change one designation
  // without repeating the others. It cannot clear one.
  SetIfGiven(m_sD2ndMain, szD2ndMain);
  SetIfGiven(m_sDAxial, szDAxial);
  SetIfGiven(m_sDBarSpacing, szDBarSpacing);
  SetIfGiven(m_sStrengthMain, szStrengthMain);
  SetIfGiven(m_sStrength2ndMain, szStrength2ndMain);
  SetIfGiven(m_sStrengthAxial, szStrengthAxial);
  SetIfGiven(m_sStrengthBand, szStrengthBand);
  SetIfGiven(m_sStrengthBarSpacing, szStrengthBarSpacing);
  // The counts arrive in a different order than in the parameter list above only as to place: the
  // second-layer ones follow the strengths there. SetCounts takes them without the texts between.
  SetCounts(nMainX1st, nMainY1st, nMainTotal, dPitchBand, nBandDirectionX, nBandDirectionY, nMainX2nd, nMainY2nd,
            n2ndMainX1st, n2ndMainX2nd, n2ndMainY1st, n2ndMainY2nd, nAxial, dPitchBarSpacing, nBarSpacingX,
            nBarSpacingY);
  return true;
}
