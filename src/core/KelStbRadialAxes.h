// CKelStbRadialAxes: a 2.0 radial axis group StbRadialAxes: group name, centre and its axes.
#pragma once

#include <cstdio>

#include "core/KelStbAxisGroup.h"
#include "core/KelStbRadialAxis.h"

class CKelStbRadialAxes : public CKelStbAxisGroup<CKelStbRadialAxes, CKelStbRadialAxis> {
public:
  explicit CKelStbRadialAxes(CKelStbManager* pManager) : CKelStbAxisGroup(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  static const wchar_t* const ElementName;

  // The rows of every axis, then the group's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbRadialAxes> kAttributes[];
};
