// CKelStbSecBarArrangementRectColumnNotSame: the bars of a rectangular column at one position of it.
#pragma once

#include "sections_concrete/KelStbSecBarArrangementRectColumnSet.h"

class CKelStbSecBarArrangementRectColumnNotSame : public CKelStbSecBarArrangementRectColumnSet {
public:
  explicit CKelStbSecBarArrangementRectColumnNotSame(CKelStbManager* pManager);
  ~CKelStbSecBarArrangementRectColumnNotSame() override = default;

  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_RECT_COLUMN_NOT_SAME; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // pos (null: empty), the three main counts, pitch_band and the two band counts are stored as given, unset
  // values too; the rest only when given (INT_MIN, DBL_MIN). Designations and strengths are not touched.
  // Always true.
  bool Set(const wchar_t* szPos, int nMainX1st, int nMainY1st, int nMainTotal, double dPitchBand,
           int nBandDirectionX, int nBandDirectionY, int nMainX2nd, int nMainY2nd, int n2ndMainX1st,
           int n2ndMainX2nd, int n2ndMainY1st, int n2ndMainY2nd, int nAxial, double dPitchBarSpacing,
           int nBarSpacingX, int nBarSpacingY);
};
