// CKelStbJointShapeTWebT: the web splice of the T member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointShapeTWebT : public CKelStbJointShapeHWeb {
public:
  explicit CKelStbJointShapeTWebT(CKelStbManager* pManager);
  ~CKelStbJointShapeTWebT() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
