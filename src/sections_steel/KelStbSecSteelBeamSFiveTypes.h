// CKelStbSecSteelBeamSFiveTypes: one of up to five parts of a beam, element StbSecSteelBeam_S_FiveTypes of the S beam steel figure.
#pragma once

#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

class CKelStbSecSteelBeamSFiveTypes : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;

  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};
