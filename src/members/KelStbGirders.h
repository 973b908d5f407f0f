// CKelStbGirders: the girders StbGirders of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <vector>

#include "members/KelStbGirder.h"
#include "members/KelStbMemberList.h"

class CKelStbGirders : public CKelStbMemberList<CKelStbGirder> {
public:
  explicit CKelStbGirders(CKelStbManager* pManager);
  ~CKelStbGirders() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbGirder::Set). Returns the id, or
  // -1 when Set fails.
  int AddGirder(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate, int nIdSection,
                const wchar_t* szKindStructure, bool bIsFoundation, double dOffset, double dLevel,
                double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ, double dOffsetEndX,
                double dOffsetEndY, double dOffsetEndZ, double dThicknessExTop, double dThicknessExBottom,
                double dThicknessExRight, double dThicknessExLeft, const wchar_t* szConditionStart,
                const wchar_t* szConditionEnd, double dHaunchStart, double dHaunchEnd, double dJointStart,
                double dJointEnd, const wchar_t* szKindHaunchStart, const wchar_t* szKindHaunchEnd,
                const wchar_t* szTypeHaunchH, const wchar_t* szTypeHaunchV, const wchar_t* szKindJointStart,
                const wchar_t* szKindJointEnd, const wchar_t* szSectionIOStart, const wchar_t* szSectionIOEnd,
                int nJointIdStart, int nJointIdEnd, int nUserKey);
  // The first member whose key (the last argument of AddGirder) equals nKey, or null.
  CKelStbGirder* FindGirderByUserKey(int nKey) const;
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbGirder>>& GetGirders() const { return m_items; }
};
