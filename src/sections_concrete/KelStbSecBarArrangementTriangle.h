// CKelStbSecBarArrangementTriangle: one layer of the bars of a triangular footing.
#pragma once

#include "core/KelStbElementSpelling.h"
#include "sections_concrete/KelStbSecBarArrangementRect.h"

// The rectangular footing's set under other element names and another kind; its log texts name that set.
class CKelStbSecBarArrangementTriangle : public CKelStbSecBarArrangementRect {
public:
  explicit CKelStbSecBarArrangementTriangle(CKelStbManager* pManager) : CKelStbSecBarArrangementRect(pManager) {}
  ~CKelStbSecBarArrangementTriangle() override = default;

  // Notes which of its two 2.0 names the element carries, then loads as the rectangular set does.
  bool Load(kel::XmlReader& reader) override;
  // ElementName13 in 1.x; in 2.0 the name it was read with, or the 2.0.2 schema's for a set made here.
  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_TRIANGLE; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;
  // "StbSecBarFoundation_RC_Triangle": the 2.0.2 schema spells out the name that ElementName20 shortens.
  static const wchar_t* const StandardName20;

private:
  KelStbElementSpelling m_spelling;
};
