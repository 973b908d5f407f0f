// CKelStbFoundationColumns: the foundation columns StbFoundationColumns of the model, in order.
#pragma once

#include <memory>
#include <vector>

#include "members/KelStbFoundationColumn.h"
#include "members/KelStbMemberList.h"

class CKelStbFoundationColumns : public CKelStbMemberList<CKelStbFoundationColumn> {
public:
  explicit CKelStbFoundationColumns(CKelStbManager* pManager);
  ~CKelStbFoundationColumns() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbFoundationColumn::Set). Returns the id, or
  // -1 when Set fails.
  int AddFoundationColumn(const wchar_t* szName, int nIdNode, const wchar_t* szKindStructure,
                          int nIdSectionFD, int nIdSectionWR, double dRotate, double dOffsetZ,
                          double dLengthFD, double dOffsetFDX, double dOffsetFDY, double dThicknessFDStartX,
                          double dThicknessFDEndX, double dThicknessFDStartY, double dThicknessFDEndY,
                          double dLengthWR);
};
