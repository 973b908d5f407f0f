// CKelStbMembers: the members element and the dispatch of its lists.
#include "members/KelStbMembers.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"
#include "joints/KelStbBases.h"
#include "joints/KelStbBolts.h"
#include "joints/KelStbCoords.h"
#include "joints/KelStbJoints.h"
#include "joints/KelStbPanelzs.h"
#include "joints/KelStbPlatePoses.h"
#include "joints/KelStbPlates.h"
#include "members/KelStbBeams.h"
#include "members/KelStbBraces.h"
#include "members/KelStbColumns.h"
#include "members/KelStbFootings.h"
#include "members/KelStbFoundationColumns.h"
#include "members/KelStbGirders.h"
#include "members/KelStbPiles.h"
#include "members/KelStbPosts.h"
#include "members/KelStbSlabs.h"
#include "members/KelStbStripFootings.h"

// Routes loading, saving, node collection and dumping to one list object per kind, seventeen in
// all. The getters and Load both go through ListOf, so the list a document fills is the same
// object a caller gets. Save, CollectNodeIds and Dump test the slots instead and pass over a null
// one, so they never create a list. A new kind has to be added by hand to the destructor, the
// getters, Load and Save, and also to CollectNodeIds and Dump when it has node ids or rows.
const wchar_t* const CKelStbMembers::ElementName = L"StbMembers";

namespace {

constexpr const wchar_t* kClassName = L"CKelStbMembers";

// The list in the owner's slot, created when absent.
template <class L>
L* ListOf(std::unique_ptr<L>& list, CKelStbManager* manager) {
  // The slot comes by reference, so the new list stays with the owner and later calls return the
  // same object. The raw pointer handed out is valid only while the slot keeps that list.
  if (!list) list = std::make_unique<L>(manager);
  return list.get();
}

// The list's element name for the version; a list without a names table has one name for every version.
template <class L>
const wchar_t* ListElementName(bool is20) {
  // The choice is made at compile time and the other branch is not instantiated, so a list class
  // needs just one of Names and ElementName. For the girders Names exists and its list20 or list1x
  // is taken.
  if constexpr (requires { L::Names; })
    return is20 ? L::Names.list20 : L::Names.list1x;
  else
    return L::ElementName;
}

// Reads the list element into the list (created when absent) when its name is the list's for the version.
template <class L>
bool LoadsInto(std::unique_ptr<L>& list, CKelStbManager* manager, const std::wstring& name, kel::XmlReader& reader,
               ChildResult& result) {
  // Without a manager the 1.x names apply.
  const bool is20 = manager && manager->GetVersion() == STB_VERSION_20;
  // This test comes before ListOf, so an element of another name creates no list and leaves the
  // reader and the result untouched for the next candidate.
  if (!IsSameName(name, ListElementName<L>(is20))) return false;
  // A second element of the same name goes into the same list object. After a failed load the list
  // stays in its slot.
  result = ListOf(list, manager)->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
  // True means that the element was taken, not that it loaded well; success or failure travels in
  // result.
  return true;
}

}  // namespace

// Defined here and not in the header because the unique_ptr slots need the complete list types,
// which the header only forward declares.
CKelStbMembers::CKelStbMembers(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbMembers::~CKelStbMembers() {
  // Left to themselves, the members would be destroyed in reverse order of declaration,
  // coordinates first. The explicit resets turn that round, so a new list needs its own line at
  // the right place.
  m_pColumns.reset();
  m_pPosts.reset();
  m_pGirders.reset();
  m_pBeams.reset();
  m_pBraces.reset();
  m_pSlabs.reset();
  m_pFootings.reset();
  m_pStripFootings.reset();
  m_pFoundationColumns.reset();
  m_pPiles.reset();
  m_pBases.reset();
  m_pBolts.reset();
  m_pJoints.reset();
  m_pPanelzs.reset();
  m_pPlatePoses.reset();
  m_pPlates.reset();
  m_pCoords.reset();
}

const wchar_t* CKelStbMembers::GetElementName() const { return ElementName; }

// A getter is more than a query: the first call fills the slot, and from then on Save visits the
// list even if nothing is added to it.
CKelStbColumns* CKelStbMembers::GetColumns() { return ListOf(m_pColumns, m_pManager); }
CKelStbPosts* CKelStbMembers::GetPosts() { return ListOf(m_pPosts, m_pManager); }
CKelStbGirders* CKelStbMembers::GetGirders() { return ListOf(m_pGirders, m_pManager); }
CKelStbBeams* CKelStbMembers::GetBeams() { return ListOf(m_pBeams, m_pManager); }
CKelStbBraces* CKelStbMembers::GetBraces() { return ListOf(m_pBraces, m_pManager); }
CKelStbSlabs* CKelStbMembers::GetSlabs() { return ListOf(m_pSlabs, m_pManager); }
CKelStbFootings* CKelStbMembers::GetFootings() { return ListOf(m_pFootings, m_pManager); }
CKelStbStripFootings* CKelStbMembers::GetStripFootings() { return ListOf(m_pStripFootings, m_pManager); }
CKelStbFoundationColumns* CKelStbMembers::GetFoundationColumns() {
  return ListOf(m_pFoundationColumns, m_pManager);
}
CKelStbPiles* CKelStbMembers::GetPiles() { return ListOf(m_pPiles, m_pManager); }
CKelStbBases* CKelStbMembers::GetBases() { return ListOf(m_pBases, m_pManager); }
CKelStbBolts* CKelStbMembers::GetBolts() { return ListOf(m_pBolts, m_pManager); }
CKelStbJoints* CKelStbMembers::GetJoints() { return ListOf(m_pJoints, m_pManager); }
CKelStbPanelzs* CKelStbMembers::GetPanelzs() { return ListOf(m_pPanelzs, m_pManager); }
CKelStbPlatePoses* CKelStbMembers::GetPlatePoses() { return ListOf(m_pPlatePoses, m_pManager); }
CKelStbPlates* CKelStbMembers::GetPlates() { return ListOf(m_pPlates, m_pManager); }
CKelStbCoords* CKelStbMembers::GetCoords() { return ListOf(m_pCoords, m_pManager); }

bool CKelStbMembers::Load(kel::XmlReader& reader) {
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    // Unknown survives only when all the calls below return false.
    ChildResult result = ChildResult::Unknown;
    // The lists' names for the version, in the order of the getters; the first match takes the element.
    LoadsInto(m_pColumns, m_pManager, name, r, result) || LoadsInto(m_pPosts, m_pManager, name, r, result) ||
        LoadsInto(m_pGirders, m_pManager, name, r, result) || LoadsInto(m_pBeams, m_pManager, name, r, result) ||
        LoadsInto(m_pBraces, m_pManager, name, r, result) || LoadsInto(m_pSlabs, m_pManager, name, r, result) ||
        LoadsInto(m_pFootings, m_pManager, name, r, result) ||
        LoadsInto(m_pStripFootings, m_pManager, name, r, result) ||
        LoadsInto(m_pFoundationColumns, m_pManager, name, r, result) ||
        LoadsInto(m_pPiles, m_pManager, name, r, result) || LoadsInto(m_pBases, m_pManager, name, r, result) ||
        LoadsInto(m_pBolts, m_pManager, name, r, result) || LoadsInto(m_pJoints, m_pManager, name, r, result) ||
        LoadsInto(m_pPanelzs, m_pManager, name, r, result) ||
        LoadsInto(m_pPlatePoses, m_pManager, name, r, result) ||
        LoadsInto(m_pPlates, m_pManager, name, r, result) || LoadsInto(m_pCoords, m_pManager, name, r, result);
    // The || chain stops at the first true. For StbGirders the girders call sets the result, and
    // the fourteen calls after it are not evaluated.
    return result;
  });
}

