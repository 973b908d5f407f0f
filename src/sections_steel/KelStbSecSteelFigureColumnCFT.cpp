// CKelStbSecSteelFigureColumnCFT: the 2.0 steel figure of a CFT column section.
#include "sections_steel/KelStbSecSteelFigureColumnCFT.h"

#include "core/KelStbTableRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

using CftFigure = CKelStbSecSteelFigureColumnCFT;

// field                          1.x name        2.0 name        type             write
const KelStbAttribute<CftFigure> CftFigure::kAttributes[] = {
    {&CftFigure::m_sBaseType,     L"base_type",   L"base_type",   ValueKind::Text, WriteRule::WhenSet},
};

const wchar_t* const CftFigure::ElementName = L"StbSecSteelFigureColumn_CFT";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureColumnCFT";

// Builds one part and appends it only once Set has accepted the record. On failure the unique_ptr
// frees the part and the list is as it was.
template <class C>
bool AddPart(std::vector<std::unique_ptr<C>>& list, CKelStbManager* manager, const stStbSecSteelColumnCFT& record) {
  auto part = std::make_unique<C>(manager);
  if (!part->Set(record)) return false;
  list.push_back(std::move(part));
  return true;
}

template <class C>
void DumpList(std::FILE* file, const std::vector<std::unique_ptr<C>>& list) {
  for (const std::unique_ptr<C>& part : list) part->Dump(file);
}
}  // namespace

CftFigure::CKelStbSecSteelFigureColumnCFT(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CftFigure::~CKelStbSecSteelFigureColumnCFT() = default;

const wchar_t* CftFigure::GetElementName() const { return ElementName; }

bool CftFigure::Load(kel::XmlReader& reader) {
  return kel::steel::LoadFigure<CftFigure>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        // The three names are tried in turn and each leads to its own list, so order is kept
        // within a variant but not between variants.
        if (IsSameName(name, CKelStbSecSteelColumnCFTSame::ElementName)) return LoadListChild(m_sames, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelColumnCFTNotSame::ElementName))
          return LoadListChild(m_notSames, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelColumnCFTThreeTypes::ElementName))
          return LoadListChild(m_threeTypes, m_pManager, r);
        // Unknown is not a failure: the child is logged and skipped and the load goes on, whereas
        // a failed part ends it.
        return ChildResult::Unknown;
      });
}

bool CftFigure::Save(kel::XmlWriter& writer) {
  return SaveElement<CftFigure>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    // The && chain stops at the first list that fails, so later variants are not written after an
    // error.
    return SaveList(w, m_sames) && SaveList(w, m_notSames) && SaveList(w, m_threeTypes);
  });
}

bool CftFigure::AddSame(const stStbSecSteelColumnCFT& record) { return AddPart(m_sames, m_pManager, record); }
bool CftFigure::AddNotSame(const stStbSecSteelColumnCFT& record) { return AddPart(m_notSames, m_pManager, record); }
bool CftFigure::AddThreeTypes(const stStbSecSteelColumnCFT& record) {
  return AddPart(m_threeTypes, m_pManager, record);
}

// Picks one variant by precedence, not a merge: with two Same and three NotSame parts the result
// is the first Same part alone. The pointers are borrowed and last as long as the figure keeps its
// parts; later Add calls do not move the parts themselves, since the lists hold unique_ptrs.
std::vector<CKelStbSecSteelColumnCFTAbstract*> CftFigure::GetFigures() const {
  std::vector<CKelStbSecSteelColumnCFTAbstract*> parts;
  // A column of one shape has one part over its whole height.
  if (!m_sames.empty()) {
    parts.push_back(m_sames.front().get());
    return parts;
  }
  // Reached only without a Same part; here the whole list is returned in the order it was added.
  if (!m_notSames.empty()) {
    for (const auto& part : m_notSames) parts.push_back(part.get());
    return parts;
  }
  // Last choice, so an empty list gives an empty result and callers must allow for that.
  for (const auto& part : m_threeTypes) parts.push_back(part.get());
  return parts;
}

// Shows all three lists, including parts that GetFigures passes over, so the dump can hold more
// parts than GetFigures returns.
void CftFigure::Dump(std::FILE* file) const {
  DumpList(file, m_sames);
  DumpList(file, m_notSames);
  DumpList(file, m_threeTypes);
  WriteTableRows<CftFigure>(file, *this, kAttributes);
}
