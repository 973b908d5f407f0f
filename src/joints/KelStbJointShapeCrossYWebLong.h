// CKelStbJointShapeCrossYWebLong: the long web splice of the Y direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointShapeCrossYWebLong : public CKelStbJointShapeHWeb {
public:
  explicit CKelStbJointShapeCrossYWebLong(CKelStbManager* pManager);
  ~CKelStbJointShapeCrossYWebLong() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
