// CKelStbRadialAxes: a 2.0 radial axis group StbRadialAxes: group name, centre and its axes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbRadialAxis.h"

class CKelStbRadialAxes : public CKelStbElement {
public:
  explicit CKelStbRadialAxes(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  const std::wstring& GetGroupName() const { return m_sGroupName; }
  double GetX() const { return m_X; }
  double GetY() const { return m_Y; }
  // The axes in order; owned by the group.
  const std::vector<std::unique_ptr<CKelStbRadialAxis>>& GetAxes() const { return m_axes; }

  // The rows of every axis, then the group's header row and value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbRadialAxes> kAttributes[];

private:
  std::wstring m_sGroupName;
  double m_X = DBL_MIN;
  double m_Y = DBL_MIN;
  std::vector<std::unique_ptr<CKelStbRadialAxis>> m_axes;
};
