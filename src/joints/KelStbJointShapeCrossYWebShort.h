// CKelStbJointShapeCrossYWebShort: the short web splice of the Y direction of a cross joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointShapeCrossYWebShort : public CKelStbJointShapeHWeb {
public:
  explicit CKelStbJointShapeCrossYWebShort(CKelStbManager* pManager);
  ~CKelStbJointShapeCrossYWebShort() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
