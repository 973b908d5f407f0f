// CKelStbJointShapeCrossYFlange: the flange splice of the Y direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHFlange.h"

class CKelStbJointShapeCrossYFlange : public CKelStbJointShapeHFlange {
public:
  explicit CKelStbJointShapeCrossYFlange(CKelStbManager* pManager);
  ~CKelStbJointShapeCrossYFlange() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
