// CKelStbSections: the section catalogue "StbSections": every section of the document in twelve lists, and
// the search and creation of sections.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbElement.h"
#include "sections_concrete/KelStbSectionList.h"

class CKelStbSecColumnRC;
class CKelStbSecColumnS;
class CKelStbSecColumnCFT;
class CKelStbSecColumnSRC;
class CKelStbSecBeamRC;
class CKelStbSecBeamS;
class CKelStbSecBeamSRC;
class CKelStbSecBraceS;
class CKelStbSecFoundationRC;
class CKelStbSecPileRC;
class CKelStbSecPileS;
class CKelStbSecSteel;
class CKelStbSecBaseConventional_S;
struct stStbSecSteelColumn;
struct stStbSecSteelColumnCFT;
struct stStbSecSteelBeam;
struct stStbSecSteelBrace;
struct stStbSecBaseProduct;
struct stStbSecBaseConventionalPlate;
struct stStbSecBaseConventionalBolt;
struct stStbSecBaseConventionalRib;

class CKelStbSections : public CKelStbElement {
public:
  explicit CKelStbSections(CKelStbManager* pManager);
  // Deletes list 0 to list 11 in order, each front to back.
  ~CKelStbSections() override;

  // Appends one section per known child to its list (a second "StbSections" appends to the same lists); each
  // "StbSecSteel" adds one more shape library; "StbSecPileProduct" and unknown children are logged and
  // skipped. False at once when a section fails to load (it is not kept).
  bool Load(kel::XmlReader& reader) override;
  // The lists in their fixed order: RC, S, CFT, SRC columns, RC, S, SRC beams, S braces, RC foundations,
  // RC and S piles, shape libraries.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSections" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Every section's rows, in list order.
  void Dump(std::FILE* file) const;

  // The lists the views read, owned by the catalogue.
  const std::vector<std::unique_ptr<CKelStbSecColumnRC>>& GetSecColumnRC() const { return m_columnRC.GetItems(); }
  const std::vector<std::unique_ptr<CKelStbSecColumnS>>& GetSecColumnS() const { return m_columnS.GetItems(); }
  const std::vector<std::unique_ptr<CKelStbSecBeamS>>& GetSecBeamS() const { return m_beamS.GetItems(); }
  const std::vector<std::unique_ptr<CKelStbSecBraceS>>& GetSecBraceS() const { return m_braceS.GetItems(); }
  const std::vector<std::unique_ptr<CKelStbSecSteel>>& GetSecSteels() const { return m_steels; }

  // The first section of the kind with that id, or null; nothing is created.
  CKelStbSecColumnRC* GetSecColumnRC(int id) const { return m_columnRC.Find(id); }
  CKelStbSecColumnS* GetSecColumnS(int id) const { return m_columnS.Find(id); }
  CKelStbSecColumnCFT* GetSecColumnCFT(int id) const { return m_columnCFT.Find(id); }
  CKelStbSecColumnSRC* GetSecColumnSRC(int id) const { return m_columnSRC.Find(id); }
  CKelStbSecBeamRC* GetSecBeamRC(int id) const { return m_beamRC.Find(id); }
  CKelStbSecBeamS* GetSecBeamS(int id) const { return m_beamS.Find(id); }
  CKelStbSecBeamSRC* GetSecBeamSRC(int id) const { return m_beamSRC.Find(id); }
  CKelStbSecBraceS* GetSecBraceS(int id) const { return m_braceS.Find(id); }
  CKelStbSecFoundationRC* GetSecFoundationRC(int id) const { return m_foundationRC.Find(id); }
  CKelStbSecPileRC* GetSecPileRC(int id) const { return m_pileRC.Find(id); }
  CKelStbSecPileS* GetSecPileS(int id) const { return m_pileS.Find(id); }

  // The first shape library, created empty (and then saved with the model) when there is none. Never null.
  CKelStbSecSteel* GetSecSteel();
  // The top (flag 1) or bottom (any other flag) conventional base of the S column section with that id;
  // null when there is no such section or base. Never creates one.
  CKelStbSecBaseConventional_S* GetSecBaseConventional(int id, int flag) const;
  // The section's id or name may have changed (its Set was called again): the list holding it, if any,
  // indexes its sections anew.
  void NoteSectionChanged(const CKelStbElement* pSection);

  // Searches. Each answers the id of the first section of its kind, in list order, whose fields equal the
  // criteria, or -1. The name is compared exactly and always (null reads as empty, as do the RC searches'
  // required bar diameters, which compare ignoring case); an optional criterion that is null, INT_MIN or
  // DBL_MIN matches anything; texts other than the name and the floor compare ignoring case; doubles compare
  // exactly (a NaN never matches).

