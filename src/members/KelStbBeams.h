// CKelStbBeams: the beams StbBeams of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "geometry/KelGePoint3d.h"
#include "members/KelStbBeam.h"
#include "core/KelStbMemberList.h"

class CKelStbBeams : public CKelStbMemberList<CKelStbBeam> {
public:
  explicit CKelStbBeams(CKelStbManager* pManager);
  ~CKelStbBeams() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbBeam::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddBeam(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
  // The first member whose key (the last argument of AddBeam) equals nKey, or null.
  CKelStbBeam* FindBeamByUserKey(int nKey) const;
  // The first beam in order on which the point lies strictly between the end nodes (see
  // CKelStbGirder::IsPointOnMember), or null.
  CKelStbBeam* FindBeamAtPoint(const CKelGePoint3d& point) const;
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbBeam>>& GetBeams() const { return m_items; }
};
