// CKelStbJointShapeCrossXWebLong: the long web splice of the X direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointShapeCrossXWebLong : public CKelStbJointShapeHWeb {
public:
  explicit CKelStbJointShapeCrossXWebLong(CKelStbManager* pManager);
  ~CKelStbJointShapeCrossXWebLong() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
