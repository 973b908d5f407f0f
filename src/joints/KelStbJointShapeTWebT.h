// CKelStbJointShapeTWebT: the web splice of the T member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"
#include "joints/KelStbJointShapeNamedPart.h"

class CKelStbJointShapeTWebT
    : public kel::joints::NamedPart<CKelStbJointShapeHWeb, CKelStbJointShapeTWebT> {
public:
  using NamedPart::NamedPart;

  static const wchar_t* const ElementName;
};
