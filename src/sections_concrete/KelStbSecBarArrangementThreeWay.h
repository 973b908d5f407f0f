// CKelStbSecBarArrangementThreeWay: one direction of the bars of a three-way footing.
#pragma once

#include "sections_concrete/KelStbSecBarArrangementRect.h"

// The rectangular footing's set under other element names and another kind; its log texts name that set.
class CKelStbSecBarArrangementThreeWay : public CKelStbSecBarArrangementRect {
public:
  explicit CKelStbSecBarArrangementThreeWay(CKelStbManager* pManager) : CKelStbSecBarArrangementRect(pManager) {}
  ~CKelStbSecBarArrangementThreeWay() override = default;

  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_THREE_WAY; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;
};
