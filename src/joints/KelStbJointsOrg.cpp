// CKelStbJointsOrg: the joint list of an ST-Bridge 2.0 model.
#include "joints/KelStbJointsOrg.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"

// Keeps the joint shapes in four typed lists, one for each kind. Load sends each child to the list
// of its kind, so the order in which a document mixes the kinds is lost: Save and Dump go through
// beam H, column H, column T and column cross in turn. AddJointShapeH fills only the two H lists;
// T and cross shapes enter through Load alone.
const wchar_t* const CKelStbJointsOrg::ElementName = L"StbJoints";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointsOrg";

// Resets the entries one by one because clear by itself promises no order of destruction.
template <class C>
void DeleteFrontToBack(std::vector<std::unique_ptr<C>>& list) {
  for (std::unique_ptr<C>& shape : list) shape.reset();
  list.clear();
}

template <class C>
void DumpList(const std::vector<std::unique_ptr<C>>& list, std::FILE* file) {
  for (const std::unique_ptr<C>& shape : list) shape->Dump(file);
}
}  // namespace

CKelStbJointsOrg::CKelStbJointsOrg(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbJointsOrg::~CKelStbJointsOrg() {
  DeleteFrontToBack(m_beamShapeHs);
  DeleteFrontToBack(m_columnShapeHs);
  DeleteFrontToBack(m_columnShapeTs);
  DeleteFrontToBack(m_columnShapeCrosses);
}

const wchar_t* CKelStbJointsOrg::GetElementName() const { return ElementName; }

bool CKelStbJointsOrg::Load(kel::XmlReader& reader) {
  const auto loader = [this](const std::wstring& name, kel::XmlReader& r) {
    if (IsSameName(name, CKelStbJointBeamShapeH::ElementName)) return LoadListChild(m_beamShapeHs, m_pManager, r);
    if (IsSameName(name, CKelStbJointColumnShapeH::ElementName))
      return LoadListChild(m_columnShapeHs, m_pManager, r);
    if (IsSameName(name, CKelStbJointColumnShapeT::ElementName))
      return LoadListChild(m_columnShapeTs, m_pManager, r);
    if (IsSameName(name, CKelStbJointColumnShapeCross::ElementName))
      return LoadListChild(m_columnShapeCrosses, m_pManager, r);
    return ChildResult::Unknown;
  };
  return LoadContainer(reader, m_pManager, kClassName, loader, L"Load", kNodeMessageSpaced);
}

bool CKelStbJointsOrg::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // The chain stops at the first list that fails; the lists after it and the closing step are then
  // not written.
  if (!SaveList(writer, m_beamShapeHs) || !SaveList(writer, m_columnShapeHs) ||
      !SaveList(writer, m_columnShapeTs) || !SaveList(writer, m_columnShapeCrosses))
    return false;
  return SaveEnd(writer, *this, kClassName);
}

int CKelStbJointsOrg::AddJointShapeH(const stStbJointShapeH& record, bool isColumn) {
  // Without a manager the id becomes -1, so the add ends like one with an exhausted counter. The
  // id is drawn before the shape exists, so a Set that fails still uses it up.
  const int id = m_pManager ? m_pManager->NextId() : -1;
  if (id < 0) return -1;
  if (isColumn) {
    auto shape = std::make_unique<CKelStbJointColumnShapeH>(m_pManager);
    if (!shape->Set(id, record)) return -1;
    m_columnShapeHs.push_back(std::move(shape));
    return id;
  }
  auto shape = std::make_unique<CKelStbJointBeamShapeH>(m_pManager);
  if (!shape->Set(id, record)) return -1;
  m_beamShapeHs.push_back(std::move(shape));
  return id;
}

void CKelStbJointsOrg::Dump(std::FILE* file) const {
  // The column T and cross joint shapes follow the two H lists, so that the dump shows every joint shape.
  DumpList(m_beamShapeHs, file);
  DumpList(m_columnShapeHs, file);
  DumpList(m_columnShapeTs, file);
  DumpList(m_columnShapeCrosses, file);
}
