// CKelStbSecBaseConventional_S: one conventional column base and its three parts.
#include "sections_steel/KelStbSecBaseConventional_S.h"

#include "core/KelStbDumpLines.h"
#include "core/KelStbManager.h"
#include "core/KelStbXml.h"

using Base = CKelStbSecBaseConventional_S;

// A head base writes no attribute; see SaveEx.
// field                   1.x name          2.0 name          type               write
const KelStbAttribute<Base> Base::kAttributes[] = {
    {&Base::m_dHeightMortar, L"height_mortar", L"height_mortar", ValueKind::Double, WriteRule::Always},
};

namespace {
// The name under which this class appears in the log messages of loading and saving.
constexpr const wchar_t* kClassName = L"CKelStbSecBaseConventional_S";

// Index into kAttributes, used by Dump. A new attribute needs its entry here at the same position.
enum Row { kRowHeightMortar };

// Creates the part with the owner kind when absent, and returns it.
template <class P>
P* PartOf(std::unique_ptr<P>& part, CKelStbManager* manager, SecBaseOwnerKind owner, bool create) {
  // An existing part is returned as it is, even with create set: its content stays and its owner
  // kind is not updated. Changing the kind later is the task of SetOwnerKind.
  if (!part && create) part = std::make_unique<P>(manager, owner);
  return part.get();
}
}  // namespace

// Loading, saving and the owning sections all take the name from here, so a change affects what is
// recognised as well as what is written.
const wchar_t* GetSecBaseConventionalElementName(bool bTop, SecBaseOwnerKind owner) {
  switch (owner) {
    case SecBaseOwnerKind::ColumnS: return bTop ? L"StbSecBaseConventionalTop_S" : L"StbSecBaseConventional_S";
    // The bottom base of a CFT column carries the S name.
    case SecBaseOwnerKind::ColumnCFT: return bTop ? L"StbSecBaseConventionalTop_CFT" : L"StbSecBaseConventional_S";
    case SecBaseOwnerKind::ColumnSRC:
      return bTop ? L"StbSecBaseConventionalTop_SRC" : L"StbSecBaseConventional_SRC";
    case SecBaseOwnerKind::Other: return L"StbSecBaseConventional_S";
  }
  // Reached only by a value outside the listed kinds, which then gets the same name as Other.
  return L"StbSecBaseConventional_S";
}

Base::CKelStbSecBaseConventional_S(CKelStbManager* pManager, SecBaseOwnerKind owner)
    : CKelStbElement(pManager), m_owner(owner) {}

Base::~CKelStbSecBaseConventional_S() = default;

// The base does not remember whether it is at the head, so this gives the bottom name even for a
// head base. SaveEx needs the flag for that reason.
const wchar_t* Base::GetElementName() const { return GetSecBaseConventionalElementName(false, m_owner); }

bool Base::Load(kel::XmlReader& reader) { return LoadEx(reader, false); }

bool Base::Save(kel::XmlWriter& writer) { return SaveEx(writer, false); }

// Reads in a fixed order: attributes first, then the children. The owner kind must be set before,
// because the children are recognised by names that depend on it.
bool Base::LoadEx(kel::XmlReader& reader, bool bTop) {
  // Asked while the reader still stands on the element, before the move to its attributes.
  const bool empty = reader.IsEmptyElement();
  const bool hasAttributes = reader.MoveToFirstAttribute();
  if (!hasAttributes && !bTop) return false;
  if (hasAttributes) {
    // A head base has no mortar of its own: whatever height_mortar it carries, the height becomes 0.0.
    const KelStbAttributeHook topMortar = [this](const std::wstring& name, const std::wstring&) {
      if (!IsSameName(name, L"height_mortar")) return false;
      m_dHeightMortar = 0.0;
      return true;
    };
    // A head base is read with an empty attribute table, so height_mortar reaches the hook instead
    // of being stored as a value.
    const bool read = bTop ? LoadAttributes<Base>(*this, {}, reader, kClassName, L"Load", topMortar)
                           : LoadAttributes<Base>(*this, kAttributes, reader, kClassName);
    if (!read) return false;
  }
  // An element without content is logged but accepted: the attributes read so far stay and no part
  // is created.
  if (empty) {
    LogEmptyContainer(m_pManager, kClassName);
    return true;
  }
  // Leads the reader back from the attributes to the element that owns them, from where the
  // children are read.
  reader.MoveToElement();
  // Creates the part on first use. A second child of the same name is loaded into the same part,
  // not into a new one.
  const auto load = [this](auto& part, kel::XmlReader& childReader) {
    return PartOf(part, m_pManager, m_owner, true)->Load(childReader) ? ChildResult::Loaded : ChildResult::Failed;
  };
  const KelStbChildLoader loader = [&](const std::wstring& name, kel::XmlReader& childReader) {
    // The names follow the owner kind: under a CFT column the anchor bolts are expected as
    // "StbSecBaseConventional_CFT_AnchorBolt", although the bottom base itself carries the S name.
    if (IsSameName(name, GetSecBasePlateElementName(m_owner))) return load(m_pPlate, childReader);
    if (IsSameName(name, GetSecBaseAnchorBoltElementName(m_owner))) return load(m_pAnchorBolt, childReader);
    if (IsSameName(name, GetSecBaseRibPlateElementName(m_owner))) return load(m_pRibPlate, childReader);
    return ChildResult::Unknown;
  };
  return LoadChildren(reader, m_pManager, kClassName, loader);
}

