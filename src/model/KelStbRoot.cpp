// CKelStbRoot: the document element, its version code and its three children.
#include "model/KelStbRoot.h"

#include "core/KelStbCommon.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbExtObject.h"
#include "core/KelStbExtensions.h"
#include "core/KelStbManager.h"
#include "core/KelStbNodes.h"
#include "core/KelStbUtil.h"
#include "model/KelStbModel.h"
#include "sections_concrete/KelStbSecFoundationRC.h"
#include "sections_concrete/KelStbSections.h"
#include "sections_steel/KelStbSecBeamS.h"
#include "sections_steel/KelStbSecBraceS.h"
#include "sections_steel/KelStbSecColumnS.h"
#include "platform/Format.h"

// field                      1.x name     2.0 name     type             write
const KelStbAttribute<CKelStbRoot> CKelStbRoot::kAttributes[] = {
    {&CKelStbRoot::m_sVersion, L"version",  L"version",  ValueKind::Text, WriteRule::Always},
};

const wchar_t* const CKelStbRoot::ElementName = L"ST_BRIDGE";

namespace {

constexpr const wchar_t* kClassName = L"CKelStbRoot";
constexpr const wchar_t* kNamespace20 = L"https://www.building-smart.or.jp/dl";

template <class S>
const wchar_t* NameOf(const S* section) {
  return section ? section->GetName().c_str() : nullptr;
}

}  // namespace

CKelStbRoot::CKelStbRoot(CKelStbManager* pManager)
    : CKelStbDocument(pManager),
      m_pCommon(std::make_unique<CKelStbCommon>(pManager)),
      m_pModel(std::make_unique<CKelStbModel>(pManager)),
      m_pExtensions(std::make_unique<CKelStbExtensions>(pManager)) {}

CKelStbRoot::~CKelStbRoot() {
  m_pCommon.reset();
  m_pModel.reset();
  m_pExtensions.reset();
}

const wchar_t* CKelStbRoot::GetElementName() const { return ElementName; }

int CKelStbRoot::GetVersionCode() const {
  if (m_nVersionCode != 0) return m_nVersionCode;
  int code = STB_VERSION_13;
  std::vector<std::wstring> pieces;
  if (SplitString(m_sVersion.c_str(), pieces, L'.') >= 2) {
    const int major = kel::ParseInt(pieces[0].c_str());
    const int minor = kel::ParseInt(pieces[1].c_str());
    if (major == 1 && minor == 4) code = STB_VERSION_14;
    // Every 2.x document uses the 2.0 names ("2.0.1", "2.1.0", ...): read with the 1.x names, its members
    // would lose their node references. The version text itself stays as read.
    if (major == 2) code = STB_VERSION_20;
  }
  m_nVersionCode = code;
  return code;
}

CKelStbExtProperty* CKelStbRoot::FindExtProperty(const wchar_t* szObjectName, int nObjectId, const wchar_t* szKey,
                                                 const wchar_t* szIdentifier) {
  const CKelStbExtObject* object = m_pManager->FindExtObject(szObjectName, nObjectId, szIdentifier);
  return object ? object->FindExtProperty(szKey) : nullptr;
}

CKelStbNode* CKelStbRoot::GetNode(int nId) { return m_pModel->GetNodes()->GetNode(nId); }

// The dump's look-ups go through the model's getter, which creates the catalogue when there is none.
const wchar_t* CKelStbRoot::FindSectionName(SectionLabelKind kind, int nId) {
  const CKelStbSections* sections = m_pModel->GetSections();
  switch (kind) {
    case SectionLabelKind::FoundationRC: return NameOf(sections->GetSecFoundationRC(nId));
    case SectionLabelKind::ColumnS: return NameOf(sections->GetSecColumnS(nId));
    case SectionLabelKind::BeamS: return NameOf(sections->GetSecBeamS(nId));
    case SectionLabelKind::BraceS: return NameOf(sections->GetSecBraceS(nId));
  }
  return nullptr;
}

void CKelStbRoot::NoteSectionChanged(const CKelStbElement* pSection) {
  if (CKelStbSections* sections = m_pModel->FindSections()) sections->NoteSectionChanged(pSection);
}

bool CKelStbRoot::Load(kel::XmlReader& reader) {
  const bool empty = reader.IsEmptyElement();
  if (!LoadAttributes<CKelStbRoot>(*this, kAttributes, reader, kClassName)) return false;
  // The code follows the version just read, also when something asked for it before this document.
  m_nVersionCode = 0;
  if (empty) {
    LogEmptyContainer(m_pManager, kClassName);
    return true;
  }
  reader.MoveToElement();
  return LoadChildren(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    if (IsSameName(name, CKelStbCommon::ElementName))
      return m_pCommon->Load(r) ? ChildResult::Loaded : ChildResult::Failed;
    if (IsSameName(name, CKelStbModel::ElementName))
      return m_pModel->Load(r) ? ChildResult::Loaded : ChildResult::Failed;
    if (IsSameName(name, L"StbFromIfc")) {
      ReadEndElement(r);  // not kept, and not written back
      return ChildResult::Loaded;
    }
    if (IsSameName(name, CKelStbExtensions::ElementName))
      return m_pExtensions->Load(r) ? ChildResult::Loaded : ChildResult::Failed;
    return ChildResult::Unknown;
  });
}

bool CKelStbRoot::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // A 2.0 document is in the ST-Bridge namespace, the target namespace of the 2.x schemas: schema-based
  // readers refuse a root outside it. 1.x documents have none.
  if (kel::engine::VersionOf(m_pManager) == STB_VERSION_20 && !WriteAttributeString(writer, L"xmlns", kNamespace20)) {
    if (m_pManager) m_pManager->LogPrintf(L"%s::Save 属性[%s]の書き込みに失敗\n", kClassName, L"xmlns");
    return false;
  }
  if (!SaveAttributes(writer, *this, KelStbAttributeTable<CKelStbRoot>(kAttributes), kClassName)) return false;
  if (!m_pCommon->Save(writer)) return false;
  if (!m_pModel->Save(writer)) return false;
  if (!m_pExtensions->Save(writer)) return false;
  return SaveEnd(writer, *this, kClassName);
}

void CKelStbRoot::Dump(std::FILE* file) const {
  WriteCsvLine(file, 2, GetElementName(), L"version");
  WriteCsvLine(file, 2, L"", m_sVersion);
  m_pCommon->Dump(file);
  m_pModel->Dump(file);
}
