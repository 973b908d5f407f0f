// CKelStbNodeid: one entry of a node id list, StbNodeid (1.x) or StbNodeId (2.0), whose only attribute is "id".
#pragma once

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbNodeid : public CKelStbIdElement {
public:
  explicit CKelStbNodeid(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;

  // The element name for the manager's version.
  static const wchar_t* ElementNameFor(const CKelStbManager* pManager);
  // Stores the node id unchanged.
  void SetId(int id) { m_id = id; }

  static const KelStbAttribute<CKelStbNodeid> kAttributes[];
  // The id refers to a node; it is not the id of an element of its own, so loading it leaves the id counter.
  static constexpr bool kIdIsReference = true;
};
