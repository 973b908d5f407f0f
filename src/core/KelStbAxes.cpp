// CKelStbAxes: the grid of the model.
#include "core/KelStbAxes.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"

// Holds the axes of two format generations in separate lists and lets the document's version
// choose which of them are touched. Load, Save and Dump each ask IsVersion20 and then work on
// either the X, Y and drawing-axis lists or the parallel, arc and radial groups with the single
// drawing-axes element. The Add methods and getters make no such check, so the lists of the other
// generation can be filled and stay in memory without being written. Every axis is owned here
// through a unique_ptr, and callers get plain pointers or references that must not outlive this
// object.
const wchar_t* const CKelStbAxes::ElementName = L"StbAxes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbAxes";

// The result is a snapshot: axes added later are not in it, but its pointers survive growth of the
// source list, because only the unique_ptrs move and not the axes they own.
template <class T>
std::vector<T*> PointersOf(const std::vector<std::unique_ptr<T>>& list) {
  std::vector<T*> pointers;
  pointers.reserve(list.size());
  for (const std::unique_ptr<T>& item : list) pointers.push_back(item.get());
  return pointers;
}

template <class T>
void DumpList(const std::vector<std::unique_ptr<T>>& list, std::FILE* file) {
  for (const std::unique_ptr<T>& item : list) item->Dump(file);
}
}  // namespace

CKelStbAxes::CKelStbAxes(CKelStbManager* pManager) : CKelStbElement(pManager) {}

// The lists go in the order X, Y, drawing, parallel, arc, radial, then the drawing-axes element.
CKelStbAxes::~CKelStbAxes() {
  m_xAxes.clear();
  m_yAxes.clear();
  m_drawingAxis.clear();
  m_parallelAxes.clear();
  m_arcAxes.clear();
  m_radialAxes.clear();
  m_pDrawingAxes.reset();
}

const wchar_t* CKelStbAxes::GetElementName() const { return ElementName; }

// An element without a manager counts as 1.x, so it takes the X, Y and drawing-axis branch
// everywhere.
bool CKelStbAxes::IsVersion20() const { return m_pManager && m_pManager->GetVersion() == STB_VERSION_20; }

bool CKelStbAxes::Load(kel::XmlReader& reader) {
  // Read once before the children, so one version applies to the whole element.
  const bool v20 = IsVersion20();
  return LoadContainer(reader, m_pManager, kClassName, [this, v20](const std::wstring& name, kel::XmlReader& r) {
    if (!v20) {
      if (IsSameName(name, CKelStbXAxis::ElementName)) return LoadListChild(m_xAxes, m_pManager, r);
      if (IsSameName(name, CKelStbYAxis::ElementName)) return LoadListChild(m_yAxes, m_pManager, r);
      if (IsSameName(name, CKelStbDrawingAxis::ElementName)) return LoadListChild(m_drawingAxis, m_pManager, r);
      return ChildResult::Unknown;
    }
    if (IsSameName(name, CKelStbParallelAxes::ElementName)) return LoadListChild(m_parallelAxes, m_pManager, r);
    if (IsSameName(name, CKelStbArcAxes::ElementName)) return LoadListChild(m_arcAxes, m_pManager, r);
    if (IsSameName(name, CKelStbRadialAxes::ElementName)) return LoadListChild(m_radialAxes, m_pManager, r);
    if (IsSameName(name, CKelStbDrawingAxes::ElementName)) return LoadOwnedChild(m_pDrawingAxes, m_pManager, r);
    return ChildResult::Unknown;
  });
}

// The first failing part ends the save at once, so SaveEnd is reached only when every list of the
// chosen version was written.
bool CKelStbAxes::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (IsVersion20()) {
    if (!SaveList(writer, m_parallelAxes) || !SaveList(writer, m_arcAxes) || !SaveList(writer, m_radialAxes))
      return false;
    // A missing drawing-axes element is not an error; only a failed write is.
    if (m_pDrawingAxes && !m_pDrawingAxes->Save(writer)) return false;
  } else {
    if (!SaveList(writer, m_xAxes) || !SaveList(writer, m_yAxes) || !SaveList(writer, m_drawingAxis)) return false;
  }
  return SaveEnd(writer, *this, kClassName);
}

