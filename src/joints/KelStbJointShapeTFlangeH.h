// CKelStbJointShapeTFlangeH: the flange splice of the H member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeTFlangeH
    : public kel::joints::NamedPart<CKelStbJointShapeHFlange, CKelStbJointShapeTFlangeH> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
