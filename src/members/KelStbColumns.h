// CKelStbColumns: the columns StbColumns of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <vector>

#include "members/KelStbColumn.h"
#include "members/KelStbMemberList.h"

class CKelStbColumns : public CKelStbMemberList<CKelStbColumn> {
public:
  explicit CKelStbColumns(CKelStbManager* pManager);
  ~CKelStbColumns() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbColumn::Set). Returns the id, or
  // -1 when Set fails.
  int AddColumn(const wchar_t* szName, int nIdNodeBottom, int nIdNodeTop, double dRotate, int nIdSection,
                const wchar_t* szKindStructure, double dOffsetX, double dOffsetY, double dOffsetBottomX,
                double dOffsetBottomY, double dOffsetBottomZ, double dOffsetTopX, double dOffsetTopY,
                double dOffsetTopZ, double dThicknessExStartX, double dThicknessExEndX,
                double dThicknessExStartY, double dThicknessExEndY, const wchar_t* szConditionBottom,
                const wchar_t* szConditionTop, double dJointTop, double dJointBottom,
                const wchar_t* szKindJointTop, const wchar_t* szKindJointBottom, int nUserKey);
  // The first member whose key (the last argument of AddColumn) equals nKey, or null.
  CKelStbColumn* FindColumnByUserKey(int nKey) const;
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbColumn>>& GetColumns() const { return m_items; }
};
