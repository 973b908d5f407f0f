// CKelStbJointShapeTWebHLong: the long web splice of the H member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeTWebHLong
    : public kel::joints::NamedPart<CKelStbJointShapeHWeb, CKelStbJointShapeTWebHLong> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
