// CKelStbArcAxis: one axis of a 2.0 arc axis group, element StbArcAxis: id, guid, name, radius and the nodes on it.
#pragma once

#include <cstdio>

#include "core/KelStbPolarAxis.h"

class CKelStbArcAxis : public CKelStbPolarAxis<CKelStbArcAxis> {
public:
  explicit CKelStbArcAxis(CKelStbManager* pManager) : CKelStbPolarAxis(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  static const wchar_t* const ElementName;

  double GetRadius() const { return m_dRadius; }

  // The axis's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbArcAxis> kAttributes[];

private:
  double m_dRadius = DBL_MIN;
};
