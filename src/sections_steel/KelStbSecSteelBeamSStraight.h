// CKelStbSecSteelBeamSStraight: the beam's one shape over its whole length, element StbSecSteelBeam_S_Straight of the S beam steel figure.
#pragma once

#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

class CKelStbSecSteelBeamSStraight : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;

  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};