// A failure part way returns at once and leaves the start tag and the parts already written in the
// output, so the caller has to treat the whole save as failed.
bool Base::SaveEx(kel::XmlWriter& writer, bool bTop) {
  // The start tag is named for the flag, so it is written here rather than from GetElementName.
  if (!WriteStartElement(writer, GetSecBaseConventionalElementName(bTop, m_owner))) {
    if (m_pManager) m_pManager->LogPrintf(L"%s::Save 要素の開始に失敗\n", kClassName);
    return false;
  }
  // Skipped for a head base, whose mortar height is therefore not written even if Set gave it one.
  if (!bTop && !SaveAttributes<Base>(writer, *this, kAttributes, kClassName)) return false;
  if (m_pPlate && !m_pPlate->Save(writer)) return false;
  if (m_pAnchorBolt && !m_pAnchorBolt->Save(writer)) return false;
  if (m_pRibPlate && !m_pRibPlate->Save(writer)) return false;
  return SaveEnd(writer, *this, kClassName);
}

CKelStbSecBaseConventional_S_Plate* Base::GetSecBasePlate(bool bCreate) {
  return PartOf(m_pPlate, m_pManager, m_owner, bCreate);
}

CKelStbSecBaseConventional_S_AnchorBolt* Base::GetSecBaseAnchorBolt(bool bCreate) {
  return PartOf(m_pAnchorBolt, m_pManager, m_owner, bCreate);
}

CKelStbSecBaseConventional_S_RibPlate* Base::GetSecBaseRibPlate(bool bCreate) {
  return PartOf(m_pRibPlate, m_pManager, m_owner, bCreate);
}

bool Base::Set(const stStbSecBaseConventionalPlate* pPlate, const stStbSecBaseConventionalBolt* pBolt,
               const stStbSecBaseConventionalRib* pRib, double heightMortar) {
  SetIfGiven(m_dHeightMortar, heightMortar);
  bool result = true;
  // The part's Set stands left of && so that it runs even after an earlier refusal. With the
  // operands swapped, a refused bolt record would keep the rib record from being taken.
  if (pPlate) result = GetSecBasePlate(true)->Set(*pPlate) && result;
  if (pBolt) result = GetSecBaseAnchorBolt(true)->Set(*pBolt) && result;
  if (pRib) result = GetSecBaseRibPlate(true)->Set(*pRib) && result;
  return result;
}

bool Base::Get(std::unique_ptr<stStbSecBaseConventionalPlate>* pPlate,
               std::unique_ptr<stStbSecBaseConventionalBolt>* pBolt, std::unique_ptr<stStbSecBaseConventionalRib>* pRib,
               double* pHeightMortar) const {
  if (pHeightMortar) *pHeightMortar = m_dHeightMortar;
  // Assigning the new record frees whatever the caller's pointer held before. Without a plate the
  // old record stays, so a caller reusing its pointers should reset them first.
  if (pPlate && m_pPlate) {
    *pPlate = std::make_unique<stStbSecBaseConventionalPlate>();
    m_pPlate->Get(**pPlate);
  }
  if (pBolt && m_pAnchorBolt) {
    *pBolt = std::make_unique<stStbSecBaseConventionalBolt>();
    m_pAnchorBolt->Get(**pBolt);
  }
  if (pRib && m_pRibPlate) {
    *pRib = std::make_unique<stStbSecBaseConventionalRib>();
    m_pRibPlate->Get(**pRib);
  }
  return true;
}

// The kind is handed on to the existing parts because each keeps its own copy and names its
// element by it. Parts created later get the new kind from m_owner.
void Base::SetOwnerKind(SecBaseOwnerKind owner) {
  m_owner = owner;
  if (m_pPlate) m_pPlate->SetOwnerKind(owner);
  if (m_pAnchorBolt) m_pAnchorBolt->SetOwnerKind(owner);
  if (m_pRibPlate) m_pRibPlate->SetOwnerKind(owner);
}

void Base::Dump(std::FILE* file) const {
  if (!m_pManager) return;
  // Uses the bottom name for a head base as well, see GetElementName.
  kel::members::DumpLines<Base> lines(kAttributes, m_pManager, GetElementName());
  lines.Double(kRowHeightMortar, m_dHeightMortar);
  lines.Write(file);
}
