// CKelStbStripFootings: the strip footings StbStrip_Footings (1.x) or StbStripFootings (2.0), in order.
#pragma once

#include <memory>
#include <vector>

#include "members/KelStbStripFooting.h"
#include "members/KelStbMemberList.h"

class CKelStbStripFootings : public CKelStbMemberList<CKelStbStripFooting> {
public:
  explicit CKelStbStripFootings(CKelStbManager* pManager);
  ~CKelStbStripFootings() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbStripFooting::Set). Returns the id, or
  // -1 when Set fails.
  int AddStripFooting(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, int nIdSection,
                      const wchar_t* szKindStructure, double dLevel, double dOffset, double dLengthExStart,
                      double dLengthExEnd);
};
