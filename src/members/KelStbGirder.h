// CKelStbGirder: one girder StbGirder between a start node and an end node, with its section, offsets,
// added thicknesses, end conditions, haunches and joints.
#pragma once

#include <cstdio>
#include <set>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelGePoint3d;

class CKelStbGirder : public CKelStbIdElement {
public:
  explicit CKelStbGirder(CKelStbManager* pManager);
  ~CKelStbGirder() override = default;

  // Reads the attributes under the names of the document's version; an unknown one is logged under
  // "CKelStbGirder::Load" (beams too). False when the element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write, logged under "CKelStbGirder::Save" (beams too).
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id, name (null: empty), node ids, rotate (DBL_MIN too), section id, kind_structure (null: empty) and
  // isFoundation are stored as given; every other double only when not DBL_MIN, every other text only when
  // not null (an empty text is stored), the joint ids only when not INT_MIN. A negative key becomes -1. The
  // guid is left alone. Always true.
  bool Set(int id, const wchar_t* name, int idNodeStart, int idNodeEnd, double rotate, int idSection,
           const wchar_t* kindStructure, bool isFoundation, double offset, double level, double offsetStartX,
           double offsetStartY, double offsetStartZ, double offsetEndX, double offsetEndY, double offsetEndZ,
           double thicknessExTop, double thicknessExBottom, double thicknessExRight, double thicknessExLeft,
           const wchar_t* conditionStart, const wchar_t* conditionEnd, double haunchStart, double haunchEnd,
           double jointStart, double jointEnd, const wchar_t* kindHaunchStart, const wchar_t* kindHaunchEnd,
           const wchar_t* typeHaunchH, const wchar_t* typeHaunchV, const wchar_t* kindJointStart,
           const wchar_t* kindJointEnd, const wchar_t* sectionIOStart, const wchar_t* sectionIOEnd,
           int jointIdStart, int jointIdEnd, int userKey);

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  int GetIdNodeStart() const { return m_nIdNodeStart; }
  int GetIdNodeEnd() const { return m_nIdNodeEnd; }
  double GetRotate() const { return m_dRotate; }
  int GetIdSection() const { return m_nIdSection; }
  const std::wstring& GetKindStructure() const { return m_sKindStructure; }
  // 1 true, 0 false, INT_MIN when neither a document nor Set gave it.
  int GetIsFoundation() const { return m_nIsFoundation; }
  double GetOffset() const { return m_dOffset; }
  double GetLevel() const { return m_dLevel; }
  double GetOffsetStartX() const { return m_dOffsetStartX; }
  double GetOffsetStartY() const { return m_dOffsetStartY; }
  double GetOffsetStartZ() const { return m_dOffsetStartZ; }
  double GetOffsetEndX() const { return m_dOffsetEndX; }
  double GetOffsetEndY() const { return m_dOffsetEndY; }
  double GetOffsetEndZ() const { return m_dOffsetEndZ; }
  double GetThicknessExTop() const { return m_dThicknessExTop; }
  double GetThicknessExBottom() const { return m_dThicknessExBottom; }
  double GetThicknessExRight() const { return m_dThicknessExRight; }
  double GetThicknessExLeft() const { return m_dThicknessExLeft; }
  const std::wstring& GetConditionStart() const { return m_sConditionStart; }
  const std::wstring& GetConditionEnd() const { return m_sConditionEnd; }
  double GetHaunchStart() const { return m_dHaunchStart; }
  double GetHaunchEnd() const { return m_dHaunchEnd; }
  double GetJointStart() const { return m_dJointStart; }
  double GetJointEnd() const { return m_dJointEnd; }
  const std::wstring& GetKindHaunchStart() const { return m_sKindHaunchStart; }
  const std::wstring& GetKindHaunchEnd() const { return m_sKindHaunchEnd; }
  const std::wstring& GetTypeHaunchH() const { return m_sTypeHaunchH; }
  const std::wstring& GetTypeHaunchV() const { return m_sTypeHaunchV; }
  const std::wstring& GetKindJointStart() const { return m_sKindJointStart; }
  const std::wstring& GetKindJointEnd() const { return m_sKindJointEnd; }
  const std::wstring& GetSectionIOStart() const { return m_sSectionIOStart; }
  const std::wstring& GetSectionIOEnd() const { return m_sSectionIOEnd; }
  int GetJointIdStart() const { return m_nJointIdStart; }
  int GetJointIdEnd() const { return m_nJointIdEnd; }
  // The caller's key given to Add (-1 when none); not part of the document.
  int GetUserKey() const { return m_nUserKey; }

  // True when the point lies on the straight segment between the start and end nodes, strictly between
  // them (more than 0.0001 from each); false when either node does not exist. Offsets are not applied.
  bool IsPointOnMember(double x, double y, double z) const;
  bool IsPointOnMember(const CKelGePoint3d& point) const;

  // The start and end nodes.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The header row (first column the element name) and the value row of the text dump, 47 columns each.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbGirder> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  int m_nIdNodeStart = INT_MIN;
  int m_nIdNodeEnd = INT_MIN;
  double m_dRotate = 0.0;
  int m_nIdSection = INT_MIN;
  std::wstring m_sKindStructure;
  int m_nIsFoundation = INT_MIN;
  double m_dOffset = DBL_MIN;
  double m_dLevel = DBL_MIN;
  double m_dOffsetStartX = DBL_MIN;
  double m_dOffsetStartY = DBL_MIN;
  double m_dOffsetStartZ = DBL_MIN;
  double m_dOffsetEndX = DBL_MIN;
  double m_dOffsetEndY = DBL_MIN;
  double m_dOffsetEndZ = DBL_MIN;
  double m_dThicknessExTop = DBL_MIN;
  double m_dThicknessExBottom = DBL_MIN;
  double m_dThicknessExRight = DBL_MIN;
  double m_dThicknessExLeft = DBL_MIN;
  std::wstring m_sConditionStart;
  std::wstring m_sConditionEnd;
  double m_dHaunchStart = DBL_MIN;
  double m_dHaunchEnd = DBL_MIN;
  double m_dJointStart = DBL_MIN;
  double m_dJointEnd = DBL_MIN;
  std::wstring m_sKindHaunchStart;
  std::wstring m_sKindHaunchEnd;
  std::wstring m_sTypeHaunchH;
  std::wstring m_sTypeHaunchV;
  std::wstring m_sKindJointStart;
  std::wstring m_sKindJointEnd;
  std::wstring m_sSectionIOStart;
  std::wstring m_sSectionIOEnd;
  int m_nJointIdStart = INT_MIN;
  int m_nJointIdEnd = INT_MIN;
  int m_nUserKey = -1;
};
