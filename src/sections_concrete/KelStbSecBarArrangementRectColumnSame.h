// CKelStbSecBarArrangementRectColumnSame: the bars of a rectangular column, the same over the whole column.
#pragma once

#include "sections_concrete/KelStbSecBarArrangementRectColumnSet.h"

class CKelStbSecBarArrangementRectColumnSame : public CKelStbSecBarArrangementRectColumnSet {
public:
  explicit CKelStbSecBarArrangementRectColumnSame(CKelStbManager* pManager);
  ~CKelStbSecBarArrangementRectColumnSame() override = default;

  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_RECT_COLUMN_SAME; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // D_main and D_band (null: empty), the three main counts, pitch_band and the two band counts are stored as
  // given, unset values too; the rest only when given (text not null, INT_MIN, DBL_MIN). Always true.
  bool Set(const wchar_t* szDMain, const wchar_t* szDBand, int nMainX1st, int nMainY1st, int nMainTotal,
           double dPitchBand, int nBandDirectionX, int nBandDirectionY, const wchar_t* szD2ndMain,
           const wchar_t* szDAxial, const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain,
           const wchar_t* szStrength2ndMain, const wchar_t* szStrengthAxial, const wchar_t* szStrengthBand,
           const wchar_t* szStrengthBarSpacing, int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd,
           int n2ndMainY1st, int n2ndMainY2nd, int nAxial, double dPitchBarSpacing, int nBarSpacingX,
           int nBarSpacingY);
};