bool CKelStbMembers::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // The null test keeps a kind that was never used out of the document, while an existing empty
  // list is still asked. The first false return leaves at once, so neither the later lists nor
  // SaveEnd are reached.
  if (m_pColumns && !m_pColumns->Save(writer)) return false;
  if (m_pPosts && !m_pPosts->Save(writer)) return false;
  if (m_pGirders && !m_pGirders->Save(writer)) return false;
  if (m_pBeams && !m_pBeams->Save(writer)) return false;
  if (m_pBraces && !m_pBraces->Save(writer)) return false;
  if (m_pSlabs && !m_pSlabs->Save(writer)) return false;
  if (m_pFootings && !m_pFootings->Save(writer)) return false;
  if (m_pStripFootings && !m_pStripFootings->Save(writer)) return false;
  if (m_pFoundationColumns && !m_pFoundationColumns->Save(writer)) return false;
  if (m_pPiles && !m_pPiles->Save(writer)) return false;
  if (m_pBases && !m_pBases->Save(writer)) return false;
  if (m_pBolts && !m_pBolts->Save(writer)) return false;
  if (m_pJoints && !m_pJoints->Save(writer)) return false;
  if (m_pPanelzs && !m_pPanelzs->Save(writer)) return false;
  if (m_pPlatePoses && !m_pPlatePoses->Save(writer)) return false;
  if (m_pPlates && !m_pPlates->Save(writer)) return false;
  if (m_pCoords && !m_pCoords->Save(writer)) return false;
  return SaveEnd(writer, *this, kClassName);
}

// Adds to the caller's set without clearing it, and a node shared by several members is kept once.
// The ten lists from columns to piles are asked.
void CKelStbMembers::CollectNodeIds(std::set<int>& ids) const {
  if (m_pColumns) m_pColumns->CollectNodeIds(ids);
  if (m_pPosts) m_pPosts->CollectNodeIds(ids);
  if (m_pGirders) m_pGirders->CollectNodeIds(ids);
  if (m_pBeams) m_pBeams->CollectNodeIds(ids);
  if (m_pBraces) m_pBraces->CollectNodeIds(ids);
  if (m_pSlabs) m_pSlabs->CollectNodeIds(ids);
  if (m_pFootings) m_pFootings->CollectNodeIds(ids);
  if (m_pStripFootings) m_pStripFootings->CollectNodeIds(ids);
  if (m_pFoundationColumns) m_pFoundationColumns->CollectNodeIds(ids);
  if (m_pPiles) m_pPiles->CollectNodeIds(ids);
}

// The file is only passed on, neither opened nor closed here, so the rows follow whatever the
// caller has already written.
void CKelStbMembers::Dump(std::FILE* file) const {
  if (m_pColumns) m_pColumns->Dump(file);
  if (m_pPosts) m_pPosts->Dump(file);
  if (m_pGirders) m_pGirders->Dump(file);
  if (m_pBeams) m_pBeams->Dump(file);
  if (m_pBraces) m_pBraces->Dump(file);
  if (m_pFootings) m_pFootings->Dump(file);
  if (m_pStripFootings) m_pStripFootings->Dump(file);
  if (m_pFoundationColumns) m_pFoundationColumns->Dump(file);
  if (m_pPiles) m_pPiles->Dump(file);
  if (m_pBases) m_pBases->Dump(file);
  if (m_pBolts) m_pBolts->Dump(file);
  if (m_pJoints) m_pJoints->Dump(file);
  if (m_pPanelzs) m_pPanelzs->Dump(file);
  if (m_pPlatePoses) m_pPlatePoses->Dump(file);
  if (m_pPlates) m_pPlates->Dump(file);
  if (m_pCoords) m_pCoords->Dump(file);
}
