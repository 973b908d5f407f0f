// CKelStbFromIfc, the element "StbFromIfc": declared for documents that come from IFC; never created.
#pragma once

#include "core/KelStbElement.h"

// Has no reading or writing of its own (Load and Save stay abstract) and no field; the root keeps no object
// of it and skips the element when reading.
class CKelStbFromIfc : public CKelStbElement {
public:
  explicit CKelStbFromIfc(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // The same name in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
