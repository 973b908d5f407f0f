// CKelStbSecColumnS: one steel column section StbSecColumn_S of the section catalogue: its name, floor, kind
// and direction, its steel (ST-Bridge 1.x entries StbSecSteelColumn or one 2.0 steel figure) and its column
// bases (a base product, a conventional base at the foot and one at the head).
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBaseOwner.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/KelStbSecSteelColumn.h"
#include "sections_steel/KelStbSecSteelFigureColumnS.h"

// The name of the column's direction attribute: "isReferenceDirection" for version code 3, else "direction".
const wchar_t* GetDirectionAttributeName(int version);

class CKelStbSecColumnS : public CKelStbIdElement {
public:
  explicit CKelStbSecColumnS(CKelStbManager* pManager);
  ~CKelStbSecColumnS() override;

  // The attributes (none at all fails; the other version's direction name is logged as unsupported), then in
  // every version the 1.x entries, the base product, the bottom and top conventional bases and the 2.0
  // figure (a repeated base or figure element reads into the one there); other children are logged and
  // skipped. A child that fails to load fails the section.
  bool Load(kel::XmlReader& reader) override;
  // The attributes, the figure in 2.0 or the entries in 1.x (the other version's are kept but not written),
  // then the base product, the bottom base and the top base that exist.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecColumn_S" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) as given. In 1.x one entry per record; in 2.0 the figure (created when absent)
  // filled by its Set from the records, the two joint ids and base_type; both add to what the section holds,
  // and a null pRecords is no record. floor, kind_column and base_type when not null, direction when not
  // INT_MIN. A product record fills the base product (mortar height 50.0); a plate record fills the bottom
  // base with the bolt and rib records (50.0); a top plate record fills the top base with the top bolt and
  // rib records (0.0); bolt and rib records without their plate record are ignored. Bases are created when
  // absent. False only when an entry or the figure cannot be filled; the bases' results are not consulted.
  bool Set(int id, const wchar_t* name, const std::vector<stStbSecSteelColumn>* pRecords, const wchar_t* floor,
           const wchar_t* kindColumn, int direction, const wchar_t* baseType, const stStbSecBaseProduct* pProduct,
           const stStbSecBaseConventionalPlate* pPlate, const stStbSecBaseConventionalBolt* pBolt,
           const stStbSecBaseConventionalRib* pRib, const stStbSecBaseConventionalPlate* pTopPlate,
           const stStbSecBaseConventionalBolt* pTopBolt, const stStbSecBaseConventionalRib* pTopRib,
           int nJointIdTop, int nJointIdBottom);

  // A new 1.x entry filled from the record, appended. True.
  bool AddSecSteelColumn(const stStbSecSteelColumn& record);
  // The first 1.x entry whose pos equals szPos ignoring case; null when none or for a null szPos.
  CKelStbSecSteelColumn* FindSecSteelColumn(const wchar_t* szPos) const;

  // The child, created when absent and bCreate is set; otherwise the child or null. The section keeps it.
  CKelStbSecSteelFigureColumnS* GetSecSteelFigure(bool bCreate);
  CKelStbSecBaseProduct* GetSecBaseProduct(bool bCreate);
  // The top base (bTop) or the bottom base.
  CKelStbSecBaseConventional_S* GetSecBaseConventional(bool bCreate, bool bTop);

  // With no base product, true exactly for a null record; otherwise the product's IsSame of the record.
  bool IsSameSecBaseProduct(const stStbSecBaseProduct* pProduct) const;
  // True when the bottom (top) base exists and has a base plate; creates nothing.
  bool HasSecBasePlate() const;
  bool HasSecBaseTopPlate() const;

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindColumn() const { return m_sKindColumn; }
  // 1 or 0 as stored; INT_MIN when unset.
  int GetDirection() const { return m_nDirection; }
  const std::wstring& GetBaseType() const { return m_sBaseType; }
  const std::vector<std::unique_ptr<CKelStbSecSteelColumn>>& GetSecSteelColumns() const { return m_steelColumns; }

  // The section's header and value rows (an unset direction shows "TRUE"), then the rows of each entry, of
  // the base product and of the figure. The conventional bases are not dumped.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecColumnS> kAttributes[];

private:
  // The kind that names the bases: an S column for this exact class, another owner for a class derived from it.
  SecBaseOwnerKind OwnerKind() const;

  std::wstring m_sGuid;
  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindColumn;
  int m_nDirection = INT_MIN;
  std::wstring m_sBaseType;
  std::vector<std::unique_ptr<CKelStbSecSteelColumn>> m_steelColumns;
  std::unique_ptr<CKelStbSecBaseProduct> m_pBaseProduct;
  std::unique_ptr<CKelStbSecBaseConventional_S> m_pBaseBottom;
  std::unique_ptr<CKelStbSecBaseConventional_S> m_pBaseTop;
  std::unique_ptr<CKelStbSecSteelFigureColumnS> m_pFigure;
};
