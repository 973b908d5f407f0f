// CKelStbJointShapeCrossXWebShort: the short web splice of the X direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeCrossXWebShort
    : public kel::joints::NamedPart<CKelStbJointShapeHWeb, CKelStbJointShapeCrossXWebShort> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
