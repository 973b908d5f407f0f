// CKelStbSecColumnSRC: one steel-reinforced-concrete column section.
#include "sections_concrete/KelStbSecColumnSRC.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecLoadSave.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/KelStbSecSteelFigureColumnSRC.h"

// One vocabulary for every version; the guid is read always and written in 2.0 only.
// field                                         1.x name              2.0 name              type              write
const KelStbAttribute<CKelStbSecColumnSRC> CKelStbSecColumnSRC::kAttributes[] = {
    {&CKelStbSecColumnSRC::m_id,                 L"id",                L"id",                ValueKind::Int,   WriteRule::Always},
    {&CKelStbSecColumnSRC::m_sGuid,              L"guid",              L"guid",              ValueKind::Text,  WriteRule::WhenSetIn20},
    {&CKelStbSecColumnSRC::m_sName,              L"name",              L"name",              ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecColumnSRC::m_sFloor,             L"floor",             L"floor",             ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecColumnSRC::m_sKindColumn,        L"kind_column",       L"kind_column",       ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecColumnSRC::m_sStrengthConcrete,  L"strength_concrete", L"strength_concrete", ValueKind::Text,  WriteRule::WhenSet},
};

// Maps one column section between its XML element, its fields and the text dump, using the
// kAttributes table for the plain values and three optional child objects for the rest. Load
// passes each child element to LoadChild, which chooses by element name and obtains the target
// object through the matching getter, creating it on first use. Save and Dump then visit the
// children that exist in one fixed order, so the order met in a document is not kept. The section
// and its children share one manager, whose version decides the name under which a product base is
// recognised.
const wchar_t* const CKelStbSecColumnSRC::ElementName = L"StbSecColumn_SRC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecColumnSRC";
}  // namespace

CKelStbSecColumnSRC::CKelStbSecColumnSRC(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

// Releases the children in the order product base, conventional base, steel figure; without the
// resets the members would go in reverse order of declaration, the steel figure first. The
// destructor has to be defined where the child types are complete, because the header just
// forward-declares them.
CKelStbSecColumnSRC::~CKelStbSecColumnSRC() {
  m_pBaseProduct.reset();
  m_pBaseConventional.reset();
  m_pSteelFigure.reset();
}

const wchar_t* CKelStbSecColumnSRC::GetElementName() const { return ElementName; }

bool CKelStbSecColumnSRC::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSecColumnSRC>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& child) { return LoadChild(name, child); });
}

// The child object exists before its Load runs, so one that fails stays held by the section. A
// repeated element is loaded into the object made for the first one, since the getters create
// nothing when a child is already there.
ChildResult CKelStbSecColumnSRC::LoadChild(const std::wstring& name, kel::XmlReader& reader) {
  const int version = kel::engine::VersionOf(m_pManager);
  if (IsSameName(name, GetSecBaseProductElementName(version, SecBaseOwnerKind::ColumnSRC)))
    return GetSecBaseProduct(true)->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
  // The false flag asks for the bottom base's name and matches the false that Save passes to
  // SaveEx; change both together, or a written base may not be recognised on loading.
  if (IsSameName(name, GetSecBaseConventionalElementName(false, SecBaseOwnerKind::ColumnSRC)))
    return GetSecBaseConventional(true)->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
  if (IsSameName(name, CKelStbSecSteelFigureColumnSRC::ElementName))
    return GetSecSteelFigure(true)->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
  return ChildResult::Unknown;
}

bool CKelStbSecColumnSRC::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecColumnSRC>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& out) {
    // An absent child skips its write and does not count as a failure.
    if (m_pBaseProduct && !m_pBaseProduct->Save(out)) return false;
    if (m_pBaseConventional && !m_pBaseConventional->SaveEx(out, false)) return false;
    return !m_pSteelFigure || m_pSteelFigure->Save(out);
  });
}

CKelStbSecSteelFigureColumnSRC* CKelStbSecColumnSRC::GetSecSteelFigure(bool create) {
  if (!m_pSteelFigure && create) m_pSteelFigure = std::make_unique<CKelStbSecSteelFigureColumnSRC>(m_pManager);
  return m_pSteelFigure.get();
}

// The owner kind given here is the one LoadChild uses to look up the element name, so the two must
// stay equal. The returned pointer remains valid until the section is destroyed, as nothing here
// replaces a child once it is created.
CKelStbSecBaseProduct* CKelStbSecColumnSRC::GetSecBaseProduct(bool create) {
  if (!m_pBaseProduct && create)
    m_pBaseProduct = std::make_unique<CKelStbSecBaseProduct>(m_pManager, SecBaseOwnerKind::ColumnSRC);
  return m_pBaseProduct.get();
}

CKelStbSecBaseConventional_S* CKelStbSecColumnSRC::GetSecBaseConventional(bool create) {
  if (!m_pBaseConventional && create)
    m_pBaseConventional = std::make_unique<CKelStbSecBaseConventional_S>(m_pManager, SecBaseOwnerKind::ColumnSRC);
  return m_pBaseConventional.get();
}

void CKelStbSecColumnSRC::Dump(std::FILE* file) const {
  kel::sections::DumpAttributes<CKelStbSecColumnSRC>(file, *this, kAttributes,
                                                     kel::sections::DumpTextKind::MarkUnset);
  if (m_pBaseProduct) m_pBaseProduct->Dump(file);
  if (m_pBaseConventional) m_pBaseConventional->Dump(file);
  if (m_pSteelFigure) m_pSteelFigure->Dump(file);
}
