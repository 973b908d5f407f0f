// CKelStbFootings: the footings StbFootings of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <vector>

#include "members/KelStbFooting.h"
#include "members/KelStbMemberList.h"

class CKelStbFootings : public CKelStbMemberList<CKelStbFooting> {
public:
  explicit CKelStbFootings(CKelStbManager* pManager);
  ~CKelStbFootings() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbFooting::Set). Returns the id, or
  // -1 when Set fails.
  int AddFooting(const wchar_t* szName, int nIdNode, double dRotate, int nIdSection, double dOffsetX,
                 double dOffsetY, double dLevelBottom, double dThicknessStartX, double dThicknessEndX,
                 double dThicknessStartY, double dThicknessEndY, double dThicknessTop, double dThicknessBottom);
};
