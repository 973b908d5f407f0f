// CKelStbDrawingArcAxis: a circular 2.0 drawing axis StbDrawingArcAxis: group name, name, centre, radius and angles.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbDrawingArcAxis : public CKelStbElement {
public:
  explicit CKelStbDrawingArcAxis(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  const std::wstring& GetGroupName() const { return m_sGroupName; }
  const std::wstring& GetName() const { return m_sName; }
  double GetX() const { return m_X; }
  double GetY() const { return m_Y; }
  double GetRadius() const { return m_dRadius; }
  double GetStartAngle() const { return m_dStartAngle; }
  double GetEndAngle() const { return m_dEndAngle; }

  // The axis's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbDrawingArcAxis> kAttributes[];

private:
  std::wstring m_sGroupName;
  std::wstring m_sName;
  double m_X = DBL_MIN;
  double m_Y = DBL_MIN;
  double m_dRadius = DBL_MIN;
  double m_dStartAngle = DBL_MIN;
  double m_dEndAngle = DBL_MIN;
};
