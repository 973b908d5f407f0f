// CKelStbExtensions: the extensions StbExtensions of the document, one per identifier, in order.
#pragma once

#include <memory>
#include <vector>

#include "core/KelStbElement.h"
#include "core/KelStbExtension.h"

class CKelStbExtensions : public CKelStbElement {
public:
  explicit CKelStbExtensions(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // Appends the extensions read behind those the document holds.
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The first extension whose identifer equals the given one ignoring case (null reads as empty), or null.
  CKelStbExtension* FindExtension(const wchar_t* identifier) const;
  // FindExtension, then that extension's object of that name and id; null when either finds nothing.
  CKelStbExtObject* FindExtObject(const wchar_t* identifier, const wchar_t* objectName, int objectId) const;
  // Adds the records to the object of that name and id in the extension of that identifier, creating what is
  // missing; a description that is not null replaces the extension's. False (nothing changes) for a null or
  // empty identifier.
  bool AddExtension(const wchar_t* identifier, const wchar_t* objectName, int objectId,
                    const std::vector<stStbExtProperty>& records, const wchar_t* description);
  // The extensions in order; owned by the list.
  const std::vector<std::unique_ptr<CKelStbExtension>>& GetExtensions() const { return m_extensions; }

private:
  std::vector<std::unique_ptr<CKelStbExtension>> m_extensions;
};
