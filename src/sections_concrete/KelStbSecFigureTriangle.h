// CKelStbSecFigureTriangle: a triangular footing outline; it reads, writes and dumps as the rectangle does.
#pragma once

#include "sections_concrete/KelStbSecFigureRect.h"

class CKelStbSecFigureTriangle : public CKelStbSecFigureRect {
public:
  // The use is SFRT_OTHER when read from 1.x, SFRT_FOUNDATION_TRIANGLE when read from 2.0.
  CKelStbSecFigureTriangle(CKelStbManager* pManager, enSecFigRectType type);
  ~CKelStbSecFigureTriangle() override = default;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;

  // Width X, width Y and depth: 3.
  int GetSize(double* sizes) const override;
  // All eight values cleared, then the second pair (width X, width Y): 4.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_TRIANGLE; }
};