  // RC column sections: the name, the main and hoop bar diameters (required), then the optional criteria.
  int FindSecColumnRC(const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dReinforcementBand,
                      const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* dReinforcement2ndMain,
                      const wchar_t* dReinforcementAxial, const wchar_t* dBarSpacing,
                      const wchar_t* strengthConcrete, const wchar_t* strengthReinforcementMain,
                      const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthReinforcementAxial,
                      const wchar_t* strengthReinforcementBand, const wchar_t* strengthBarSpacing,
                      double depthCoverStartX, double depthCoverEndX, double depthCoverStartY,
                      double depthCoverEndY, const wchar_t* kindReinforcementCorner, double intervalReinforcement,
                      double centerReinforcementStartX, double centerReinforcementEndX,
                      double centerReinforcementStartY, double centerReinforcementEndY) const;
  // S column sections. The base product and the two plate flags always apply: a null record matches only a
  // section without a base product, a record only a product of the same company and code (exact); each flag
  // must equal whether the section has that conventional base with a base plate. Nothing is created.
  int FindSecColumnS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindColumn, int direction,
                     const wchar_t* baseType, const stStbSecBaseProduct* pBaseProduct, bool bBottomPlate,
                     bool bTopPlate) const;
  int FindSecColumnCFT(const wchar_t* name, const wchar_t* floor, const wchar_t* kindColumn,
                       const wchar_t* strengthConcrete, int direction, int enbeddedLength,
                       const wchar_t* baseType) const;
  // RC beam sections: the name, the main bar and stirrup diameters (required), then the optional criteria.
  int FindSecBeamRC(const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dStirrup,
                    const wchar_t* floor, const wchar_t* kindBeam, int isFoundation, int isCanti, int isOutIn,
                    const wchar_t* dReinforcement2ndMain, const wchar_t* dReinforcementWeb,
                    const wchar_t* dBarSpacing, const wchar_t* strengthConcrete,
                    const wchar_t* strengthReinforcementMain, const wchar_t* strengthReinforcement2ndMain,
                    const wchar_t* strengthStirrup, const wchar_t* strengthReinforcementWeb,
                    const wchar_t* strengthBarSpacing, double depthCoverLeft, double depthCoverRight,
                    double depthCoverTop, double depthCoverBottom, double intervalReinforcement,
                    double centerReinforcementTop, double centerReinforcementBottom) const;
  // S beam sections; the cantilever flag is compared with the section's, an unset one counting as 0.
  int FindSecBeamS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBeam, int isCanti) const;
  int FindSecBraceS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBrace) const;
  // RC foundation sections; a null cover pointer matches any cover, as DBL_MIN does.
  int FindSecFoundationRC(const wchar_t* name, const wchar_t* strengthConcrete, const double* pDepthCoverTop,
                          const double* pDepthCoverBottom, const double* pDepthCoverSide) const;
  // A name for a new S column section: the base (null: empty) when no S column section's name begins with it
  // ignoring case; otherwise the base followed by "_" and one more than the highest suffix of those names
  // (the number after "_" right behind the base, as _wtoi reads it; 0 for a name without one). Nothing is
  // reserved.
  std::wstring GetUniqueSecColumnSName(const wchar_t* baseName) const;

  // Creation. Each makes one section of its kind with the next id (taken before anything is filled, so a
  // creation that fails still uses it up), fills it through the section's Set, gives concrete sections their
  // outline and bar sets, appends it and returns the id; -1, with nothing kept, when any step fails or no id
  // is left. Texts may be null and numbers unset (the section's Set tells what is then stored); a null
  // pointer to sizes, counts or a pitch gives unset values.

  // RC column section with a rectangular outline (pSize: width X, width Y) and one same-section rectangular
  // bar set; pMainCount1st and pBandCount: X, Y.
  int AddSecColumnRC(const wchar_t* name, const double* pSize, const wchar_t* dMain, const int* pMainCount1st,
                     int nMainTotal, const wchar_t* dBand, const double* pPitchBand, const int* pBandCount,
                     const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* d2ndMain,
                     const wchar_t* dAxial, const wchar_t* dBarSpacing, const wchar_t* strengthConcrete,
                     const wchar_t* strengthMain, const wchar_t* strength2ndMain, const wchar_t* strengthAxial,
                     const wchar_t* strengthBand, const wchar_t* strengthBarSpacing, double depthCoverStartX,
                     double depthCoverEndX, double depthCoverStartY, double depthCoverEndY,
                     const wchar_t* kindReinforcementCorner, double intervalReinforcement,
                     double centerReinforcementStartX, double centerReinforcementEndX,
                     double centerReinforcementStartY, double centerReinforcementEndY, int nMainX2nd,
                     int nMainY2nd, int n2ndMainX1st, int n2ndMainY1st, int n2ndMainX2nd, int n2ndMainY2nd,
                     int nAxial, double pitchBarSpacing, int nBarSpacingX, int nBarSpacingY);
  // S column section; the records (null: none) are copied, and CKelStbSecColumnS::Set builds the bases.
  int AddSecColumnS(const wchar_t* name, const std::vector<stStbSecSteelColumn>* pRecords, const wchar_t* floor,
                    const wchar_t* kindColumn, int direction, const wchar_t* baseType,
                    const stStbSecBaseProduct* pProduct, const stStbSecBaseConventionalPlate* pPlate,
                    const stStbSecBaseConventionalBolt* pBolt, const stStbSecBaseConventionalRib* pRib,
                    const stStbSecBaseConventionalPlate* pTopPlate, const stStbSecBaseConventionalBolt* pTopBolt,
                    const stStbSecBaseConventionalRib* pTopRib, int nJointIdTop, int nJointIdBottom);
  int AddSecColumnCFT(const wchar_t* name, const std::vector<stStbSecSteelColumnCFT>* pRecords,
                      const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* strengthConcrete,
                      int direction, const wchar_t* baseType, int enbeddedLength,
                      const stStbSecBaseProduct* pProduct);
  // RC beam section with a straight outline (pSize: width, depth). pMainCounts: 18 counts, six for each of
  // START, CENTER and END (top 1st, 2nd, 3rd, bottom 3rd, 2nd, 1st); equal groups give one same-section bar
  // set, otherwise three sets START, CENTER, END. p2ndMainCounts: top 1st, 2nd, 3rd, bottom 1st, 2nd, 3rd.
  int AddSecBeamRC(const wchar_t* name, const double* pSize, const wchar_t* dMain, const int* pMainCounts,
                   const wchar_t* dStirrup, const int* pStirrupCount, const double* pPitchStirrup,
                   const wchar_t* floor, const wchar_t* kindBeam, int isFoundation, int isCanti, int isOutIn,
                   const wchar_t* dWeb, const int* pWebCount, const wchar_t* dBarSpacing,
                   const int* pBarSpacingCount, const double* pPitchBarSpacing, const wchar_t* strengthConcrete,
                   const wchar_t* strengthMain, const wchar_t* strength2ndMain, const wchar_t* strengthStirrup,
                   const wchar_t* strengthWeb, const wchar_t* strengthBarSpacing, double depthCoverLeft,
                   double depthCoverRight, double depthCoverTop, double depthCoverBottom,
                   double intervalReinforcement, double centerReinforcementTop, double centerReinforcementBottom,
                   const int* p2ndMainCounts, const wchar_t* d2ndMain);
  // S beam section ("isOutIn" stays unset); the figure kind selects the 2.0 figure's parts.
  int AddSecBeamS(const wchar_t* name, const std::vector<stStbSecSteelBeam>* pRecords, const wchar_t* floor,
                  const wchar_t* kindBeam, int isCanti, int nFigureKind, int nJointIdStart, int nJointIdEnd);
  int AddSecBraceS(const wchar_t* name, const std::vector<stStbSecSteelBrace>* pRecords, const wchar_t* floor,
                   const wchar_t* kindBrace, int nJointIdStart, int nJointIdEnd,
                   const stStbSecBaseConventionalPlate* pPlate);
  // RC footing section: pSize width X, width Y, depth; pChamfers the four corners' X and Y cuts (null: none).
  // A corner is cut only when both its widths lie outside -0.0001 to 0.0001; with no corner cut the outline
  // is a rectangle, else an octagon. A bar set for each position whose diameter is above 0.0001 and count
  // above 0.
  int AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pChamfers,
                         const double* pDiameterXBottom, const int* pCountXBottom, const double* pDiameterYBottom,
                         const int* pCountYBottom, const double* pDiameterXTop, const int* pCountXTop,
                         const double* pDiameterYTop, const int* pCountYTop, const double* pDiameterHorizontal,
                         const int* pCountHorizontal, const wchar_t* strengthConcrete, double depthCoverTop,
                         double depthCoverBottom, double depthCoverSide);
  // RC strip footing section: pSize width, depth; a reverse-T outline; main bar sets by diameter and pitch,
  // transverse ones by diameter and count.
  int AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pDiameterMainBottom,
                         const double* pPitchMainBottom, const double* pDiameterTransverseBottom,
                         const int* pCountTransverseBottom, const double* pDiameterMainTop,
                         const double* pPitchMainTop, const double* pDiameterTransverseTop,
                         const int* pCountTransverseTop, const wchar_t* strengthConcrete, double depthCoverTop,
                         double depthCoverBottom, double depthCoverSide);
  // RC pile section with a straight outline of that diameter.
  int AddSecPileRC(const wchar_t* name, double diameter, const wchar_t* strengthConcrete, double depthCover,
                   double depthCoverTop);
  // S pile section with one straight segment (order 1).
  int AddSecPileS(const wchar_t* name, double lengthPile, double d, double t, const wchar_t* strength);

private:
  KelStbSectionList<CKelStbSecColumnRC> m_columnRC;
  KelStbSectionList<CKelStbSecColumnS> m_columnS;
  KelStbSectionList<CKelStbSecColumnCFT> m_columnCFT;
  KelStbSectionList<CKelStbSecColumnSRC> m_columnSRC;
  KelStbSectionList<CKelStbSecBeamRC> m_beamRC;
  KelStbSectionList<CKelStbSecBeamS> m_beamS;
  KelStbSectionList<CKelStbSecBeamSRC> m_beamSRC;
  KelStbSectionList<CKelStbSecBraceS> m_braceS;
  KelStbSectionList<CKelStbSecFoundationRC> m_foundationRC;
  KelStbSectionList<CKelStbSecPileRC> m_pileRC;
  KelStbSectionList<CKelStbSecPileS> m_pileS;
  std::vector<std::unique_ptr<CKelStbSecSteel>> m_steels;
};
