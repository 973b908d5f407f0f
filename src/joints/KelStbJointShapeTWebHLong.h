// CKelStbJointShapeTWebHLong: the long web splice of the H member of a T joint shape;
// read, written and dumped as its base part is.
#pragma once

#include "joints/KelStbJointShapeHWeb.h"

class CKelStbJointShapeTWebHLong : public CKelStbJointShapeHWeb {
public:
  explicit CKelStbJointShapeTWebHLong(CKelStbManager* pManager);
  ~CKelStbJointShapeTWebHLong() override;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
