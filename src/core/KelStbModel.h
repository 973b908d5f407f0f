// CKelStbModel: the element "StbModel", owner of the nodes, axes, stories, members, sections and joints.
#pragma once

#include "core/KelStbElement.h"

class CKelStbModel : public CKelStbElement {
public:
  explicit CKelStbModel(CKelStbManager* pManager);
  ~CKelStbModel() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Children, each created by its getter on first use and owned by the model (added with their classes).
};
