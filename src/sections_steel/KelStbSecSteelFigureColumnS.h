// CKelStbSecSteelFigureColumnS: the ST-Bridge 2.0 steel figure StbSecSteelFigureColumn_S of a steel column section:
// the joints at its ends and its Same, NotSame and ThreeTypes parts.
// The Add operations, GetFigures and the part getters come from CKelStbSecSteelFigureSBase.
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelColumn.h"
#include "sections_steel/KelStbSecSteelColumnSNotSame.h"
#include "sections_steel/KelStbSecSteelColumnSSame.h"
#include "sections_steel/KelStbSecSteelColumnSThreeTypes.h"
#include "sections_steel/KelStbSecSteelFigureSBase.h"

class CKelStbSecSteelFigureColumnS
    : public CKelStbSecSteelFigureSBase<stStbSecSteelColumn, CKelStbSecSteelColumnSAbstract,
                                        CKelStbSecSteelColumnSSame, CKelStbSecSteelColumnSNotSame,
                                        CKelStbSecSteelColumnSThreeTypes> {
public:
  explicit CKelStbSecSteelFigureColumnS(CKelStbManager* pManager);
  ~CKelStbSecSteelFigureColumnS() override;

  // The attributes, if any (none is accepted), then the parts in document order within each variant; other
  // children are logged and skipped, other nodes logged with "type =%d value =%s\n". False when an attribute
  // or a child's name cannot be read or a part fails to load (it is not kept).
  bool Load(kel::XmlReader& reader) override;
  // The attributes that are set, then the Same, NotSame and ThreeTypes parts; false at the first failing
  // write.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelFigureColumn_S" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // base_type when not null, the joint ids as given (INT_MIN unsets them), then the parts of the records
  // (one: a Same part; two: two NotSame parts; three or more: ThreeTypes parts of the first three), appended
  // to those the figure holds. False only when a part's Set fails.
  bool Set(std::span<const stStbSecSteelColumn> records, int jointIdTop, int jointIdBottom, const wchar_t* szBaseType);

  const std::wstring& GetBaseType() const { return m_sBaseType; }
  int GetJointIdTop() const { return m_nJointIdTop; }
  int GetJointIdBottom() const { return m_nJointIdBottom; }

  // The parts' rows, then the figure's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureColumnS> kAttributes[];

private:
  std::wstring m_sBaseType;
  int m_nJointIdTop = INT_MIN;
  int m_nJointIdBottom = INT_MIN;
};
