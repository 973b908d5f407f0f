// CKelStbExtObject: the extension properties of one element.
#include "core/KelStbExtObject.h"

// field                                 1.x name        2.0 name        type             write
const KelStbAttribute<CKelStbExtObject> CKelStbExtObject::kAttributes[] = {
    {&CKelStbExtObject::m_sObjectName,    L"objectName",  L"objectName",  ValueKind::Text, WriteRule::Always,
     Standard{nullptr, L"object_name"}},
    {&CKelStbExtObject::m_nObjectID,      L"objectID",    L"objectID",    ValueKind::Int,  WriteRule::Always,
     Standard{nullptr, L"id_object"}},
};

// CKelStbExtension::Load compares child names with this text to decide which children become
// objects of this class.
const wchar_t* const CKelStbExtObject::ElementName = L"StbExtObject";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbExtObject";
}  // namespace

const wchar_t* CKelStbExtObject::GetElementName() const { return ElementName; }

// The attributes go through kAttributes and the StbExtProperty children into m_properties. A child
// of another name is answered with Unknown, which leaves its handling to the container loop.
bool CKelStbExtObject::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbExtObject>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbExtProperty::ElementName)) return LoadListChild(m_properties, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool CKelStbExtObject::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbExtObject>(writer, *this, kAttributes, kClassName,
                                       [this](kel::XmlWriter& w) { return SaveList(w, m_properties); });
}

// The id is compared first, so the text comparison runs only for objects with the right id. A null
// name matches only an object whose name is empty.
bool CKelStbExtObject::IsMatch(const wchar_t* objectName, int objectId) const {
  return m_nObjectID == objectId && IsSameName(m_sObjectName, objectName ? objectName : L"");
}

// The search runs in list order, so the earliest of several equal keys wins: after adding "A" =
// "1" and then "A" = "2", the property returned holds "1".
CKelStbExtProperty* CKelStbExtObject::FindExtProperty(const wchar_t* key) const {
  for (const std::unique_ptr<CKelStbExtProperty>& property : m_properties)
    if (IsSameName(property->GetKey(), key ? key : L"")) return property.get();
  return nullptr;
}

bool CKelStbExtObject::Set(const wchar_t* objectName, int objectId, const std::vector<stStbExtProperty>& records) {
  m_sObjectName = objectName ? objectName : L"";
  m_nObjectID = objectId;
  // This destroys the old properties, so pointers obtained earlier from FindExtProperty must not
  // be used after Set.
  m_properties.clear();
  return AddExtProperties(records);
}

bool CKelStbExtObject::AddExtProperties(const std::vector<stStbExtProperty>& records) {
  for (const stStbExtProperty& record : records) {
    auto property = std::make_unique<CKelStbExtProperty>(m_pManager);
    property->Set(record);
    // The vector holds owning pointers, so growing it moves only those; a property already handed
    // out by FindExtProperty keeps its address.
    m_properties.push_back(std::move(property));
  }
  return true;
}
