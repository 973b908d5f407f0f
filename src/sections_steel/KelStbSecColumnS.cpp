// CKelStbSecColumnS: one steel column section.
#include "sections_steel/KelStbSecColumnS.h"

#include <iterator>
#include <span>
#include <typeinfo>

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "sections_steel/KelStbSecSteelPartList.h"
#include "core/KelStbUtil.h"

// "guid" is written only in 2.0 and "base_type" only in 1.x (2.0 keeps it in the figure); both are read in
// every version. The direction takes the version's name only.
// field                                     1.x name        2.0 name                  type              write
const KelStbAttribute<CKelStbSecColumnS> CKelStbSecColumnS::kAttributes[] = {
    {&CKelStbSecColumnS::m_id,              L"id",          L"id",                    ValueKind::Int,   WriteRule::Always},
    {&CKelStbSecColumnS::m_sGuid,           L"guid",        L"guid",                  ValueKind::Text,  WriteRule::WhenSetIn20},
    {&CKelStbSecColumnS::m_sName,           L"name",        L"name",                  ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecColumnS::m_sFloor,          L"floor",       L"floor",                 ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecColumnS::m_sKindColumn,     L"kind_column", L"kind_column",           ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecColumnS::m_nDirection,      L"direction",   L"isReferenceDirection",  ValueKind::Bool,  WriteRule::WhenSet},
    {&CKelStbSecColumnS::m_sBaseType,       L"base_type",   L"base_type",             ValueKind::Text,  WriteRule::WhenSetIn1x},
};

const wchar_t* const CKelStbSecColumnS::ElementName = L"StbSecColumn_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecColumnS";
// The mortar height of a bottom base and of a base product made by Set; a head base has none.
constexpr double STB_DEFAULT_HEIGHT_MORTAR = 50.0;

// Indexes into kAttributes, so the order must follow the table: kRowDirection is 5, the sixth row.
// The assertion below checks only the count of 7; two swapped rows would still compile.
enum Row { kRowId, kRowGuid, kRowName, kRowFloor, kRowKindColumn, kRowDirection, kRowBaseType, kRowCount };
static_assert(std::size(CKelStbSecColumnS::kAttributes) == kRowCount, "one Row per attribute of the table");

// Decides in Save and Set between the figure and the entry list; every code other than
// STB_VERSION_20 counts as 1.x.
bool IsVersion20(const CKelStbManager* manager) { return kel::engine::VersionOf(manager) == STB_VERSION_20; }

// The records a figure takes; none for a null list.
std::span<const stStbSecSteelColumn> RecordsOf(const std::vector<stStbSecSteelColumn>* pRecords) {
  // A view of the caller's vector, not a copy, valid only as long as that vector is unchanged.
  return pRecords ? std::span<const stStbSecSteelColumn>(*pRecords) : std::span<const stStbSecSteelColumn>();
}
}  // namespace

// Takes both names from the attribute table, so the heading in Dump cannot drift from what the
// table gives Load and Save.
const wchar_t* GetDirectionAttributeName(int version) {
  const KelStbAttribute<CKelStbSecColumnS>& row = CKelStbSecColumnS::kAttributes[kRowDirection];
  return kel::engine::NameFor(row.name1x, row.name20, version);
}

