// CKelStbSecBaseProduct: a ready-made column base named by maker and product code, and its record
// stStbSecBaseProduct.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecBaseOwner.h"

// The two texts of a base product, as the sections' Set and the column-section search take them.
struct stStbSecBaseProduct {
  std::wstring product_company;
  std::wstring product_code;
};

// The element name of a base product for the version code and the owner: "StbSecBaseProduct" in 1.x and
// under an owner of another kind, "StbSecBaseProduct_S", "_CFT" or "_SRC" under the three column sections
// in 2.0. The owning sections use it to recognise the child while loading.
const wchar_t* GetSecBaseProductElementName(int version, SecBaseOwnerKind owner);

class CKelStbSecBaseProduct : public CKelStbElement {
public:
  // The owner's kind only names the element (see SecBaseOwnerKind); the owner keeps the product.
  explicit CKelStbSecBaseProduct(CKelStbManager* pManager, SecBaseOwnerKind owner = SecBaseOwnerKind::Other);
  ~CKelStbSecBaseProduct() override = default;

  // The four attributes in every version. False when the element has no attribute or one cannot be read.
  bool Load(kel::XmlReader& reader) override;
  // Company and code always; in 2.0 also direction_type when set and height_mortar always.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;

  // The two texts from the record (null keeps them) and the mortar height unless DBL_MIN; the direction type
  // stays. True.
  bool Set(const stStbSecBaseProduct* pRecord, double heightMortar);
  // True when both texts equal the record's, case counting; false for a null record. Direction type and
  // mortar height take no part.
  bool IsSame(const stStbSecBaseProduct* pRecord) const;

  const std::wstring& GetProductCompany() const { return m_sProductCompany; }
  const std::wstring& GetProductCode() const { return m_sProductCode; }
  // INT_MIN / DBL_MIN until read or set.
  int GetDirectionType() const { return m_nDirectionType; }
  double GetHeightMortar() const { return m_dHeightMortar; }

  SecBaseOwnerKind GetOwnerKind() const { return m_owner; }
  void SetOwnerKind(SecBaseOwnerKind owner) { m_owner = owner; }

  // The header row and the value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBaseProduct> kAttributes[];

private:
  std::wstring m_sProductCompany;
  std::wstring m_sProductCode;
  int m_nDirectionType = INT_MIN;
  double m_dHeightMortar = DBL_MIN;
  SecBaseOwnerKind m_owner;
};
