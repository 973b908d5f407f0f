// CKelStbSecColumnRC: one reinforced-concrete column section StbSecColumn_RC, with its outline and its bar
// arrangement; 1.x documents carry the bar data on the section itself.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecFigure;
class CKelStbSecBarArrangementColumnRC;

class CKelStbSecColumnRC : public CKelStbIdElement {
public:
  // Every field unset; the figure (an RC column figure) and the bar arrangement are created at once, so a
  // section always has both.
  explicit CKelStbSecColumnRC(CKelStbManager* pManager);
  ~CKelStbSecColumnRC() override;

  // Reads the attributes of the document's version (unknown ones logged under Load13 or Load20) and the
  // figure and bar arrangement children of that version. A child that fails to load does not fail the
  // section. False when the element has no attribute or a name or value cannot be read.
  bool Load(kel::XmlReader& reader) override;
  // Writes the version's attributes, the figure and the bar arrangement. A failed attribute is logged under
  // Save13 or Save20 and the element is completed; the result is then false, as for a failed child or tag.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) are stored as given. A figure or bar arrangement given replaces the one held
  // (the section owns it from now on); a null one keeps the one held. Floor, kind and concrete strength are
  // stored when not null; in a 1.x document the bar texts when not null and the doubles when not DBL_MIN,
  // in a 2.0 document none of them. Always true.
  bool Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure,
           std::unique_ptr<CKelStbSecBarArrangementColumnRC> pBarArrangement, const wchar_t* floor,
           const wchar_t* kindColumn, const wchar_t* strengthConcrete, const wchar_t* dReinforcementMain,
           const wchar_t* dReinforcement2ndMain, const wchar_t* dReinforcementAxial,
           const wchar_t* dReinforcementBand, const wchar_t* dBarSpacing, const wchar_t* strengthReinforcementMain,
           const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthReinforcementAxial,
           const wchar_t* strengthReinforcementBand, const wchar_t* strengthBarSpacing, double depthCoverStartX,
           double depthCoverEndX, double depthCoverStartY, double depthCoverEndY,
           const wchar_t* kindReinforcementCorner, double intervalReinforcement,
           double centerReinforcementStartX, double centerReinforcementEndX, double centerReinforcementStartY,
           double centerReinforcementEndY);
  // Replaces the outline by an RC column rectangle of the two widths (no depth). Null pointers leave the
  // widths unset. The result of the figure's SetRect.
  bool SetFigure(const double* pWidthX, const double* pWidthY);
  // Appends one rectangular same-section column bar set, the arguments handed on unchanged to the bar
  // arrangement (see CKelStbSecBarArrangement::AddBarSet). True when the set was appended.
  bool AddBarSet(const wchar_t* dMain, const wchar_t* d2ndMain, const wchar_t* dAxial, const wchar_t* dBand,
                 const wchar_t* dBarSpacing, const wchar_t* strengthMain, const wchar_t* strength2ndMain,
                 const wchar_t* strengthAxial, const wchar_t* strengthBand, const wchar_t* strengthBarSpacing,
                 int nMainX1st, int nMainY1st, int nMainTotal, double pitchBand, int nBandDirectionX,
                 int nBandDirectionY, int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd,
                 int n2ndMainY1st, int n2ndMainY2nd, int nAxial, double pitchBarSpacing, int nBarSpacingX,
                 int nBarSpacingY);

  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindColumn() const { return m_sKindColumn; }
  const std::wstring& GetStrengthConcrete() const { return m_sStrengthConcrete; }
  const std::wstring& GetDReinforcementMain() const { return m_sDReinforcementMain; }
  const std::wstring& GetDReinforcement2ndMain() const { return m_sDReinforcement2ndMain; }
  const std::wstring& GetDReinforcementAxial() const { return m_sDReinforcementAxial; }
  const std::wstring& GetDReinforcementBand() const { return m_sDReinforcementBand; }
  const std::wstring& GetDBarSpacing() const { return m_sDBarSpacing; }
  const std::wstring& GetStrengthReinforcementMain() const { return m_sStrengthReinforcementMain; }
  const std::wstring& GetStrengthReinforcement2ndMain() const { return m_sStrengthReinforcement2ndMain; }
  const std::wstring& GetStrengthReinforcementAxial() const { return m_sStrengthReinforcementAxial; }
  const std::wstring& GetStrengthReinforcementBand() const { return m_sStrengthReinforcementBand; }
  const std::wstring& GetStrengthBarSpacing() const { return m_sStrengthBarSpacing; }
  // The cover depths and bar data are DBL_MIN when unset, always so for a section read from 2.0.
  double GetDepthCoverStartX() const { return m_dDepthCoverStartX; }
  double GetDepthCoverEndX() const { return m_dDepthCoverEndX; }
  double GetDepthCoverStartY() const { return m_dDepthCoverStartY; }
  double GetDepthCoverEndY() const { return m_dDepthCoverEndY; }
  const std::wstring& GetKindReinforcementCorner() const { return m_sKindReinforcementCorner; }
  double GetIntervalReinforcement() const { return m_dIntervalReinforcement; }
  double GetCenterReinforcementStartX() const { return m_dCenterReinforcementStartX; }
  double GetCenterReinforcementEndX() const { return m_dCenterReinforcementEndX; }
  double GetCenterReinforcementStartY() const { return m_dCenterReinforcementStartY; }
  double GetCenterReinforcementEndY() const { return m_dCenterReinforcementEndY; }
  // The figure and the bar arrangement; never null, owned by the section.
  CKelStbSecFigure* GetSecFigure() const { return m_pFigure.get(); }
  CKelStbSecBarArrangementColumnRC* GetSecBarArrangement() const { return m_pBarArrangement.get(); }

  // The section's rows of the text dump (the version's attributes), then the figure's and the bar
  // arrangement's.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecColumnRC> kAttributes[];

private:
  // The child readers of both versions.
  ChildResult LoadChild(const std::wstring& name, kel::XmlReader& reader);

  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindColumn;
  std::wstring m_sStrengthConcrete;
  std::wstring m_sDReinforcementMain;
  std::wstring m_sDReinforcement2ndMain;
  std::wstring m_sDReinforcementAxial;
  std::wstring m_sDReinforcementBand;
  std::wstring m_sDBarSpacing;
  std::wstring m_sStrengthReinforcementMain;
  std::wstring m_sStrengthReinforcement2ndMain;
  std::wstring m_sStrengthReinforcementAxial;
  std::wstring m_sStrengthReinforcementBand;
  std::wstring m_sStrengthBarSpacing;
  double m_dDepthCoverStartX = DBL_MIN;
  double m_dDepthCoverEndX = DBL_MIN;
  double m_dDepthCoverStartY = DBL_MIN;
  double m_dDepthCoverEndY = DBL_MIN;
  std::wstring m_sKindReinforcementCorner;
  double m_dIntervalReinforcement = DBL_MIN;
  double m_dCenterReinforcementStartX = DBL_MIN;
  double m_dCenterReinforcementEndX = DBL_MIN;
  double m_dCenterReinforcementStartY = DBL_MIN;
  double m_dCenterReinforcementEndY = DBL_MIN;
  std::unique_ptr<CKelStbSecFigure> m_pFigure;
  std::unique_ptr<CKelStbSecBarArrangementColumnRC> m_pBarArrangement;
};
