// CKelStbSecBarArrangementCircleColumnNotSame: one bar set of a circular column per position.
#include "sections_concrete/KelStbSecBarArrangementCircleColumnNotSame.h"

#include "core/KelStbVersionSplit.h"

// Describes a circular column's bars at one position: the base does the reading and writing with
// its "pos" row switched on, this class gives the element name for the manager's version, and Set
// adds the position to the shared counts.
const wchar_t* const CKelStbSecBarArrangementCircleColumnNotSame::ElementName13 = L"StbSecCircle_Column_Not_Same";
const wchar_t* const CKelStbSecBarArrangementCircleColumnNotSame::ElementName20 = L"StbSecBarColumn_RC_CircleNotSame";

CKelStbSecBarArrangementCircleColumnNotSame::CKelStbSecBarArrangementCircleColumnNotSame(CKelStbManager* pManager)
    : CKelStbSecBarArrangementCircleColumnSet(pManager, L"CKelStbSecBarArrangementCircleColumnNotSame", true) {}

const wchar_t* CKelStbSecBarArrangementCircleColumnNotSame::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecBarArrangementCircleColumnNotSame::Set(const wchar_t* szPos, int nMain, double dPitchBand,
                                                      int nAxial, int nBand, double dPitchBarSpacing,
                                                      int nBarSpacingX, int nBarSpacingY) {
  // Null becomes an empty text, since a std::wstring must not be assigned a null pointer. An
  // earlier position is lost then.
  m_sPos = szPos ? szPos : L"";
  // Counts and pitches that are not given keep their earlier values.
  SetCounts(nMain, dPitchBand, nAxial, nBand, dPitchBarSpacing, nBarSpacingX, nBarSpacingY);
  return true;
}
