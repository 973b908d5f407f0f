// CKelStbExtensions: the extensions of the document and the look-up of extension properties.
#include "core/KelStbExtensions.h"

#include "core/KelStbAttributeTable.h"

const wchar_t* const CKelStbExtensions::ElementName = L"StbExtensions";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbExtensions";
}  // namespace

const wchar_t* CKelStbExtensions::GetElementName() const { return ElementName; }

// Extensions are the only children taken, and they are not merged by identifier here: if two carry
// the same one, both stay in the list and the look-ups reach the first.
bool CKelStbExtensions::Load(kel::XmlReader& reader) {
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    if (IsSameName(name, CKelStbExtension::ElementName)) return LoadListChild(m_extensions, m_pManager, r);
    return ChildResult::Unknown;
  });
}

// This element has no attribute table, so start, list and end are written in separate steps. Each
// step runs only if the one before succeeded, so a failure in the list leaves the element without
// its end.
bool CKelStbExtensions::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!SaveList(writer, m_extensions)) return false;
  return SaveEnd(writer, *this, kClassName);
}

// Null stands for the empty text here, not for the manager's default identifier; a caller that
// wants the default must pass it.
CKelStbExtension* CKelStbExtensions::FindExtension(const wchar_t* identifier) const {
  for (const std::unique_ptr<CKelStbExtension>& extension : m_extensions)
    if (IsSameName(extension->GetIdentifer(), identifier ? identifier : L"")) return extension.get();
  return nullptr;
}

CKelStbExtObject* CKelStbExtensions::FindExtObject(const wchar_t* identifier, const wchar_t* objectName,
                                                   int objectId) const {
  const CKelStbExtension* extension = FindExtension(identifier);
  return extension ? extension->FindExtObject(objectName, objectId) : nullptr;
}

bool CKelStbExtensions::AddExtension(const wchar_t* identifier, const wchar_t* objectName, int objectId,
                                     const std::vector<stStbExtProperty>& records, const wchar_t* description) {
  // This test comes before any look-up or creation, which is what keeps a refused call from
  // changing the list.
  if (!identifier || !*identifier) return false;
  CKelStbExtension* extension = FindExtension(identifier);
  if (!extension) {
    auto created = std::make_unique<CKelStbExtension>(m_pManager);
    created->SetIdentifer(identifier);
    // The plain pointer is taken before the move, because created is null afterwards. The
    // extension itself does not move, so the pointer stays valid for the steps below.
    extension = created.get();
    m_extensions.push_back(std::move(created));
  }
  // Null keeps the present description, whereas an empty text clears it; this applies to found and
  // new extensions alike.
  if (description) extension->SetDescription(description);
  return extension->AddExtProperty(objectName, objectId, records);
}
