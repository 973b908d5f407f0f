// CKelStbColumn: one column StbColumn between a bottom and a top node, with its section, rotation, offsets,
// added thicknesses, end conditions and joints.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <set>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbColumn : public CKelStbIdElement {
public:
  explicit CKelStbColumn(CKelStbManager* pManager);
  ~CKelStbColumn() override;

  // Every attribute is read in every version (the version-dependent names in the version's spelling only);
  // unknown ones are logged as "CKelStbColumn::Load 未対応の属性[%s]\n". False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "StbColumn" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id, name (null: empty), both node ids, rotate (DBL_MIN too), section id and kind_structure (null: empty)
  // are stored as given; the twelve offsets and thicknesses and the two joints only when not DBL_MIN; the
  // conditions and the kinds of joint only when not null. A negative key becomes -1. Guid and the joint ids
  // are left alone. Always true.
  bool Set(int id, const wchar_t* name, int idNodeBottom, int idNodeTop, double rotate, int idSection,
           const wchar_t* kindStructure, double offsetX, double offsetY, double offsetBottomX, double offsetBottomY,
           double offsetBottomZ, double offsetTopX, double offsetTopY, double offsetTopZ, double thicknessExStartX,
           double thicknessExEndX, double thicknessExStartY, double thicknessExEndY, const wchar_t* conditionBottom,
           const wchar_t* conditionTop, double jointTop, double jointBottom, const wchar_t* kindJointTop,
           const wchar_t* kindJointBottom, int userKey);

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  int GetIdNodeBottom() const { return m_nIdNodeBottom; }
  int GetIdNodeTop() const { return m_nIdNodeTop; }
  double GetRotate() const { return m_dRotate; }
  int GetIdSection() const { return m_nIdSection; }
  const std::wstring& GetKindStructure() const { return m_sKindStructure; }
  double GetOffsetX() const { return m_dOffsetX; }
  double GetOffsetY() const { return m_dOffsetY; }
  double GetOffsetBottomX() const { return m_dOffsetBottomX; }
  double GetOffsetBottomY() const { return m_dOffsetBottomY; }
  double GetOffsetBottomZ() const { return m_dOffsetBottomZ; }
  double GetOffsetTopX() const { return m_dOffsetTopX; }
  double GetOffsetTopY() const { return m_dOffsetTopY; }
  double GetOffsetTopZ() const { return m_dOffsetTopZ; }
  double GetThicknessExStartX() const { return m_dThicknessExStartX; }
  double GetThicknessExEndX() const { return m_dThicknessExEndX; }
  double GetThicknessExStartY() const { return m_dThicknessExStartY; }
  double GetThicknessExEndY() const { return m_dThicknessExEndY; }
  const std::wstring& GetConditionBottom() const { return m_sConditionBottom; }
  const std::wstring& GetConditionTop() const { return m_sConditionTop; }
  double GetJointTop() const { return m_dJointTop; }
  double GetJointBottom() const { return m_dJointBottom; }
  const std::wstring& GetKindJointTop() const { return m_sKindJointTop; }
  const std::wstring& GetKindJointBottom() const { return m_sKindJointBottom; }
  // INT_MIN unless a document gave them.
  int GetJointIdTop() const { return m_nJointIdTop; }
  int GetJointIdBottom() const { return m_nJointIdBottom; }
  // The caller's key of Set (-1 for none); not part of the document.
  int GetUserKey() const { return m_nUserKey; }

  // The bottom and top nodes.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The header row (first column the element name) and the value row of the text dump, 36 columns each.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbColumn> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  int m_nIdNodeBottom = INT_MIN;
  int m_nIdNodeTop = INT_MIN;
  double m_dRotate = 0.0;
  int m_nIdSection = INT_MIN;
  std::wstring m_sKindStructure;
  double m_dOffsetX = DBL_MIN;
  double m_dOffsetY = DBL_MIN;
  double m_dOffsetBottomX = DBL_MIN;
  double m_dOffsetBottomY = DBL_MIN;
  double m_dOffsetBottomZ = DBL_MIN;
  double m_dOffsetTopX = DBL_MIN;
  double m_dOffsetTopY = DBL_MIN;
  double m_dOffsetTopZ = DBL_MIN;
  double m_dThicknessExStartX = DBL_MIN;
  double m_dThicknessExEndX = DBL_MIN;
  double m_dThicknessExStartY = DBL_MIN;
  double m_dThicknessExEndY = DBL_MIN;
  std::wstring m_sConditionBottom;
  std::wstring m_sConditionTop;
  double m_dJointTop = DBL_MIN;
  double m_dJointBottom = DBL_MIN;
  std::wstring m_sKindJointTop;
  std::wstring m_sKindJointBottom;
  int m_nJointIdTop = INT_MIN;
  int m_nJointIdBottom = INT_MIN;
  int m_nUserKey = -1;
};
