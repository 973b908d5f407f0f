// CKelStbSecBarArrangementTriangle: one layer of the bars of a triangular footing.
#pragma once

#include "sections_concrete/KelStbSecBarArrangementRect.h"

// The rectangular footing's set under other element names and another kind; its log texts name that set.
class CKelStbSecBarArrangementTriangle : public CKelStbSecBarArrangementRect {
public:
  explicit CKelStbSecBarArrangementTriangle(CKelStbManager* pManager) : CKelStbSecBarArrangementRect(pManager) {}
  ~CKelStbSecBarArrangementTriangle() override = default;

  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_TRIANGLE; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;
};
