// CKelStbJointShapeCrossYWebShort: the short web splice of the Y direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeCrossYWebShort
    : public kel::joints::NamedPart<CKelStbJointShapeHWeb, CKelStbJointShapeCrossYWebShort> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
