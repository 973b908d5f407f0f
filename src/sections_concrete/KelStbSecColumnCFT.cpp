// CKelStbSecColumnCFT: one concrete-filled steel tube column section.
#include "sections_concrete/KelStbSecColumnCFT.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecLoadSave.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"
#include "sections_steel/KelStbSecSteelFigureColumnCFT.h"

// One vocabulary but for the orientation's name; the guid is written in 2.0 only, base_type in 1.x only,
// and both are read in every version. The embedded length is "enbedded_length", a whole number.
// field                                         1.x name              2.0 name                  type              write
const KelStbAttribute<CKelStbSecColumnCFT> CKelStbSecColumnCFT::kAttributes[] = {
    {&CKelStbSecColumnCFT::m_id,                 L"id",                L"id",                    ValueKind::Int,   WriteRule::Always},
    {&CKelStbSecColumnCFT::m_sGuid,              L"guid",              L"guid",                  ValueKind::Text,  WriteRule::WhenSetIn20},
    {&CKelStbSecColumnCFT::m_sName,              L"name",              L"name",                  ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecColumnCFT::m_sFloor,             L"floor",             L"floor",                 ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecColumnCFT::m_sKindColumn,        L"kind_column",       L"kind_column",           ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecColumnCFT::m_sStrengthConcrete,  L"strength_concrete", L"strength_concrete",     ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecColumnCFT::m_nDirection,         L"direction",         L"isReferenceDirection",  ValueKind::Bool,  WriteRule::WhenSet},
    {&CKelStbSecColumnCFT::m_sBaseType,          L"base_type",         L"base_type",             ValueKind::Text,  WriteRule::WhenSetIn1x},
    {&CKelStbSecColumnCFT::m_nEnbeddedLength,    L"enbedded_length",   L"enbedded_length",       ValueKind::Int,   WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecColumnCFT::ElementName = L"StbSecColumn_CFT";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecColumnCFT";
// The mortar height a base product made by Set gets.
constexpr double kBaseProductMortarHeight = 50.0;
}  // namespace

CKelStbSecColumnCFT::CKelStbSecColumnCFT(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

// The children are released in a fixed order: steel entries, base product, conventional base,
// steel figure. Without this body the members would go in reverse order of declaration, which is
// exactly the opposite.
CKelStbSecColumnCFT::~CKelStbSecColumnCFT() {
  m_steelColumns.clear();
  m_pBaseProduct.reset();
  m_pBaseConventional.reset();
  m_pSteelFigure.reset();
}

const wchar_t* CKelStbSecColumnCFT::GetElementName() const { return ElementName; }

bool CKelStbSecColumnCFT::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSecColumnCFT>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& child) { return LoadChild(name, child); });
}

// Matches one child element by name and hands it to the object that reads it. Steel entries add
// up, one object per element, while the two bases and the steel figure are single: a repeated
// element is read into the object already held. Those three are stored before their Load runs, so
// they remain in the section even when it fails.
ChildResult CKelStbSecColumnCFT::LoadChild(const std::wstring& name, kel::XmlReader& reader) {
  // The steel of both vocabularies is read in every version.
  const int version = kel::engine::VersionOf(m_pManager);
  if (IsSameName(name, CKelStbSecSteelColumnCFT::ElementName))
    return LoadListChild(m_steelColumns, m_pManager, reader);
  // Of the four names tested, this is the only one looked up with the document's version; the
  // other three are the same for every document.
  if (IsSameName(name, GetSecBaseProductElementName(version, SecBaseOwnerKind::ColumnCFT)))
    return GetSecBaseProduct()->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
  // The false selects the bottom base. Save passes the same false to SaveEx, and the two must
  // agree for a saved base to be recognised when it is read again.
  if (IsSameName(name, GetSecBaseConventionalElementName(false, SecBaseOwnerKind::ColumnCFT)))
    return GetSecBaseConventional(true)->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
  if (IsSameName(name, CKelStbSecSteelFigureColumnCFT::ElementName))
    return GetSecSteelFigure(true)->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
  return ChildResult::Unknown;
}

bool CKelStbSecColumnCFT::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecColumnCFT>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& out) {
    // The children go out in a fixed order: steel entries, base product, conventional base, then
    // the figure. The first failure ends the saving, so nothing after it is written.
    if (!SaveList(out, m_steelColumns)) return false;
    if (m_pBaseProduct && !m_pBaseProduct->Save(out)) return false;
    if (m_pBaseConventional && !m_pBaseConventional->SaveEx(out, false)) return false;
    // The 2.0 steel figure has no place in a 1.x document, where the entries stand for it.
    if (!kel::members::IsVersion20(m_pManager)) return true;
    return !m_pSteelFigure || m_pSteelFigure->Save(out);
  });
}

