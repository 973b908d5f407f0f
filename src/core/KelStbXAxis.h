// CKelStbXAxis: an X axis of the 1.x grid, element StbX_Axis; a grid axis under its own name.
#pragma once

#include "core/KelStbAxis.h"

class CKelStbXAxis : public CKelStbAxis {
public:
  explicit CKelStbXAxis(CKelStbManager* pManager) : CKelStbAxis(pManager) {}

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