std::vector<CKelStbXAxis*> CKelStbAxes::GetXAxes() const { return PointersOf(m_xAxes); }

std::vector<CKelStbYAxis*> CKelStbAxes::GetYAxes() const { return PointersOf(m_yAxes); }

std::vector<CKelStbDrawingAxis*> CKelStbAxes::GetDrawingAxis() const { return PointersOf(m_drawingAxis); }

CKelStbDrawingAxes* CKelStbAxes::GetDrawingAxes(bool create) {
  // The version is not looked at: in a 1.x document the element is created and kept, yet Save and
  // Dump pass over it.
  if (!m_pDrawingAxes && create) m_pDrawingAxes = std::make_unique<CKelStbDrawingAxes>(m_pManager);
  return m_pDrawingAxes.get();
}

int CKelStbAxes::AddXAxis(double distance, const std::vector<int>& ids, const wchar_t* name) {
  return CKelStbAxis::AddTo(m_xAxes, m_pManager, distance, ids, name);
}

int CKelStbAxes::AddYAxis(double distance, const std::vector<int>& ids, const wchar_t* name) {
  return CKelStbAxis::AddTo(m_yAxes, m_pManager, distance, ids, name);
}

bool CKelStbAxes::AddDrawingAxis(const wchar_t* name, double startX, double startY, double endX, double endY) {
  return AppendDrawingAxis(name, startX, startY, endX, endY, {}, false);
}

bool CKelStbAxes::AddNanameAxis(const wchar_t* name, double startX, double startY, double endX, double endY,
                                const std::vector<int>& ids) {
  return AppendDrawingAxis(name, startX, startY, endX, endY, ids, true);
}

// Both public adders end here and differ only in the ids and the naname flag. The axis is set
// before it is appended, so the list never holds a half-filled one.
bool CKelStbAxes::AppendDrawingAxis(const wchar_t* name, double startX, double startY, double endX, double endY,
                                    const std::vector<int>& ids, bool naname) {
  auto axis = std::make_unique<CKelStbDrawingAxis>(m_pManager);
  axis->Set(name, startX, startY, endX, endY, ids, naname);
  m_drawingAxis.push_back(std::move(axis));
  return true;
}

bool CKelStbAxes::AddParallelAxes(const wchar_t* groupName, double x, double y, double angle,
                                  std::vector<stStbParallelAxis>& axes) {
  auto group = std::make_unique<CKelStbParallelAxes>(m_pManager);
  group->Set(groupName, x, y, angle);
  for (stStbParallelAxis& record : axes)
    record.id = group->AddParallelAxis(record.distance, record.nodeIds, record.name.c_str());
  m_parallelAxes.push_back(std::move(group));
  return true;
}

void CKelStbAxes::RemoveNode(const std::vector<int>& ids) {
  // With nothing to remove, the walk over all axes is skipped.
  if (ids.empty()) return;
  for (const std::unique_ptr<CKelStbXAxis>& axis : m_xAxes) axis->RemoveNode(ids);
  for (const std::unique_ptr<CKelStbYAxis>& axis : m_yAxes) axis->RemoveNode(ids);
}

void CKelStbAxes::Dump(std::FILE* file) const {
  // This must stay the same choice as in Save, so that the dump shows the axes that would be
  // written.
  if (!IsVersion20()) {
    DumpList(m_xAxes, file);
    DumpList(m_yAxes, file);
    DumpList(m_drawingAxis, file);
    return;
  }
  DumpList(m_parallelAxes, file);
  DumpList(m_arcAxes, file);
  DumpList(m_radialAxes, file);
  if (m_pDrawingAxes) m_pDrawingAxes->Dump(file);
}
