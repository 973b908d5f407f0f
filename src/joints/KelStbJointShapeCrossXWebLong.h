// CKelStbJointShapeCrossXWebLong: the long web splice of the X direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeCrossXWebLong
    : public kel::joints::NamedPart<CKelStbJointShapeHWeb, CKelStbJointShapeCrossXWebLong> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
