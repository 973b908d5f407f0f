// CKelStbSections: the catalogue's lists, their load, save and dump, and the lookups by id.
#include "sections_concrete/KelStbSections.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"
#include "core/KelStbXml.h"
#include "sections_concrete/KelStbSecBeamRC.h"
#include "sections_concrete/KelStbSecBeamSRC.h"
#include "sections_concrete/KelStbSecColumnCFT.h"
#include "sections_concrete/KelStbSecColumnRC.h"
#include "sections_concrete/KelStbSecColumnSRC.h"
#include "sections_concrete/KelStbSecFoundationRC.h"
#include "sections_concrete/KelStbSecPileRC.h"
#include "sections_concrete/KelStbSecPileS.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBeamS.h"
#include "sections_steel/KelStbSecBraceS.h"
#include "sections_steel/KelStbSecColumnS.h"
#include "sections_steel/KelStbSecSteel.h"

// Holds the document's sections in eleven indexed lists, one per kind, plus a plain vector of
// shape libraries, and moves them between XML, memory and the text dump. Load picks a list by the
// child's element name, and a section enters its list only after it has read itself completely.
// Save and Dump then walk the lists kind by kind. Lookups by id go through each list's index,
// which NoteSectionChanged brings up to date when a section already in a list gets a new id or
// name.
const wchar_t* const CKelStbSections::ElementName = L"StbSections";

namespace {

constexpr const wchar_t* kClassName = L"CKelStbSections";

// Loads one more section of class S and appends it; a section whose Load fails is not kept.
template <class S>
ChildResult LoadSection(KelStbSectionList<S>& list, CKelStbManager* manager, kel::XmlReader& reader) {
  // Append indexes the section under the id and name it has at that moment, so Load must come
  // first. Two sections with id 5 are both kept and saved, but Find(5) answers the one appended
  // first.
  auto section = std::make_unique<S>(manager);
  if (!section->Load(reader)) return ChildResult::Failed;
  list.Append(std::move(section));
  return ChildResult::Loaded;
}

template <class S>
void DumpList(std::FILE* file, const std::vector<std::unique_ptr<S>>& items) {
  for (const std::unique_ptr<S>& item : items) item->Dump(file);
}

}  // namespace

CKelStbSections::CKelStbSections(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbSections::~CKelStbSections() {
  // Members would otherwise be destroyed in reverse order of declaration; the explicit calls make
  // the deletion run forwards, from the RC columns to the shape libraries.
  m_columnRC.Clear();
  m_columnS.Clear();
  m_columnCFT.Clear();
  m_columnSRC.Clear();
  m_beamRC.Clear();
  m_beamS.Clear();
  m_beamSRC.Clear();
  m_braceS.Clear();
  m_foundationRC.Clear();
  m_pileRC.Clear();
  m_pileS.Clear();
  for (std::unique_ptr<CKelStbSecSteel>& steel : m_steels) steel.reset();
}

const wchar_t* CKelStbSections::GetElementName() const { return ElementName; }

bool CKelStbSections::Load(kel::XmlReader& reader) {
  // Nothing is cleared beforehand or rolled back: sections appended before a failing one stay in
  // their lists.
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    // The same names in every version: each section reads its own version's content.
    if (IsSameName(name, CKelStbSecColumnRC::ElementName)) return LoadSection(m_columnRC, m_pManager, r);
    if (IsSameName(name, CKelStbSecColumnS::ElementName)) return LoadSection(m_columnS, m_pManager, r);
    if (IsSameName(name, CKelStbSecColumnCFT::ElementName)) return LoadSection(m_columnCFT, m_pManager, r);
    if (IsSameName(name, CKelStbSecColumnSRC::ElementName)) return LoadSection(m_columnSRC, m_pManager, r);
    if (IsSameName(name, CKelStbSecBeamRC::ElementName)) return LoadSection(m_beamRC, m_pManager, r);
    if (IsSameName(name, CKelStbSecBeamS::ElementName)) return LoadSection(m_beamS, m_pManager, r);
    if (IsSameName(name, CKelStbSecBeamSRC::ElementName)) return LoadSection(m_beamSRC, m_pManager, r);
    if (IsSameName(name, CKelStbSecBraceS::ElementName)) return LoadSection(m_braceS, m_pManager, r);
    if (IsSameName(name, CKelStbSecFoundationRC::ElementName)) return LoadSection(m_foundationRC, m_pManager, r);
    if (IsSameName(name, CKelStbSecPileRC::ElementName)) return LoadSection(m_pileRC, m_pManager, r);
    if (IsSameName(name, CKelStbSecPileS::ElementName)) return LoadSection(m_pileS, m_pManager, r);
    if (IsSameName(name, L"StbSecPileProduct")) {
      m_pManager->LogPrintf(L"CKelStbSections::Load 既製コンクリート杭は未対応のため除外\n");
      ReadEndElement(r);
      // Loaded is answered although nothing is stored, so a later Save has no such element to
      // write.
      return ChildResult::Loaded;
    }
    // Shape libraries are not looked up by id, so they go into the plain vector without an index.
    if (IsSameName(name, CKelStbSecSteel::ElementName)) return LoadListChild(m_steels, m_pManager, r);
    return ChildResult::Unknown;
  });
}

