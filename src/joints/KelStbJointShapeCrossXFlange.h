// CKelStbJointShapeCrossXFlange: the flange splice of the X direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"

class CKelStbJointShapeCrossXFlange : public CKelStbJointShapeHFlange {
public:
  explicit CKelStbJointShapeCrossXFlange(CKelStbManager* pManager);
  ~CKelStbJointShapeCrossXFlange() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
