// CKelStbJointShapeCrossXFlange: the flange splice of the X direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeCrossXFlange
    : public kel::joints::NamedPart<CKelStbJointShapeHFlange, CKelStbJointShapeCrossXFlange> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
