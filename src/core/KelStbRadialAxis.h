// CKelStbRadialAxis: one axis of a 2.0 radial axis group, element StbRadialAxis: id, guid, name, angle and the nodes on it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbNodeidList.h"

class CKelStbRadialAxis : public CKelStbIdElement {
public:
  explicit CKelStbRadialAxis(CKelStbManager* pManager);
  ~CKelStbRadialAxis() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  double GetAngle() const { return m_dAngle; }
  // Null when the axis has no node id list; owned by the axis.
  CKelStbNodeidList* GetNodeidList() const { return m_pNodeidList.get(); }

  // The axis's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbRadialAxis> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  double m_dAngle = DBL_MIN;
  std::unique_ptr<CKelStbNodeidList> m_pNodeidList;
};
