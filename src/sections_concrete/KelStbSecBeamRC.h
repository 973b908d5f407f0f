// CKelStbSecBeamRC: one reinforced-concrete beam section StbSecBeam_RC, with its outline and its bar
// arrangement when it has them; 1.x documents carry the bar data on the section itself.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecFigure;
class CKelStbSecBarArrangementBeamRC;

class CKelStbSecBeamRC : public CKelStbIdElement {
public:
  // Every field unset, no figure and no bar arrangement.
  explicit CKelStbSecBeamRC(CKelStbManager* pManager);
  ~CKelStbSecBeamRC() override;

  // Reads the attributes of the document's version (unknown ones logged under Load13 or Load20) and the
  // figure and bar arrangement children of that version, creating each when first met. A child that fails
  // to load does not fail the section. False when the element has no attribute or a name or value cannot be
  // read.
  bool Load(kel::XmlReader& reader) override;
  // Writes the version's attributes, then the figure and the bar arrangement that exist. A failed attribute
  // is logged under Save13 or Save20 and the element is completed; the result is then false.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) are stored as given. A figure or bar arrangement given replaces the one held
  // (owned from now on); a null one keeps the one held. Floor, kind and concrete strength are stored when
  // not null, the flags when not INT_MIN; in a 1.x document the bar texts when not null and the doubles
  // when not DBL_MIN, in a 2.0 document none of them. Always true.
  bool Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure,
           std::unique_ptr<CKelStbSecBarArrangementBeamRC> pBarArrangement, const wchar_t* floor,
           const wchar_t* kindBeam, int isFoundation, int isCanti, int isOutIn, const wchar_t* strengthConcrete,
           const wchar_t* dReinforcementMain, const wchar_t* dReinforcement2ndMain, const wchar_t* dStirrup,
           const wchar_t* dReinforcementWeb, const wchar_t* dBarSpacing, const wchar_t* strengthReinforcementMain,
           const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthStirrup,
           const wchar_t* strengthReinforcementWeb, const wchar_t* strengthBarSpacing, double depthCoverLeft,
           double depthCoverRight, double depthCoverTop, double depthCoverBottom, double intervalReinforcement,
           double centerReinforcementTop, double centerReinforcementBottom);
  // Replaces the outline by a straight beam outline of that width and depth, creating the figure when the
  // section has none. The result of the figure's SetStraight.
  bool SetFigure(const double* pWidth, const double* pDepth);
  // Appends a same-section beam bar set, the arguments handed on unchanged to the bar arrangement (created
  // when absent; see CKelStbSecBarArrangement::AddBarSet). True when the set was appended.
  bool AddBarSet(const wchar_t* dMain, const wchar_t* dStirrup, int nMainTop1st, int nMainBottom1st,
                 int nStirrup, double pitchStirrup, const wchar_t* d2ndMain, const wchar_t* dWeb,
                 const wchar_t* dBarSpacing, const wchar_t* strengthMain, const wchar_t* strength2ndMain,
                 const wchar_t* strengthStirrup, const wchar_t* strengthWeb, const wchar_t* strengthBarSpacing,
                 int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st,
                 int n2ndMainTop2nd, int n2ndMainTop3rd, int n2ndMainBottom1st, int n2ndMainBottom2nd,
                 int n2ndMainBottom3rd, int nWeb, int nBarSpacing, double pitchBarSpacing);
  // The same for the bar set of one position of a start-centre-end arrangement ("START", "CENTER", "END").
  bool AddBarSet(const wchar_t* pos, const wchar_t* dMain, const wchar_t* dStirrup, int nMainTop1st,
                 int nMainBottom1st, int nStirrup, double pitchStirrup, const wchar_t* d2ndMain,
                 const wchar_t* dWeb, const wchar_t* dBarSpacing, const wchar_t* strengthMain,
                 const wchar_t* strength2ndMain, const wchar_t* strengthStirrup, const wchar_t* strengthWeb,
                 const wchar_t* strengthBarSpacing, int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd,
                 int nMainBottom3rd, int n2ndMainTop1st, int n2ndMainTop2nd, int n2ndMainTop3rd,
                 int n2ndMainBottom1st, int n2ndMainBottom2nd, int n2ndMainBottom3rd, int nWeb, int nBarSpacing,
                 double pitchBarSpacing);

  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindBeam() const { return m_sKindBeam; }
  // The flags are 1, 0 or INT_MIN when unset.
  int GetIsFoundation() const { return m_nIsFoundation; }
  int GetIsCanti() const { return m_nIsCanti; }
  int GetIsOutIn() const { return m_nIsOutIn; }
  const std::wstring& GetDReinforcementMain() const { return m_sDReinforcementMain; }
  const std::wstring& GetDReinforcement2ndMain() const { return m_sDReinforcement2ndMain; }
  const std::wstring& GetDStirrup() const { return m_sDStirrup; }
  const std::wstring& GetDReinforcementWeb() const { return m_sDReinforcementWeb; }
  const std::wstring& GetDBarSpacing() const { return m_sDBarSpacing; }
  const std::wstring& GetStrengthConcrete() const { return m_sStrengthConcrete; }
  const std::wstring& GetStrengthReinforcementMain() const { return m_sStrengthReinforcementMain; }
  const std::wstring& GetStrengthReinforcement2ndMain() const { return m_sStrengthReinforcement2ndMain; }
  const std::wstring& GetStrengthStirrup() const { return m_sStrengthStirrup; }
  const std::wstring& GetStrengthReinforcementWeb() const { return m_sStrengthReinforcementWeb; }
  const std::wstring& GetStrengthBarSpacing() const { return m_sStrengthBarSpacing; }
  // DBL_MIN when unset.
  double GetDepthCoverLeft() const { return m_dDepthCoverLeft; }
  double GetDepthCoverRight() const { return m_dDepthCoverRight; }
  double GetDepthCoverTop() const { return m_dDepthCoverTop; }
  double GetDepthCoverBottom() const { return m_dDepthCoverBottom; }
  double GetIntervalReinforcement() const { return m_dIntervalReinforcement; }
  double GetCenterReinforcementTop() const { return m_dCenterReinforcementTop; }
  double GetCenterReinforcementBottom() const { return m_dCenterReinforcementBottom; }
  // The figure and the bar arrangement, or null when the section has none; owned by the section.
  CKelStbSecFigure* GetSecFigure() const { return m_pFigure.get(); }
  CKelStbSecBarArrangementBeamRC* GetSecBarArrangement() const { return m_pBarArrangement.get(); }

  // The section's rows of the text dump (the version's attributes), then the figure's and the bar
  // arrangement's, each when it exists.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBeamRC> kAttributes[];

