// CKelStbSecSteelBeamSHaunch: a part of a haunched beam, element StbSecSteelBeam_S_Haunch of the S beam steel figure.
#pragma once

#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

class CKelStbSecSteelBeamSHaunch : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;

  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};
