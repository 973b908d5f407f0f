// CKelStbSecColumnCFT: one concrete-filled steel tube column section StbSecColumn_CFT: its identity, the
// steel in both vocabularies (1.x steel entries, 2.0 steel figure) and its column bases.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecBaseProduct;
class CKelStbSecBaseConventional_S;
class CKelStbSecSteelColumnCFT;
class CKelStbSecSteelFigureColumnCFT;
struct stStbSecBaseProduct;
struct stStbSecSteelColumnCFT;

class CKelStbSecColumnCFT : public CKelStbIdElement {
public:
  // Every field unset, no children.
  explicit CKelStbSecColumnCFT(CKelStbManager* pManager);
  ~CKelStbSecColumnCFT() override;

  // Reads the attributes (the orientation as "direction" in 1.x, "isReferenceDirection" in 2.0) and, in
  // every version, the 1.x steel entries, the base product, the bottom conventional base and the 2.0 steel
  // figure. False when the element has no attribute, a name or value cannot be read, or a child fails to
  // load (a steel entry that fails is not kept).
  bool Load(kel::XmlReader& reader) override;
  // Writes the attributes (guid in 2.0 only, base_type in 1.x only), the steel entries in every version, the
  // bases, and the steel figure in 2.0 only; false at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) are stored as given; a steel entry is appended per record, in order (false at
  // once when one cannot be made, the later fields unchanged); the texts are stored when not null, direction
  // and the embedded length when not INT_MIN; a base product record (null: none) fills the base product,
  // created when absent, with a mortar height of 50.0.
  bool Set(int id, const wchar_t* name, const std::vector<stStbSecSteelColumnCFT>& records, const wchar_t* floor,
           const wchar_t* kindColumn, const wchar_t* strengthConcrete, int direction, const wchar_t* baseType,
           int enbeddedLength, const stStbSecBaseProduct* pBaseProduct);
  // Appends one steel entry made from the record; false (nothing kept) when the entry refuses it.
  bool AddSecSteelColumnCFT(const stStbSecSteelColumnCFT& record);
  // The first steel entry whose pos equals the text ignoring case; null when none (or for a null text).
  CKelStbSecSteelColumnCFT* FindSecSteelColumn(const wchar_t* pos) const;

  // The steel figure or the conventional base, or null when absent and create is false; created when absent
  // and create is true. The base product, created when absent. Owned by the section.
  CKelStbSecSteelFigureColumnCFT* GetSecSteelFigure(bool create);
  CKelStbSecBaseConventional_S* GetSecBaseConventional(bool create);
  CKelStbSecBaseProduct* GetSecBaseProduct();

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindColumn() const { return m_sKindColumn; }
  const std::wstring& GetStrengthConcrete() const { return m_sStrengthConcrete; }
  // 1, 0 or INT_MIN when unset.
  int GetDirection() const { return m_nDirection; }
  const std::wstring& GetBaseType() const { return m_sBaseType; }
  // INT_MIN when unset.
  int GetEnbeddedLength() const { return m_nEnbeddedLength; }
  // The steel entries in the order read or added; owned by the section.
  const std::vector<std::unique_ptr<CKelStbSecSteelColumnCFT>>& GetSecSteelColumns() const { return m_steelColumns; }

  // The section's rows of the text dump, then each steel entry's, the base product's, the steel figure's and
  // the conventional base's, each when it exists.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecColumnCFT> kAttributes[];

private:
  ChildResult LoadChild(const std::wstring& name, kel::XmlReader& reader);

  std::wstring m_sGuid;
  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindColumn;
  std::wstring m_sStrengthConcrete;
  int m_nDirection = INT_MIN;
  std::wstring m_sBaseType;
  int m_nEnbeddedLength = INT_MIN;
  std::vector<std::unique_ptr<CKelStbSecSteelColumnCFT>> m_steelColumns;
  std::unique_ptr<CKelStbSecBaseProduct> m_pBaseProduct;
  std::unique_ptr<CKelStbSecBaseConventional_S> m_pBaseConventional;
  std::unique_ptr<CKelStbSecSteelFigureColumnCFT> m_pSteelFigure;
};
