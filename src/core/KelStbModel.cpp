// CKelStbModel: the model element and the dispatch of its children.
#include "core/KelStbModel.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"

const wchar_t* const CKelStbModel::ElementName = L"StbModel";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbModel";
}  // namespace

CKelStbModel::CKelStbModel(CKelStbManager* pManager) : CKelStbElement(pManager) {}

// Children are deleted in the order nodes, axes, stories, members, sections, joints.
CKelStbModel::~CKelStbModel() = default;

const wchar_t* CKelStbModel::GetElementName() const { return ElementName; }

bool CKelStbModel::Load(kel::XmlReader& reader) {
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    // Children in the order nodes, axes, stories, members, sections, joints are handed to their classes
    // here as they are hooked in; the rest is logged and skipped.
    if (IsSameName(name, L"StbJoints") && m_pManager->GetVersion() != STB_VERSION_20) {
      ReadEndElement(r);  // a 1.x document has no joint list: skipped without a message
      return ChildResult::Loaded;
    }
    return ChildResult::Unknown;
  });
}

bool CKelStbModel::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // Children that exist, in the order nodes, axes, stories, members, sections, then the joints in 2.0.
  return SaveEnd(writer, *this, kClassName);
}