bool CKelStbSecColumnCFT::Set(int id, const wchar_t* name, const std::vector<stStbSecSteelColumnCFT>& records,
                              const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* strengthConcrete,
                              int direction, const wchar_t* baseType, int enbeddedLength,
                              const stStbSecBaseProduct* pBaseProduct) {
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  // Records are added to the entries already held and do not replace them: two calls with two
  // records each leave four entries. If the second of three records is refused, the first stays in
  // the list, the third is not tried, and id and name are already the new ones.
  for (const stStbSecSteelColumnCFT& record : records)
    if (!AddSecSteelColumnCFT(record)) return false;
  SetIfGiven(m_sFloor, floor);
  SetIfGiven(m_sKindColumn, kindColumn);
  SetIfGiven(m_sStrengthConcrete, strengthConcrete);
  SetIfGiven(m_nDirection, direction);
  SetIfGiven(m_sBaseType, baseType);
  SetIfGiven(m_nEnbeddedLength, enbeddedLength);
  // A null record means no change, not removal: a base product read or set earlier stays as it is.
  if (!pBaseProduct) return true;
  // A base product that already exists is filled again through this same call, so it too is given
  // the height of 50.0, whatever it had been read with.
  GetSecBaseProduct()->Set(pBaseProduct, kBaseProductMortarHeight);
  return true;
}

// The entry is built outside the list and moved in only after it has accepted the record, so a
// refused record leaves m_steelColumns untouched and the rejected object is destroyed on return.
bool CKelStbSecColumnCFT::AddSecSteelColumnCFT(const stStbSecSteelColumnCFT& record) {
  auto part = std::make_unique<CKelStbSecSteelColumnCFT>(m_pManager);
  if (!part->Set(record)) return false;
  m_steelColumns.push_back(std::move(part));
  return true;
}

// Searches from the front, so with two entries of the same pos the one read or added first is
// found. The section keeps ownership. The pointer survives later additions, because a growing
// vector moves the owning pointers and not the entries themselves.
CKelStbSecSteelColumnCFT* CKelStbSecColumnCFT::FindSecSteelColumn(const wchar_t* pos) const {
  if (!pos) return nullptr;
  for (const std::unique_ptr<CKelStbSecSteelColumnCFT>& part : m_steelColumns)
    if (IsSameName(part->GetPos(), pos)) return part.get();
  return nullptr;
}

// Created on demand. Save and Dump look at the member directly instead of calling this, so that
// writing a section never adds an empty figure to it.
CKelStbSecSteelFigureColumnCFT* CKelStbSecColumnCFT::GetSecSteelFigure(bool create) {
  if (!m_pSteelFigure && create) m_pSteelFigure = std::make_unique<CKelStbSecSteelFigureColumnCFT>(m_pManager);
  return m_pSteelFigure.get();
}

CKelStbSecBaseConventional_S* CKelStbSecColumnCFT::GetSecBaseConventional(bool create) {
  if (!m_pBaseConventional && create)
    m_pBaseConventional = std::make_unique<CKelStbSecBaseConventional_S>(m_pManager, SecBaseOwnerKind::ColumnCFT);
  return m_pBaseConventional.get();
}

// There is no create flag here, unlike in the two getters above, so even a call meant only to look
// leaves a base product in the section, which Save and Dump will then include.
CKelStbSecBaseProduct* CKelStbSecColumnCFT::GetSecBaseProduct() {
  if (!m_pBaseProduct)
    m_pBaseProduct = std::make_unique<CKelStbSecBaseProduct>(m_pManager, SecBaseOwnerKind::ColumnCFT);
  return m_pBaseProduct.get();
}

// The steel figure comes before the conventional base here, the reverse of their order in Save. It
// is also dumped whatever the version, so a 1.x section can show a figure in the dump that its
// saved document does not contain.
void CKelStbSecColumnCFT::Dump(std::FILE* file) const {
  kel::sections::DumpAttributes<CKelStbSecColumnCFT>(file, *this, kAttributes,
                                                     kel::sections::DumpTextKind::MarkUnset);
  for (const std::unique_ptr<CKelStbSecSteelColumnCFT>& part : m_steelColumns) part->Dump(file);
  if (m_pBaseProduct) m_pBaseProduct->Dump(file);
  if (m_pSteelFigure) m_pSteelFigure->Dump(file);
  if (m_pBaseConventional) m_pBaseConventional->Dump(file);
}
