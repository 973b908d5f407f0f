// CKelStbSecSteelBeamSTaper: a part of a tapered beam, element StbSecSteelBeam_S_Taper of the S beam steel figure.
#pragma once

#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

class CKelStbSecSteelBeamSTaper : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;

  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};
