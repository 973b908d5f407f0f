// CKelStbDrawingLineAxis: a straight 2.0 drawing axis StbDrawingLineAxis: group name, name, start and end point.
#pragma once

#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbDrawingLineAxis : public CKelStbElement {
public:
  explicit CKelStbDrawingLineAxis(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  const std::wstring& GetGroupName() const { return m_sGroupName; }
  const std::wstring& GetName() const { return m_sName; }
  double GetStartX() const { return m_dStartX; }
  double GetStartY() const { return m_dStartY; }
  double GetEndX() const { return m_dEndX; }
  double GetEndY() const { return m_dEndY; }

  // The axis's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbDrawingLineAxis> kAttributes[];

private:
  std::wstring m_sGroupName;
  std::wstring m_sName;
  double m_dStartX = DBL_MIN;
  double m_dStartY = DBL_MIN;
  double m_dEndX = DBL_MIN;
  double m_dEndY = DBL_MIN;
};
