// CKelStbBeam: one beam StbBeam; the data, reading, writing and dump of a girder under its own element name.
#pragma once

#include "members/KelStbGirder.h"

class CKelStbBeam : public CKelStbGirder {
public:
  explicit CKelStbBeam(CKelStbManager* pManager);
  ~CKelStbBeam() override = default;

  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
