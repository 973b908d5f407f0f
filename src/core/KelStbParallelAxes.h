// CKelStbParallelAxes: a 2.0 parallel axis group StbParallelAxes: group name, origin, angle and its axes.
#pragma once

#include <cstdio>
#include <vector>

#include "core/KelStbAxisGroup.h"
#include "core/KelStbParallelAxis.h"

class CKelStbParallelAxes : public CKelStbAxisGroup<CKelStbParallelAxes, CKelStbParallelAxis> {
public:
  explicit CKelStbParallelAxes(CKelStbManager* pManager) : CKelStbAxisGroup(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  static const wchar_t* const ElementName;

  // Stores the four values unchanged (a null group name gives an empty one).
  void Set(const wchar_t* groupName, double x, double y, double angle);
  // A new axis with the manager's next id, set as CKelStbAxis::Set does, appended. Returns the id.
  int AddParallelAxis(double distance, const std::vector<int>& ids, const wchar_t* name);

  double GetAngle() const { return m_dAngle; }

  // The rows of every axis, then the group's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbParallelAxes> kAttributes[];

private:
  double m_dAngle = DBL_MIN;
};
