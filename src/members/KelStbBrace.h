// CKelStbBrace: one brace StbBrace between a start node and an end node, with its section, end conditions,
// the kind of force it takes, joints and end offsets.
#pragma once

#include <cstdio>
#include <set>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbBrace : public CKelStbIdElement {
public:
  explicit CKelStbBrace(CKelStbManager* pManager);
  ~CKelStbBrace() override = default;

  // Reads the attributes under the names of the document's version; an unknown one is logged. False when
  // the element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write (logged).
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id, name (null: empty), node ids, rotate (DBL_MIN too), section id and kind_structure (null: empty) are
  // stored as given; every other text only when not null (an empty text is stored), every other double only
  // when not DBL_MIN. The guid and the joint ids are left alone. Always true.
  bool Set(int id, const wchar_t* name, int idNodeStart, int idNodeEnd, double rotate, int idSection,
           const wchar_t* kindStructure, const wchar_t* conditionStart, const wchar_t* conditionEnd,
           const wchar_t* futureBrace, double jointStart, double jointEnd, const wchar_t* kindJointStart,
           const wchar_t* kindJointEnd, double offsetStartX, double offsetStartY, double offsetStartZ,
           double offsetEndX, double offsetEndY, double offsetEndZ);

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  int GetIdNodeStart() const { return m_nIdNodeStart; }
  int GetIdNodeEnd() const { return m_nIdNodeEnd; }
  double GetRotate() const { return m_dRotate; }
  int GetIdSection() const { return m_nIdSection; }
  const std::wstring& GetKindStructure() const { return m_sKindStructure; }
  const std::wstring& GetConditionStart() const { return m_sConditionStart; }
  const std::wstring& GetConditionEnd() const { return m_sConditionEnd; }
  const std::wstring& GetFutureBrace() const { return m_sFutureBrace; }
  double GetJointStart() const { return m_dJointStart; }
  double GetJointEnd() const { return m_dJointEnd; }
  const std::wstring& GetKindJointStart() const { return m_sKindJointStart; }
  const std::wstring& GetKindJointEnd() const { return m_sKindJointEnd; }
  double GetOffsetStartX() const { return m_dOffsetStartX; }
  double GetOffsetStartY() const { return m_dOffsetStartY; }
  double GetOffsetStartZ() const { return m_dOffsetStartZ; }
  double GetOffsetEndX() const { return m_dOffsetEndX; }
  double GetOffsetEndY() const { return m_dOffsetEndY; }
  double GetOffsetEndZ() const { return m_dOffsetEndZ; }
  int GetJointIdStart() const { return m_nJointIdStart; }
  int GetJointIdEnd() const { return m_nJointIdEnd; }

  // The start and end nodes.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The header row ("StbBrace" first) and the value row of the text dump: 34 columns in 2.0, 31 in 1.x.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbBrace> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  int m_nIdNodeStart = INT_MIN;
  int m_nIdNodeEnd = INT_MIN;
  double m_dRotate = 0.0;
  int m_nIdSection = INT_MIN;
  std::wstring m_sKindStructure;
  std::wstring m_sConditionStart;
  std::wstring m_sConditionEnd;
  std::wstring m_sFutureBrace;
  double m_dJointStart = DBL_MIN;
  double m_dJointEnd = DBL_MIN;
  std::wstring m_sKindJointStart;
  std::wstring m_sKindJointEnd;
  double m_dOffsetStartX = DBL_MIN;
  double m_dOffsetStartY = DBL_MIN;
  double m_dOffsetStartZ = DBL_MIN;
  double m_dOffsetEndX = DBL_MIN;
  double m_dOffsetEndY = DBL_MIN;
  double m_dOffsetEndZ = DBL_MIN;
  int m_nJointIdStart = INT_MIN;
  int m_nJointIdEnd = INT_MIN;
};
