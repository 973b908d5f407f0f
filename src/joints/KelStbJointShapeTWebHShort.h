// CKelStbJointShapeTWebHShort: the short web splice of the H member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointShapeTWebHShort : public CKelStbJointShapeHWeb {
public:
  explicit CKelStbJointShapeTWebHShort(CKelStbManager* pManager);
  ~CKelStbJointShapeTWebHShort() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
