// CKelStbSlabs: the slabs StbSlabs of the model, in document order. Slabs are only read: no add, no dump.
#pragma once

#include "core/KelStbMemberList.h"
#include "members/KelStbSlab.h"

class CKelStbSlabs : public CKelStbMemberList<CKelStbSlab> {
public:
  explicit CKelStbSlabs(CKelStbManager* pManager);
  ~CKelStbSlabs() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;
};
