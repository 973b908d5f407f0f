// CKelStbArcAxes: a 2.0 arc axis group StbArcAxes: group name, centre, start and end angle and its axes.
#pragma once

#include <cstdio>

#include "core/KelStbArcAxis.h"
#include "core/KelStbAxisGroup.h"

class CKelStbArcAxes : public CKelStbAxisGroup<CKelStbArcAxes, CKelStbArcAxis> {
public:
  explicit CKelStbArcAxes(CKelStbManager* pManager) : CKelStbAxisGroup(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  static const wchar_t* const ElementName;

  double GetStartAngle() const { return m_dStartAngle; }
  double GetEndAngle() const { return m_dEndAngle; }

  // The rows of every axis, then the group's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbArcAxes> kAttributes[];

private:
  double m_dStartAngle = DBL_MIN;
  double m_dEndAngle = DBL_MIN;
};
