// CKelStbJointShapeTFlangeT: the flange splice of the T member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeTFlangeT
    : public kel::joints::NamedPart<CKelStbJointShapeHFlange, CKelStbJointShapeTFlangeT> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