CKelStbSecColumnS::CKelStbSecColumnS(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbSecColumnS::~CKelStbSecColumnS() = default;

const wchar_t* CKelStbSecColumnS::GetElementName() const { return ElementName; }

// typeid of a polymorphic object gives its dynamic type, so a derived object yields Other even
// though this method is not virtual. Inside this class's constructor it would yield ColumnS for
// derived objects too, so bases must not be created there.
SecBaseOwnerKind CKelStbSecColumnS::OwnerKind() const {
  return typeid(*this) == typeid(CKelStbSecColumnS) ? SecBaseOwnerKind::ColumnS : SecBaseOwnerKind::Other;
}

// Each child is matched by name, in any order. The getters create a base before it is read, so a
// base that fails to load stays in the section, while the section's load fails.
bool CKelStbSecColumnS::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSecColumnS>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        const SecBaseOwnerKind owner = OwnerKind();
        if (IsSameName(name, CKelStbSecSteelColumn::ElementName)) return LoadListChild(m_steelColumns, m_pManager, r);
        // This name depends on the manager's version as well as on the owner, so the version must
        // be known before the section is loaded.
        if (IsSameName(name, GetSecBaseProductElementName(kel::engine::VersionOf(m_pManager), owner)))
          return GetSecBaseProduct(true)->Load(r) ? ChildResult::Loaded : ChildResult::Failed;
        // The flag for bottom (false) or top (true) appears three times: in the name lookup, the
        // getter and LoadEx. All three must agree, or a head base would be read into the foot's
        // member.
        if (IsSameName(name, GetSecBaseConventionalElementName(false, owner)))
          return GetSecBaseConventional(true, false)->LoadEx(r, false) ? ChildResult::Loaded : ChildResult::Failed;
        if (IsSameName(name, GetSecBaseConventionalElementName(true, owner)))
          return GetSecBaseConventional(true, true)->LoadEx(r, true) ? ChildResult::Loaded : ChildResult::Failed;
        if (IsSameName(name, CKelStbSecSteelFigureColumnS::ElementName))
          return LoadOwnedChild(m_pFigure, m_pManager, r);
        return ChildResult::Unknown;
      });
}

// Steel comes first, then product, bottom base and top base; the first child that fails ends the
// save and the later ones are not tried.
bool CKelStbSecColumnS::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecColumnS>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    if (IsVersion20(m_pManager)) {
      // A missing figure is not an error: entries held by the section are not turned into one, and
      // the save goes on with the bases.
      if (m_pFigure && !m_pFigure->Save(w)) return false;
    } else if (!SaveList(w, m_steelColumns)) {
      return false;
    }
    if (m_pBaseProduct && !m_pBaseProduct->Save(w)) return false;
    if (m_pBaseBottom && !m_pBaseBottom->SaveEx(w, false)) return false;
    return !m_pBaseTop || m_pBaseTop->SaveEx(w, true);
  });
}

// The steel is filled before the optional values and the bases. When it fails, the new id and name
// and the steel added so far stay, but floor, kind, direction and bases are untouched.
bool CKelStbSecColumnS::Set(int id, const wchar_t* name, const std::vector<stStbSecSteelColumn>* pRecords,
                            const wchar_t* floor, const wchar_t* kindColumn, int direction, const wchar_t* baseType,
                            const stStbSecBaseProduct* pProduct, const stStbSecBaseConventionalPlate* pPlate,
                            const stStbSecBaseConventionalBolt* pBolt, const stStbSecBaseConventionalRib* pRib,
                            const stStbSecBaseConventionalPlate* pTopPlate,
                            const stStbSecBaseConventionalBolt* pTopBolt, const stStbSecBaseConventionalRib* pTopRib,
                            int nJointIdTop, int nJointIdBottom) {
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  if (IsVersion20(m_pManager)) {
    // The base type goes to the figure here and to m_sBaseType below. The attribute table writes
    // that member only in 1.x, so in 2.0 the figure has to carry it.
    if (!GetSecSteelFigure(true)->Set(RecordsOf(pRecords), nJointIdTop, nJointIdBottom, baseType)) return false;
  } else if (pRecords) {
    // Entries are added to those already there: a section with one entry, given three records,
    // ends with four.
    for (const stStbSecSteelColumn& record : *pRecords)
      if (!AddSecSteelColumn(record)) return false;
  }
  SetIfGiven(m_sFloor, floor);
  SetIfGiven(m_sKindColumn, kindColumn);
  SetIfGiven(m_sBaseType, baseType);
  // INT_MIN is also the unset value of the field, so Set cannot return a stored direction to
  // unset.
  SetIfGiven(m_nDirection, direction);
  // The three bases are independent: one call may fill them all, and a null record leaves an
  // existing base as it is rather than removing it.
  if (pProduct) GetSecBaseProduct(true)->Set(pProduct, STB_DEFAULT_HEIGHT_MORTAR);
  if (pPlate) GetSecBaseConventional(true, false)->Set(pPlate, pBolt, pRib, STB_DEFAULT_HEIGHT_MORTAR);
  if (pTopPlate) GetSecBaseConventional(true, true)->Set(pTopPlate, pTopBolt, pTopRib, 0.0);
  return true;
}

