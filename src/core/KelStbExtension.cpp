// CKelStbExtension: the extension properties of one identifier.
#include "core/KelStbExtension.h"

// field                                  1.x name         2.0 name         type             write
const KelStbAttribute<CKelStbExtension> CKelStbExtension::kAttributes[] = {
    {&CKelStbExtension::m_sIdentifer,      L"identifer",    L"identifer",    ValueKind::Text, WriteRule::Always,
     Standard{L"identifier", L"identifier"}},
    {&CKelStbExtension::m_sDescription,    L"description",  L"description",  ValueKind::Text, WriteRule::WhenSet},
};

const wchar_t* const CKelStbExtension::ElementName = L"StbExtension";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbExtension";
}  // namespace

const wchar_t* CKelStbExtension::GetElementName() const { return ElementName; }

// Each StbExtObject child is handed to LoadListChild with m_objects, and its own Load then reads
// the properties one level down. Other names are answered with Unknown.
bool CKelStbExtension::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbExtension>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbExtObject::ElementName)) return LoadListChild(m_objects, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool CKelStbExtension::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbExtension>(writer, *this, kAttributes, kClassName,
                                       [this](kel::XmlWriter& w) { return SaveList(w, m_objects); });
}

// A linear search in list order; when loaded data holds two objects with the same name and id,
// only the first is ever returned.
CKelStbExtObject* CKelStbExtension::FindExtObject(const wchar_t* objectName, int objectId) const {
  for (const std::unique_ptr<CKelStbExtObject>& object : m_objects)
    if (object->IsMatch(objectName, objectId)) return object.get();
  return nullptr;
}

bool CKelStbExtension::AddExtProperty(const wchar_t* objectName, int objectId,
                                      const std::vector<stStbExtProperty>& records) {
  // The name matches ignoring case, so records for "STBCOLUMN" 5 join an existing "StbColumn" 5,
  // which keeps its spelling. Properties already there stay, and equal keys are not replaced.
  if (CKelStbExtObject* object = FindExtObject(objectName, objectId)) return object->AddExtProperties(records);
  auto object = std::make_unique<CKelStbExtObject>(m_pManager);
  // On a new object Set has no earlier properties to drop, and its result is constantly true, so
  // it is not checked. An empty record list still leaves an object without properties.
  object->Set(objectName, objectId, records);
  // Ownership passes to the list only after the object is filled; it goes last, which keeps the
  // order in which objects are saved.
  m_objects.push_back(std::move(object));
  return true;
}
