// CKelStbSecPileS: one steel pipe pile section StbSecPile_S with its pile segment outline.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecFigure;

class CKelStbSecPileS : public CKelStbIdElement {
public:
  // Id and name unset; the figure (a steel pile figure) is created at once, so a section always has one.
  explicit CKelStbSecPileS(CKelStbManager* pManager);
  ~CKelStbSecPileS() override;

  // Reads id and name (others logged as "CKelStbSecPileS::Load未対応の属性[%s]\n") and, in a 2.0 document,
  // the figure child; every child of a 1.x document is logged and skipped. False when the element has no
  // attribute, a name or value cannot be read, or the figure fails to load.
  bool Load(kel::XmlReader& reader) override;
  // Writes id, name and the figure, the same in every version; false at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) are stored as given. A figure given replaces the one held (owned from now
  // on); a null one keeps the one held. Always true.
  bool Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure);
  // Replaces the outline by one straight steel pile segment. The result of the figure's operation.
  bool SetFigure(int idOrder, double lengthPile, double d, double t, const wchar_t* strength);

  const std::wstring& GetName() const { return m_sName; }
  // The figure; never null, owned by the section.
  CKelStbSecFigure* GetSecFigure() const { return m_pFigure.get(); }

  // The section's rows of the text dump, then the figure's.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecPileS> kAttributes[];

private:
  std::wstring m_sName;
  std::unique_ptr<CKelStbSecFigure> m_pFigure;
};
