// CKelStbSecBaseProduct: one column base product of a column section.
#include "sections_steel/KelStbSecBaseProduct.h"

#include "core/KelStbDumpLines.h"
#include "core/KelStbManager.h"

// Every attribute is read in every version; direction_type and height_mortar are written in 2.0 only.
// field                                             1.x name            2.0 name            type               write
const KelStbAttribute<CKelStbSecBaseProduct> CKelStbSecBaseProduct::kAttributes[] = {
    {&CKelStbSecBaseProduct::m_sProductCompany,      L"product_company", L"product_company", ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecBaseProduct::m_sProductCode,         L"product_code",    L"product_code",    ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecBaseProduct::m_nDirectionType,       L"direction_type",  L"direction_type",  ValueKind::Int,    WriteRule::WhenSetIn20},
    {&CKelStbSecBaseProduct::m_dHeightMortar,        L"height_mortar",   L"height_mortar",   ValueKind::Double, WriteRule::Never},
    // The mortar height is written in 2.0 always, also when unset; reading takes the row above.
    {&CKelStbSecBaseProduct::m_dHeightMortar,        nullptr,            L"height_mortar",   ValueKind::Double, WriteRule::Always},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBaseProduct";

// The table has one entry more than there are rows here, 5 against 4. kRowMortar is 3, the
// height_mortar entry named in both versions; the second one, at index 4, serves only for writing.
enum Row { kRowCompany, kRowCode, kRowDirection, kRowMortar };
}  // namespace

const wchar_t* GetSecBaseProductElementName(int version, SecBaseOwnerKind owner) {
  // Any version code other than 2.0 gives the plain name, whatever the owner: a CFT column gives
  // "StbSecBaseProduct" in 1.x and "StbSecBaseProduct_CFT" in 2.0.
  if (version != STB_VERSION_20) return L"StbSecBaseProduct";
  switch (owner) {
    case SecBaseOwnerKind::ColumnS: return L"StbSecBaseProduct_S";
    case SecBaseOwnerKind::ColumnCFT: return L"StbSecBaseProduct_CFT";
    case SecBaseOwnerKind::ColumnSRC: return L"StbSecBaseProduct_SRC";
    case SecBaseOwnerKind::Other: return L"StbSecBaseProduct";
  }
  return L"StbSecBaseProduct";
}

CKelStbSecBaseProduct::CKelStbSecBaseProduct(CKelStbManager* pManager, SecBaseOwnerKind owner)
    : CKelStbElement(pManager), m_owner(owner) {}

const wchar_t* CKelStbSecBaseProduct::GetElementName() const {
  // The version is asked of the manager at each call and not stored in the product, so the name
  // depends on both the manager and the owner kind.
  return GetSecBaseProductElementName(kel::engine::VersionOf(m_pManager), m_owner);
}

bool CKelStbSecBaseProduct::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecBaseProduct>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecBaseProduct::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecBaseProduct>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecBaseProduct::Set(const stStbSecBaseProduct* pRecord, double heightMortar) {
  // The record and the height are handled apart: Set(nullptr, 30.0) changes only the mortar
  // height, while a record with empty texts and DBL_MIN clears both texts and keeps the height.
  if (pRecord) {
    m_sProductCompany = pRecord->product_company;
    m_sProductCode = pRecord->product_code;
  }
  SetIfGiven(m_dHeightMortar, heightMortar);
  return true;
}

bool CKelStbSecBaseProduct::IsSame(const stStbSecBaseProduct* pRecord) const {
  // A null record matches nothing, not even a product whose two texts are empty.
  if (!pRecord) return false;
  return m_sProductCompany == pRecord->product_company && m_sProductCode == pRecord->product_code;
}

void CKelStbSecBaseProduct::Dump(std::FILE* file) const {
  if (!m_pManager) return;
  // The dump names every column in every version, the two written in 2.0 only included.
  kel::members::DumpLines<CKelStbSecBaseProduct> lines(kAttributes, m_pManager, GetElementName());
  lines.Plain(kRowCompany, m_sProductCompany);
  lines.Plain(kRowCode, m_sProductCode);
  lines.Int(kRowDirection, m_nDirectionType);
  // Row 3 carries a name for both versions; row 4 holds a null 1.x name and could not label the
  // column there.
  lines.Double(kRowMortar, m_dHeightMortar);
  lines.Write(file);
}
