// CKelStbSecSteelFigureBraceS: the ST-Bridge 2.0 steel figure StbSecSteelFigureBrace_S of a steel brace section:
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
#include "sections_steel/KelStbSecSteelBrace.h"
#include "sections_steel/KelStbSecSteelBraceSNotSame.h"
#include "sections_steel/KelStbSecSteelBraceSSame.h"
#include "sections_steel/KelStbSecSteelBraceSThreeTypes.h"
#include "sections_steel/KelStbSecSteelFigureSBase.h"

class CKelStbSecSteelFigureBraceS
    : public CKelStbSecSteelFigureSBase<stStbSecSteelBrace, CKelStbSecSteelBraceSAbstract,
                                        CKelStbSecSteelBraceSSame, CKelStbSecSteelBraceSNotSame,
                                        CKelStbSecSteelBraceSThreeTypes> {
public:
  explicit CKelStbSecSteelFigureBraceS(CKelStbManager* pManager);
  ~CKelStbSecSteelFigureBraceS() override;

  // The attributes, if any (none is accepted), then the parts in document order within each variant; other
  // children are logged and skipped, other nodes logged with "type =%d value =%s\n". False when an attribute
  // or a child's name cannot be read or a part fails to load (it is not kept).
  bool Load(kel::XmlReader& reader) override;
  // The attributes that are set, then the Same, NotSame and ThreeTypes parts; false at the first failing
  // write.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelFigureBrace_S" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The joint ids as given (INT_MIN unsets them), then the parts of the records (one: a Same part; two: two
  // NotSame parts; three or more: ThreeTypes parts of the first three), appended to those the figure holds.
  // False only when a part's Set fails.
  bool Set(std::span<const stStbSecSteelBrace> records, int jointIdStart, int jointIdEnd);

  int GetJointIdStart() const { return m_nJointIdStart; }
  int GetJointIdEnd() const { return m_nJointIdEnd; }

  // The parts' rows, then the figure's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureBraceS> kAttributes[];

private:
  int m_nJointIdStart = INT_MIN;
  int m_nJointIdEnd = INT_MIN;
};
