// CKelStbSecFoundationRC: one reinforced-concrete foundation section StbSecFoundation_RC (footings, strip
// footings, foundation columns), with its outline and its bar arrangement.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecFigure;
class CKelStbSecBarArrangementFoundationRC;

class CKelStbSecFoundationRC : public CKelStbIdElement {
public:
  // Every field unset; the figure (a foundation figure) and the bar arrangement are created at once, so a
  // section always has both.
  explicit CKelStbSecFoundationRC(CKelStbManager* pManager);
  ~CKelStbSecFoundationRC() override;

  // Reads the attributes of the document's version (unknown ones logged under Load13 or Load20) and the
  // figure and bar arrangement children of that version. A child that fails to load does not fail the
  // section. False when the element has no attribute or a name or value cannot be read.
  bool Load(kel::XmlReader& reader) override;
  // Writes the version's attributes (the cover depths in 1.x only), the figure and the bar arrangement. A
  // failed attribute is logged under Save13 or Save20 and the element is completed; the result is then false.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) are stored as given. A figure or bar arrangement given replaces the one held
  // (owned from now on); a null one keeps the one held. The strength is stored when not null, each cover
  // depth when not DBL_MIN, in every version. Always true.
  bool Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure,
           std::unique_ptr<CKelStbSecBarArrangementFoundationRC> pBarArrangement, const wchar_t* strengthConcrete,
           double depthCoverTop, double depthCoverBottom, double depthCoverSide);

  // Each replaces the outline: a foundation rectangle, an octagon (widths, depth, then the four corner cuts
  // as X and Y pairs), or a strip footing outline. The result of the figure's operation.
  virtual bool SetFigureRect(const double* pWidthX, const double* pWidthY, const double* pDepth);
  virtual bool SetFigureOctagon(const double* pWidthX, const double* pWidthY, const double* pDepth,
                                const double* pChamfer1X, const double* pChamfer1Y, const double* pChamfer2X,
                                const double* pChamfer2Y, const double* pChamfer3X, const double* pChamfer3Y,
                                const double* pChamfer4X, const double* pChamfer4Y);
  virtual bool SetFigureContinuous(const double* pWidth, const double* pDepthBase, const double* pDepthTip,
                                   const wchar_t* type);
  // Appends a rectangular footing bar set for the position ("X_BOTTOM", "HORIZONTAL", ...), or with a pitch a
  // strip-footing bar set ("MAIN_BOTTOM", ...); the arguments go unchanged to the bar arrangement. True when
  // the set was appended.
  bool AddBarSet(const wchar_t* pos, const double* pDiameter, const int* pCount, const wchar_t* strength);
  bool AddBarSet(const wchar_t* pos, const double* pDiameter, const int* pCount, const double* pPitch,
                 const wchar_t* strength);

  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetStrengthConcrete() const { return m_sStrengthConcrete; }
  // DBL_MIN when unset.
  double GetDepthCoverTop() const { return m_dDepthCoverTop; }
  double GetDepthCoverBottom() const { return m_dDepthCoverBottom; }
  double GetDepthCoverSide() const { return m_dDepthCoverSide; }
  // The figure and the bar arrangement; never null, owned by the section.
  CKelStbSecFigure* GetSecFigure() const { return m_pFigure.get(); }
  CKelStbSecBarArrangementFoundationRC* GetSecBarArrangement() const { return m_pBarArrangement.get(); }

  // The section's rows of the text dump (the version's attributes), then the figure's and the bar
  // arrangement's.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecFoundationRC> kAttributes[];

private:
  // The child readers of both versions.
  ChildResult LoadChild(const std::wstring& name, kel::XmlReader& reader);
  CKelStbSecFigure& Figure();
  CKelStbSecBarArrangementFoundationRC& BarArrangement();

  std::wstring m_sName;
  std::wstring m_sStrengthConcrete;
  double m_dDepthCoverTop = DBL_MIN;
  double m_dDepthCoverBottom = DBL_MIN;
  double m_dDepthCoverSide = DBL_MIN;
  std::unique_ptr<CKelStbSecFigure> m_pFigure;
  std::unique_ptr<CKelStbSecBarArrangementFoundationRC> m_pBarArrangement;
};
