// CKelStbExtension: the extension StbExtension of one identifier, holding the properties of elements.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbExtObject.h"

class CKelStbExtension : public CKelStbElement {
public:
  explicit CKelStbExtension(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The first object of that element name (ignoring case) and id, or null.
  CKelStbExtObject* FindExtObject(const wchar_t* objectName, int objectId) const;
  // Appends the records to the object of that name and id, creating the object when there is none. True.
  bool AddExtProperty(const wchar_t* objectName, int objectId, const std::vector<stStbExtProperty>& records);

  // The identifier (read as the attribute identifier or identifer, and written back so; identifier for an
  // extension the library makes), null giving an empty one.
  void SetIdentifer(const wchar_t* identifer) { m_sIdentifer = identifer ? identifer : L""; }
  void SetDescription(const wchar_t* description) { m_sDescription = description ? description : L""; }
  const std::wstring& GetIdentifer() const { return m_sIdentifer; }
  const std::wstring& GetDescription() const { return m_sDescription; }
  // The objects in order; owned by the extension.
  const std::vector<std::unique_ptr<CKelStbExtObject>>& GetExtObjects() const { return m_objects; }

  static const KelStbAttribute<CKelStbExtension> kAttributes[];

private:
  std::wstring m_sIdentifer;
  std::wstring m_sDescription;
  std::vector<std::unique_ptr<CKelStbExtObject>> m_objects;
};
