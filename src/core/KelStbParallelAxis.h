// CKelStbParallelAxis: one axis of a 2.0 parallel axis group, element StbParallelAxis; a grid axis under its own name.
#pragma once

#include "core/KelStbAxis.h"

class CKelStbParallelAxis : public CKelStbAxis {
public:
  explicit CKelStbParallelAxis(CKelStbManager* pManager) : CKelStbAxis(pManager) {}

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
