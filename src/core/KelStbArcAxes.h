// CKelStbArcAxes: a 2.0 arc axis group StbArcAxes: group name, centre, start and end angle and its axes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbArcAxis.h"
#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbArcAxes : public CKelStbElement {
public:
  explicit CKelStbArcAxes(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  const std::wstring& GetGroupName() const { return m_sGroupName; }
  double GetX() const { return m_X; }
  double GetY() const { return m_Y; }
  double GetStartAngle() const { return m_dStartAngle; }
  double GetEndAngle() const { return m_dEndAngle; }
  // The axes in order; owned by the group.
  const std::vector<std::unique_ptr<CKelStbArcAxis>>& GetAxes() const { return m_axes; }

  // The rows of every axis, then the group's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbArcAxes> kAttributes[];

private:
  std::wstring m_sGroupName;
  double m_X = DBL_MIN;
  double m_Y = DBL_MIN;
  double m_dStartAngle = DBL_MIN;
  double m_dEndAngle = DBL_MIN;
  std::vector<std::unique_ptr<CKelStbArcAxis>> m_axes;
};
