// CKelStbParallelAxes: a 2.0 parallel axis group StbParallelAxes: group name, origin, angle and its axes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbParallelAxis.h"

class CKelStbParallelAxes : public CKelStbElement {
public:
  explicit CKelStbParallelAxes(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Stores the four values unchanged (a null group name gives an empty one).
  void Set(const wchar_t* groupName, double x, double y, double angle);
  // A new axis with the manager's next id, set as CKelStbAxis::Set does, appended. Returns the id.
  int AddParallelAxis(double distance, const std::vector<int>& ids, const wchar_t* name);

  const std::wstring& GetGroupName() const { return m_sGroupName; }
  double GetX() const { return m_X; }
  double GetY() const { return m_Y; }
  double GetAngle() const { return m_dAngle; }
  // The axes in order; owned by the group.
  const std::vector<std::unique_ptr<CKelStbParallelAxis>>& GetAxes() const { return m_axes; }

  // The rows of every axis, then the group's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbParallelAxes> kAttributes[];

private:
  std::wstring m_sGroupName;
  double m_X = DBL_MIN;
  double m_Y = DBL_MIN;
  double m_dAngle = DBL_MIN;
  std::vector<std::unique_ptr<CKelStbParallelAxis>> m_axes;
};
