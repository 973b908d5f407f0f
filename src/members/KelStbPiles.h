// CKelStbPiles: the piles StbPiles of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <vector>

#include "members/KelStbPile.h"
#include "core/KelStbMemberList.h"

class CKelStbPiles : public CKelStbMemberList<CKelStbPile> {
public:
  explicit CKelStbPiles(CKelStbManager* pManager);
  ~CKelStbPiles() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new pile with the manager's next id, set with the values (see CKelStbPile::Set). Returns 0 on success
  // (not the id; the id is still taken from the counter), -1 when Set fails.
  int AddPile(const wchar_t* szName, int nIdNode, int nIdSection, const wchar_t* szKindStructure,
              double dOffsetX, double dOffsetY, double dLevelTop, double dLengthAll, double dLengthHead,
              double dLengthFoot);
};