bool CKelStbSections::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // The chain stops at the first list that fails, and the end tag is then not written. Order is
  // kept only within a kind: a beam read before a column is written after it.
  if (!SaveList(writer, m_columnRC.GetItems()) || !SaveList(writer, m_columnS.GetItems()) ||
      !SaveList(writer, m_columnCFT.GetItems()) || !SaveList(writer, m_columnSRC.GetItems()) ||
      !SaveList(writer, m_beamRC.GetItems()) || !SaveList(writer, m_beamS.GetItems()) ||
      !SaveList(writer, m_beamSRC.GetItems()) || !SaveList(writer, m_braceS.GetItems()) ||
      !SaveList(writer, m_foundationRC.GetItems()) || !SaveList(writer, m_pileRC.GetItems()) ||
      !SaveList(writer, m_pileS.GetItems()) || !SaveList(writer, m_steels))
    return false;
  return SaveEnd(writer, *this, kClassName);
}

void CKelStbSections::Dump(std::FILE* file) const {
  DumpList(file, m_columnRC.GetItems());
  DumpList(file, m_columnS.GetItems());
  DumpList(file, m_columnCFT.GetItems());
  DumpList(file, m_columnSRC.GetItems());
  DumpList(file, m_beamRC.GetItems());
  DumpList(file, m_beamS.GetItems());
  DumpList(file, m_beamSRC.GetItems());
  DumpList(file, m_braceS.GetItems());
  DumpList(file, m_foundationRC.GetItems());
  DumpList(file, m_pileRC.GetItems());
  DumpList(file, m_pileS.GetItems());
  DumpList(file, m_steels);
}

void CKelStbSections::NoteSectionChanged(const CKelStbElement* pSection) {
  // The element does not tell its kind, so each list is asked, and only the one holding it
  // rebuilds its index, at a cost that grows with that list's length. A section not yet appended
  // is in none, so its Set changes no index. With ids 3 and 7, renumbering the second to 3 makes
  // Find(7) answer null, while Find(3) still answers the first.
  m_columnRC.Reindex(pSection);
  m_columnS.Reindex(pSection);
  m_columnCFT.Reindex(pSection);
  m_columnSRC.Reindex(pSection);
  m_beamRC.Reindex(pSection);
  m_beamS.Reindex(pSection);
  m_beamSRC.Reindex(pSection);
  m_braceS.Reindex(pSection);
  m_foundationRC.Reindex(pSection);
  m_pileRC.Reindex(pSection);
  m_pileS.Reindex(pSection);
}

CKelStbSecSteel* CKelStbSections::GetSecSteel() {
  if (m_steels.empty()) m_steels.push_back(std::make_unique<CKelStbSecSteel>(m_pManager));
  // The vector holds owning pointers, so the returned address stays valid when later libraries
  // make it grow.
  return m_steels.front().get();
}

CKelStbSecBaseConventional_S* CKelStbSections::GetSecBaseConventional(int id, int flag) const {
  // With duplicate ids only the first section's bases can be reached here.
  CKelStbSecColumnS* section = m_columnS.Find(id);
  return section ? section->GetSecBaseConventional(false, flag == 1) : nullptr;
}
