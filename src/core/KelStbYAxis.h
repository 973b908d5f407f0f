// CKelStbYAxis: a Y axis of the 1.x grid, element StbY_Axis; a grid axis under its own name.
#pragma once

#include "core/KelStbAxis.h"

class CKelStbYAxis : public CKelStbAxis {
public:
  explicit CKelStbYAxis(CKelStbManager* pManager) : CKelStbAxis(pManager) {}

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
