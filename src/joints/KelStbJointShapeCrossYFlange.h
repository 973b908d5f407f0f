// CKelStbJointShapeCrossYFlange: the flange splice of the Y direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeCrossYFlange
    : public kel::joints::NamedPart<CKelStbJointShapeHFlange, CKelStbJointShapeCrossYFlange> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
