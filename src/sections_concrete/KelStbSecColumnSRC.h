// CKelStbSecColumnSRC: one steel-reinforced-concrete column section StbSecColumn_SRC: its identity, the
// encased steel (the 2.0 steel figure) and its column bases.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecBaseProduct;
class CKelStbSecBaseConventional_S;
class CKelStbSecSteelFigureColumnSRC;

class CKelStbSecColumnSRC : public CKelStbIdElement {
public:
  // Every field unset, no children.
  explicit CKelStbSecColumnSRC(CKelStbManager* pManager);
  ~CKelStbSecColumnSRC() override;

  // Reads the attributes (one vocabulary) and the base product, bottom conventional base and steel figure
  // children, creating each when first met; other children (the 1.x outline, bar arrangement and steel
  // entries) are logged and skipped. False when the element has no attribute, a name or value cannot be
  // read, or a child fails to load.
  bool Load(kel::XmlReader& reader) override;
  // Writes the attributes (guid in 2.0 only), then the base product, the conventional base and the steel
  // figure that exist, in this order; false at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The child, or null when absent and create is false; created with this section as owner when absent and
  // create is true. Owned by the section.
  CKelStbSecSteelFigureColumnSRC* GetSecSteelFigure(bool create);
  CKelStbSecBaseProduct* GetSecBaseProduct(bool create);
  CKelStbSecBaseConventional_S* GetSecBaseConventional(bool create);

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindColumn() const { return m_sKindColumn; }
  const std::wstring& GetStrengthConcrete() const { return m_sStrengthConcrete; }

  // The section's rows of the text dump, then the base product's, the conventional base's and the steel
  // figure's, each when it exists.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecColumnSRC> kAttributes[];

private:
  ChildResult LoadChild(const std::wstring& name, kel::XmlReader& reader);

  std::wstring m_sGuid;
  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindColumn;
  std::wstring m_sStrengthConcrete;
  std::unique_ptr<CKelStbSecBaseProduct> m_pBaseProduct;
  std::unique_ptr<CKelStbSecBaseConventional_S> m_pBaseConventional;
  std::unique_ptr<CKelStbSecSteelFigureColumnSRC> m_pSteelFigure;
};
