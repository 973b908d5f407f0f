// CKelStbSecPileRC: one cast-in-place reinforced-concrete pile section StbSecPile_RC with its pile outline.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecFigure;

class CKelStbSecPileRC : public CKelStbIdElement {
public:
  // Every field unset; the figure (an RC pile figure) is created at once, so a section always has one.
  explicit CKelStbSecPileRC(CKelStbManager* pManager);
  ~CKelStbSecPileRC() override;

  // Reads the attributes of the document's version (unknown ones logged as
  // "CKelStbSecPileRC::Load13未対応の属性[%s]\n" or the Load20 text) and the figure child of that version.
  // False when the element has no attribute, a name or value cannot be read, or the figure fails to load.
  bool Load(kel::XmlReader& reader) override;
  // Writes the version's attributes (the cover depths in 1.x only) and the figure. A failed attribute is
  // logged under Save13 or Save20 and the element is completed; the result is then false.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) are stored as given. A figure given replaces the one held (owned from now
  // on); a null one keeps the one held. The strength is stored when not null, each cover depth when not
  // DBL_MIN, in every version. Always true.
  bool Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure, const wchar_t* strengthConcrete,
           double depthCover, double depthCoverTop);
  // Replaces the outline by a straight RC pile of that diameter. The result of the figure's operation.
  bool SetFigure(const double* pDiameter);

  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetStrengthConcrete() const { return m_sStrengthConcrete; }
  // DBL_MIN when unset.
  double GetDepthCover() const { return m_dDepthCover; }
  double GetDepthCoverTop() const { return m_dDepthCoverTop; }
  // The figure; never null, owned by the section.
  CKelStbSecFigure* GetSecFigure() const { return m_pFigure.get(); }

  // The section's rows of the text dump (the same six columns in every version), then the figure's.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecPileRC> kAttributes[];

private:
  std::wstring m_sName;
  std::wstring m_sStrengthConcrete;
  double m_dDepthCover = DBL_MIN;
  double m_dDepthCoverTop = DBL_MIN;
  std::unique_ptr<CKelStbSecFigure> m_pFigure;
};
