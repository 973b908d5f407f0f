// CKelStbRadialAxis: one axis of a 2.0 radial axis group, element StbRadialAxis: id, guid, name, angle and the nodes on it.
#pragma once

#include <cstdio>

#include "core/KelStbPolarAxis.h"

class CKelStbRadialAxis : public CKelStbPolarAxis<CKelStbRadialAxis> {
public:
  explicit CKelStbRadialAxis(CKelStbManager* pManager) : CKelStbPolarAxis(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  static const wchar_t* const ElementName;

  double GetAngle() const { return m_dAngle; }

  // The axis's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbRadialAxis> kAttributes[];

private:
  double m_dAngle = DBL_MIN;
};
