// CKelStbJointShapeTFlangeH: the flange splice of the H member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"

class CKelStbJointShapeTFlangeH : public CKelStbJointShapeHFlange {
public:
  explicit CKelStbJointShapeTFlangeH(CKelStbManager* pManager);
  ~CKelStbJointShapeTFlangeH() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
