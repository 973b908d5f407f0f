// CKelStbBraces: the braces StbBraces of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <vector>

#include "members/KelStbBrace.h"
#include "members/KelStbMemberList.h"

class CKelStbBraces : public CKelStbMemberList<CKelStbBrace> {
public:
  explicit CKelStbBraces(CKelStbManager* pManager);
  ~CKelStbBraces() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbBrace::Set). Returns the id, or
  // -1 when Set fails.
  int AddBrace(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate, int nIdSection,
               const wchar_t* szKindStructure, const wchar_t* szConditionStart, const wchar_t* szConditionEnd,
               const wchar_t* szFutureBrace, double dJointStart, double dJointEnd, const wchar_t* szKindJointStart,
               const wchar_t* szKindJointEnd, double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ,
               double dOffsetEndX, double dOffsetEndY, double dOffsetEndZ);
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbBrace>>& GetBraces() const { return m_items; }
};