private:
  ChildResult Load13(const std::wstring& name, kel::XmlReader& reader);
  ChildResult Load20(const std::wstring& name, kel::XmlReader& reader);
  ChildResult LoadFigure(kel::XmlReader& reader);
  ChildResult LoadBarArrangement(kel::XmlReader& reader);
  CKelStbSecBarArrangementBeamRC& BarArrangement();

  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindBeam;
  int m_nIsFoundation = INT_MIN;
  int m_nIsCanti = INT_MIN;
  int m_nIsOutIn = INT_MIN;
  std::wstring m_sDReinforcementMain;
  std::wstring m_sDReinforcement2ndMain;
  std::wstring m_sDStirrup;
  std::wstring m_sDReinforcementWeb;
  std::wstring m_sDBarSpacing;
  std::wstring m_sStrengthConcrete;
  std::wstring m_sStrengthReinforcementMain;
  std::wstring m_sStrengthReinforcement2ndMain;
  std::wstring m_sStrengthStirrup;
  std::wstring m_sStrengthReinforcementWeb;
  std::wstring m_sStrengthBarSpacing;
  double m_dDepthCoverLeft = DBL_MIN;
  double m_dDepthCoverRight = DBL_MIN;
  double m_dDepthCoverTop = DBL_MIN;
  double m_dDepthCoverBottom = DBL_MIN;
  double m_dIntervalReinforcement = DBL_MIN;
  double m_dCenterReinforcementTop = DBL_MIN;
  double m_dCenterReinforcementBottom = DBL_MIN;
  std::unique_ptr<CKelStbSecFigure> m_pFigure;
  std::unique_ptr<CKelStbSecBarArrangementBeamRC> m_pBarArrangement;
};
