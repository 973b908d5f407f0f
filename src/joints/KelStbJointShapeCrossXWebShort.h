// CKelStbJointShapeCrossXWebShort: the short web splice of the X direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointShapeCrossXWebShort : public CKelStbJointShapeHWeb {
public:
  explicit CKelStbJointShapeCrossXWebShort(CKelStbManager* pManager);
  ~CKelStbJointShapeCrossXWebShort() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
