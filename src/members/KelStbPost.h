// CKelStbPost: one post StbPost; the data, reading, writing and dump of a column under another name.
#pragma once

#include "members/KelStbColumn.h"

class CKelStbPost : public CKelStbColumn {
public:
  explicit CKelStbPost(CKelStbManager* pManager) : CKelStbColumn(pManager) {}
  ~CKelStbPost() override;

  // "StbPost" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
};
