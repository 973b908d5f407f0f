// CKelStbSecSteelBeamSJoint: a part of a beam jointed along its length, element StbSecSteelBeam_S_Joint of the S beam steel figure.
#pragma once

#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

class CKelStbSecSteelBeamSJoint : public CKelStbSecSteelBeamSAbstract {
public:
  using CKelStbSecSteelBeamSAbstract::CKelStbSecSteelBeamSAbstract;

  const wchar_t* GetElementName() const override { return ElementName; }
  static const wchar_t* const ElementName;
};
