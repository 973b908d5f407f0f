// CKelStbModel: the model element and the dispatch of its children.
#include "model/KelStbModel.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbAxes.h"
#include "core/KelStbManager.h"
#include "core/KelStbNodes.h"
#include "core/KelStbStories.h"
#include "joints/KelStbJointsOrg.h"
#include "members/KelStbMembers.h"
#include "sections_concrete/KelStbSections.h"

const wchar_t* const CKelStbModel::ElementName = L"StbModel";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbModel";
}  // namespace

CKelStbModel::CKelStbModel(CKelStbManager* pManager) : CKelStbElement(pManager) {}

// Children are deleted in the order nodes, axes, stories, members, sections, joints.
CKelStbModel::~CKelStbModel() {
  m_pNodes.reset();
  m_pAxes.reset();
  m_pStories.reset();
  m_pMembers.reset();
  m_pSections.reset();
  m_pJointsOrg.reset();
}

CKelStbNodes* CKelStbModel::GetNodes() {
  if (!m_pNodes) m_pNodes = std::make_unique<CKelStbNodes>(m_pManager);
  return m_pNodes.get();
}

CKelStbAxes* CKelStbModel::GetAxes() {
  if (!m_pAxes) m_pAxes = std::make_unique<CKelStbAxes>(m_pManager);
  return m_pAxes.get();
}

CKelStbStories* CKelStbModel::GetStories() {
  if (!m_pStories) m_pStories = std::make_unique<CKelStbStories>(m_pManager);
  return m_pStories.get();
}

CKelStbMembers* CKelStbModel::GetMembers() {
  if (!m_pMembers) m_pMembers = std::make_unique<CKelStbMembers>(m_pManager);
  return m_pMembers.get();
}

CKelStbSections* CKelStbModel::GetSections() {
  if (!m_pSections) m_pSections = std::make_unique<CKelStbSections>(m_pManager);
  return m_pSections.get();
}

CKelStbJointsOrg* CKelStbModel::GetJointsOrg() {
  if (!m_pJointsOrg && m_pManager && m_pManager->GetVersion() == STB_VERSION_20)
    m_pJointsOrg = std::make_unique<CKelStbJointsOrg>(m_pManager);
  return m_pJointsOrg.get();
}

void CKelStbModel::CollectNodeIds(std::set<int>& ids) const {
  // Only members refer to nodes; connection elements and joint shapes refer to none.
  if (m_pMembers) m_pMembers->CollectNodeIds(ids);
}

void CKelStbModel::Dump(std::FILE* file) const {
  if (m_pNodes) m_pNodes->Dump(file);
  if (m_pAxes) m_pAxes->Dump(file);
  if (m_pStories) m_pStories->Dump(file);
  if (m_pMembers) m_pMembers->Dump(file);
  if (m_pSections) m_pSections->Dump(file);
}

const wchar_t* CKelStbModel::GetElementName() const { return ElementName; }

bool CKelStbModel::Load(kel::XmlReader& reader) {
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    // Children in the order nodes, axes, stories, members, sections, joints are handed to their classes
    // here as they are hooked in; the rest is logged and skipped.
    if (IsSameName(name, CKelStbNodes::ElementName)) return LoadOwnedChild(m_pNodes, m_pManager, r);
    if (IsSameName(name, CKelStbAxes::ElementName)) return LoadOwnedChild(m_pAxes, m_pManager, r);
    if (IsSameName(name, CKelStbStories::ElementName)) return LoadOwnedChild(m_pStories, m_pManager, r);
    if (IsSameName(name, CKelStbMembers::ElementName)) return LoadOwnedChild(m_pMembers, m_pManager, r);
    if (IsSameName(name, CKelStbSections::ElementName)) return LoadOwnedChild(m_pSections, m_pManager, r);
    if (IsSameName(name, CKelStbJointsOrg::ElementName)) {
      CKelStbJointsOrg* joints = GetJointsOrg();
      if (joints) return joints->Load(r) ? ChildResult::Loaded : ChildResult::Failed;
      ReadEndElement(r);  // a 1.x document has no joint list: skipped without a message
      return ChildResult::Loaded;
    }
    return ChildResult::Unknown;
  });
}

bool CKelStbModel::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // Children that exist, in the order nodes, axes, stories, members, sections, then the joints in 2.0.
  if (m_pNodes && !m_pNodes->Save(writer)) return false;
  if (m_pAxes && !m_pAxes->Save(writer)) return false;
  if (m_pStories && !m_pStories->Save(writer)) return false;
  if (m_pMembers && !m_pMembers->Save(writer)) return false;
  if (m_pSections && !m_pSections->Save(writer)) return false;
  if (m_pJointsOrg && m_pManager->GetVersion() == STB_VERSION_20 && !m_pJointsOrg->Save(writer)) return false;
  return SaveEnd(writer, *this, kClassName);
}