bool CKelStbSecColumnS::AddSecSteelColumn(const stStbSecSteelColumn& record) {
  return kel::steel::AppendFromRecord(m_steelColumns, m_pManager, record);
}

// The method is const, yet the entry it returns can be modified.
CKelStbSecSteelColumn* CKelStbSecColumnS::FindSecSteelColumn(const wchar_t* szPos) const {
  return kel::steel::FindByPosIgnoringCase(m_steelColumns, szPos);
}

CKelStbSecSteelFigureColumnS* CKelStbSecColumnS::GetSecSteelFigure(bool bCreate) {
  if (!m_pFigure && bCreate) m_pFigure = std::make_unique<CKelStbSecSteelFigureColumnS>(m_pManager);
  return m_pFigure.get();
}

CKelStbSecBaseProduct* CKelStbSecColumnS::GetSecBaseProduct(bool bCreate) {
  // The owner kind is passed once, at creation, and must be the one Load uses for the element
  // names.
  if (!m_pBaseProduct && bCreate) m_pBaseProduct = std::make_unique<CKelStbSecBaseProduct>(m_pManager, OwnerKind());
  return m_pBaseProduct.get();
}

CKelStbSecBaseConventional_S* CKelStbSecColumnS::GetSecBaseConventional(bool bCreate, bool bTop) {
  // A reference to the chosen member, so the base created below is stored in the section itself.
  // Both bases are constructed alike, which is why LoadEx and SaveEx have to be told which one is
  // meant.
  std::unique_ptr<CKelStbSecBaseConventional_S>& base = bTop ? m_pBaseTop : m_pBaseBottom;
  if (!base && bCreate) base = std::make_unique<CKelStbSecBaseConventional_S>(m_pManager, OwnerKind());
  return base.get();
}

bool CKelStbSecColumnS::IsSameSecBaseProduct(const stStbSecBaseProduct* pProduct) const {
  // No product and no record count as equal, no product and a record as different. With a product,
  // even a null record is passed on to its IsSame.
  if (!m_pBaseProduct) return !pProduct;
  return m_pBaseProduct->IsSame(pProduct);
}

// The base is tested first, so a section without one gives false; passing false to the getter
// keeps the query from creating a plate.
bool CKelStbSecColumnS::HasSecBasePlate() const { return m_pBaseBottom && m_pBaseBottom->GetSecBasePlate(false); }

bool CKelStbSecColumnS::HasSecBaseTopPlate() const { return m_pBaseTop && m_pBaseTop->GetSecBasePlate(false); }

void CKelStbSecColumnS::Dump(std::FILE* file) const {
  // The 8 counts the element name and the seven attributes, and the value row must supply as many.
  // The direction heading follows the manager's version.
  WriteCsvLine(file, 8, ElementName, L"id", L"guid", L"name", L"floor", L"kind_column",
               GetDirectionAttributeName(kel::engine::VersionOf(m_pManager)), L"base_type");
  std::wstring id, guid, floor, kind, baseType;
  WriteCsvLine(file, 8, L"", FormatUnsetInt(id, m_id), FormatUnsetString(guid, m_sGuid), m_sName,
               FormatUnsetString(floor, m_sFloor), FormatUnsetString(kind, m_sKindColumn), BoolToText(m_nDirection),
               FormatUnsetString(baseType, m_sBaseType));
  // Entries and figure are both dumped whatever the version, so the dump also shows steel that
  // Save would leave out.
  for (const std::unique_ptr<CKelStbSecSteelColumn>& entry : m_steelColumns) entry->Dump(file);
  if (m_pBaseProduct) m_pBaseProduct->Dump(file);
  if (m_pFigure) m_pFigure->Dump(file);
}
