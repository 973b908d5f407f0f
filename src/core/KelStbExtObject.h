// CKelStbExtObject: the extension properties StbExtObject of one element, named by its element name and id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbExtProperty.h"

class CKelStbExtObject : public CKelStbElement {
public:
  explicit CKelStbExtObject(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The object name equals the given one ignoring case (null reads as empty) and the id equals it exactly.
  bool IsMatch(const wchar_t* objectName, int objectId) const;
  // The first property whose key equals the given one ignoring case (null reads as empty), or null.
  CKelStbExtProperty* FindExtProperty(const wchar_t* key) const;
  // Replaces name (null gives an empty one) and id, empties the properties and adds the records. True.
  bool Set(const wchar_t* objectName, int objectId, const std::vector<stStbExtProperty>& records);
  // Appends one property per record, in order, also for keys it has already. True.
  bool AddExtProperties(const std::vector<stStbExtProperty>& records);

  const std::wstring& GetObjectName() const { return m_sObjectName; }
  int GetObjectId() const { return m_nObjectID; }
  // The properties in order; owned by the object.
  const std::vector<std::unique_ptr<CKelStbExtProperty>>& GetExtProperties() const { return m_properties; }

  static const KelStbAttribute<CKelStbExtObject> kAttributes[];

private:
  std::wstring m_sObjectName;
  int m_nObjectID = INT_MIN;
  std::vector<std::unique_ptr<CKelStbExtProperty>> m_properties;
};
