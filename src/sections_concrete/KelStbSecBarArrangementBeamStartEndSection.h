// CKelStbSecBarArrangementBeamStartEndSection: the bars of a beam at its start or end.
#pragma once

#include "sections_concrete/KelStbSecBarArrangementBeamStartCenterEndSection.h"

// Everything but the element names and the kind is the start-centre-end set's, its log texts included.
class CKelStbSecBarArrangementBeamStartEndSection : public CKelStbSecBarArrangementBeamStartCenterEndSection {
public:
  explicit CKelStbSecBarArrangementBeamStartEndSection(CKelStbManager* pManager)
      : CKelStbSecBarArrangementBeamStartCenterEndSection(pManager) {}
  ~CKelStbSecBarArrangementBeamStartEndSection() override = default;

  const wchar_t* GetElementName() const override;
  SEC_BAR_ARRANGEMENT_ENUM GetKind() const override { return SBA_BEAM_START_END_SECTION; }
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;
};
