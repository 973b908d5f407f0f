// CKelStbJointShapeTWebHShort: the short web splice of the H member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeTWebHShort
    : public kel::joints::NamedPart<CKelStbJointShapeHWeb, CKelStbJointShapeTWebHShort> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
