// CKelStbJointShapeTFlangeT: the flange splice of the T member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"

class CKelStbJointShapeTFlangeT : public CKelStbJointShapeHFlange {
public:
  explicit CKelStbJointShapeTFlangeT(CKelStbManager* pManager);
  ~CKelStbJointShapeTFlangeT() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
