// CKelStbSecBarArrangementCircleColumnNotSame: the bars of a circular column at one position of it.
#pragma once

#include "sections_concrete/KelStbSecBarArrangementCircleColumnSet.h"

class CKelStbSecBarArrangementCircleColumnNotSame : public CKelStbSecBarArrangementCircleColumnSet {
public:
  explicit CKelStbSecBarArrangementCircleColumnNotSame(CKelStbManager* pManager);
  ~CKelStbSecBarArrangementCircleColumnNotSame() override = default;

  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_CIRCLE_COLUMN_NOT_SAME; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // pos (null: empty), N_main and pitch_band are stored as given, unset values too; the rest only when given
  // (INT_MIN, DBL_MIN). Designations and strengths are not touched. Always true.
  bool Set(const wchar_t* szPos, int nMain, double dPitchBand, int nAxial, int nBand, double dPitchBarSpacing,
           int nBarSpacingX, int nBarSpacingY);
};
