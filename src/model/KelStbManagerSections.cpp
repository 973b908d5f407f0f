// CKelStbManager: the section and steel shape operations, each forwarded to the model's section catalogue or
// to its steel shape library.
#include <cfloat>
#include <climits>

#include "core/KelStbManager.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "sections_concrete/KelStbSections.h"
#include "sections_steel/KelStbSecSteel.h"

// Sends requests to add, find or name a section to the model's section catalogue, and steel shape
// requests one step further to the shape library that the catalogue holds. Section calls mostly
// return an int and the shape calls a bool, and results go back unaltered. Most methods only pass
// their arguments on, while the short RC column form and the RC beam search also fill places for
// values their callers do not give. The links from the root to the catalogue and library are not
// tested, so they must exist first.
int CKelStbManager::AddSecColumnRC(
    const wchar_t* name, const double* pSize, const wchar_t* dMain, const int* pMainCount1st, int nMainTotal,
    const wchar_t* dBand, const double* pPitchBand, const int* pBandCount, const wchar_t* floor,
    const wchar_t* kindColumn, const wchar_t* d2ndMain, const wchar_t* dAxial, const wchar_t* dBarSpacing,
    const wchar_t* strengthConcrete, const wchar_t* strengthMain, const wchar_t* strength2ndMain,
    const wchar_t* strengthAxial, const wchar_t* strengthBand, const wchar_t* strengthBarSpacing,
    double depthCoverStartX, double depthCoverEndX, double depthCoverStartY, double depthCoverEndY,
    const wchar_t* kindReinforcementCorner, double intervalReinforcement, double centerReinforcementStartX,
    double centerReinforcementEndX, double centerReinforcementStartY, double centerReinforcementEndY,
    int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainY1st, int n2ndMainX2nd, int n2ndMainY2nd,
    int nAxial, double pitchBarSpacing, int nBarSpacingX, int nBarSpacingY) {
  // Counts of the first bar layer arrive through pMainCount1st, while those of the second layer
  // and of the second main bars are single ints near the end. The ints nMainX2nd, nMainY2nd,
  // n2ndMainX1st and the rest differ by name only, so check the sequence letter by letter when
  // editing.
  return m_pRoot->GetModel()->GetSections()->AddSecColumnRC(
      name, pSize, dMain, pMainCount1st, nMainTotal, dBand, pPitchBand, pBandCount, floor, kindColumn, d2ndMain,
      dAxial, dBarSpacing, strengthConcrete, strengthMain, strength2ndMain, strengthAxial, strengthBand,
      strengthBarSpacing, depthCoverStartX, depthCoverEndX, depthCoverStartY, depthCoverEndY,
      kindReinforcementCorner, intervalReinforcement, centerReinforcementStartX, centerReinforcementEndX,
      centerReinforcementStartY, centerReinforcementEndY, nMainX2nd, nMainY2nd, n2ndMainX1st, n2ndMainY1st,
      n2ndMainX2nd, n2ndMainY2nd, nAxial, pitchBarSpacing, nBarSpacingX, nBarSpacingY);
}

// Builds a column section without reinforcement data by calling the full form above with fillers.
// The compiler tells the two forms apart by their arguments: here a single double cover follows
// the size.
int CKelStbManager::AddSecColumnRC(const wchar_t* name, const double* pSize, double dCover, const wchar_t* floor,
                                   const wchar_t* kindColumn) {
  // One array serves as both the main bar counts and the band counts, giving zero for each.
  // Pointers to real zeros are passed, not null, so the catalogue can read two counts from either
  // place.
  const int counts[2] = {0, 0};
  // A named variable is needed because the full form takes the band pitch by pointer. Like the
  // counts, it lives only until this method returns.
  const double pitch = 0.0;
  // One cover value fills four places: a dCover of 40.0 becomes 40.0 at start X, end X, start Y
  // and end Y. Bar names and strengths go as null. DBL_MIN and INT_MIN mark the remaining numbers
  // that this form does not take. DBL_MIN is the smallest positive normal double, not a negative
  // one, so a test such as less than zero will not recognise it.
  return AddSecColumnRC(name, pSize, nullptr, counts, 0, nullptr, &pitch, counts, floor, kindColumn, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, dCover, dCover,
                        dCover, dCover, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, INT_MIN, INT_MIN,
                        INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, DBL_MIN, INT_MIN, INT_MIN);
}

// The records come as a pointer to a vector and the base details as separate pointers, one set for
// the bottom and a parallel set named Top. All of them are passed on regardless of baseType.
// nJointIdTop precedes nJointIdBottom, although the bottom plate details come before the top ones.
int CKelStbManager::AddSecColumnS(const wchar_t* name, const std::vector<stStbSecSteelColumn>* pRecords,
                                  const wchar_t* floor, const wchar_t* kindColumn, int direction,
                                  const wchar_t* baseType, const stStbSecBaseProduct* pProduct,
                                  const stStbSecBaseConventionalPlate* pPlate, const stStbSecBaseConventionalBolt* pBolt,
                                  const stStbSecBaseConventionalRib* pRib, const stStbSecBaseConventionalPlate* pTopPlate,
                                  const stStbSecBaseConventionalBolt* pTopBolt,
                                  const stStbSecBaseConventionalRib* pTopRib, int nJointIdTop, int nJointIdBottom) {
  return m_pRoot->GetModel()->GetSections()->AddSecColumnS(name, pRecords, floor, kindColumn, direction, baseType,
                                                           pProduct, pPlate, pBolt, pRib, pTopPlate, pTopBolt,
                                                           pTopRib, nJointIdTop, nJointIdBottom);
}

// isFoundation, isCanti and isOutIn are ints, not bools, and are handed on as given, so values
// other than 0 and 1 also reach the catalogue. The counts and pitches are bare pointers without
// lengths. The second main bars come last, as p2ndMainCounts and d2ndMain, far from the main bars.
int CKelStbManager::AddSecBeamRC(
    const wchar_t* name, const double* pSize, const wchar_t* dMain, const int* pMainCounts, const wchar_t* dStirrup,
    const int* pStirrupCount, const double* pPitchStirrup, const wchar_t* floor, const wchar_t* kindBeam,
    int isFoundation, int isCanti, int isOutIn, const wchar_t* dWeb, const int* pWebCount,
    const wchar_t* dBarSpacing, const int* pBarSpacingCount, const double* pPitchBarSpacing,
    const wchar_t* strengthConcrete, const wchar_t* strengthMain, const wchar_t* strength2ndMain,
    const wchar_t* strengthStirrup, const wchar_t* strengthWeb, const wchar_t* strengthBarSpacing,
    double depthCoverLeft, double depthCoverRight, double depthCoverTop, double depthCoverBottom,
    double intervalReinforcement, double centerReinforcementTop, double centerReinforcementBottom,
    const int* p2ndMainCounts, const wchar_t* d2ndMain) {
  return m_pRoot->GetModel()->GetSections()->AddSecBeamRC(
      name, pSize, dMain, pMainCounts, dStirrup, pStirrupCount, pPitchStirrup, floor, kindBeam, isFoundation,
      isCanti, isOutIn, dWeb, pWebCount, dBarSpacing, pBarSpacingCount, pPitchBarSpacing, strengthConcrete,
      strengthMain, strength2ndMain, strengthStirrup, strengthWeb, strengthBarSpacing, depthCoverLeft,
      depthCoverRight, depthCoverTop, depthCoverBottom, intervalReinforcement, centerReinforcementTop,
      centerReinforcementBottom, p2ndMainCounts, d2ndMain);
}

// nFigureKind is an int beside isCanti and the two joint numbers, which makes four ints in a row.
// The joint numbers go start then end, where AddSecColumnS has top then bottom.
int CKelStbManager::AddSecBeamS(const wchar_t* name, const std::vector<stStbSecSteelBeam>* pRecords,
                                const wchar_t* floor, const wchar_t* kindBeam, int isCanti, int nFigureKind,
                                int nJointIdStart, int nJointIdEnd) {
  return m_pRoot->GetModel()->GetSections()->AddSecBeamS(name, pRecords, floor, kindBeam, isCanti, nFigureKind,
                                                         nJointIdStart, nJointIdEnd);
}

// Takes a single base plate, with no bolts, ribs or top set, so only that part of a column's base
// details can be given for a brace. There is no canti flag or figure kind as in AddSecBeamS.
int CKelStbManager::AddSecBraceS(const wchar_t* name, const std::vector<stStbSecSteelBrace>* pRecords,
                                 const wchar_t* floor, const wchar_t* kindBrace, int nJointIdStart, int nJointIdEnd,
                                 const stStbSecBaseConventionalPlate* pPlate) {
  return m_pRoot->GetModel()->GetSections()->AddSecBraceS(name, pRecords, floor, kindBrace, nJointIdStart,
                                                          nJointIdEnd, pPlate);
}

// This form describes bars by direction, X and Y, with a diameter and an int count for each at
// bottom and top, plus horizontal bars and chamfers. The second form has three arguments fewer,
// and that difference selects between the two.
int CKelStbManager::AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pChamfers,
                                       const double* pDiameterXBottom, const int* pCountXBottom,
                                       const double* pDiameterYBottom, const int* pCountYBottom,
                                       const double* pDiameterXTop, const int* pCountXTop, const double* pDiameterYTop,
                                       const int* pCountYTop, const double* pDiameterHorizontal,
                                       const int* pCountHorizontal, const wchar_t* strengthConcrete,
                                       double depthCoverTop, double depthCoverBottom, double depthCoverSide) {
  return m_pRoot->GetModel()->GetSections()->AddSecFoundationRC(
      name, pSize, pChamfers, pDiameterXBottom, pCountXBottom, pDiameterYBottom, pCountYBottom, pDiameterXTop,
      pCountXTop, pDiameterYTop, pCountYTop, pDiameterHorizontal, pCountHorizontal, strengthConcrete, depthCoverTop,
      depthCoverBottom, depthCoverSide);
}

// Here the bars are main and transverse. Main bars are given by a pitch held as double and
// transverse bars by a count held as int, so the pointer types catch a pitch and a count that were
// exchanged. There are no chamfers or horizontal bars.
int CKelStbManager::AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pDiameterMainBottom,
                                       const double* pPitchMainBottom, const double* pDiameterTransverseBottom,
                                       const int* pCountTransverseBottom, const double* pDiameterMainTop,
                                       const double* pPitchMainTop, const double* pDiameterTransverseTop,
                                       const int* pCountTransverseTop, const wchar_t* strengthConcrete,
                                       double depthCoverTop, double depthCoverBottom, double depthCoverSide) {
  return m_pRoot->GetModel()->GetSections()->AddSecFoundationRC(
      name, pSize, pDiameterMainBottom, pPitchMainBottom, pDiameterTransverseBottom, pCountTransverseBottom,
      pDiameterMainTop, pPitchMainTop, pDiameterTransverseTop, pCountTransverseTop, strengthConcrete, depthCoverTop,
      depthCoverBottom, depthCoverSide);
}

// Takes no bar data, only the diameter, the concrete strength and two covers. depthCover comes
// before depthCoverTop, and both are doubles, so the order matters.
int CKelStbManager::AddSecPileRC(const wchar_t* name, double diameter, const wchar_t* strengthConcrete,
                                 double depthCover, double depthCoverTop) {
  return m_pRoot->GetModel()->GetSections()->AddSecPileRC(name, diameter, strengthConcrete, depthCover,
                                                          depthCoverTop);
}

// The length comes first, ahead of d and t. Three doubles in a row give the compiler nothing to
// check, so the order has to be kept by hand.
int CKelStbManager::AddSecPileS(const wchar_t* name, double lengthPile, double d, double t, const wchar_t* strength) {
  return m_pRoot->GetModel()->GetSections()->AddSecPileS(name, lengthPile, d, t, strength);
}

// Searches by names, strengths, covers and reinforcement positions. No size, bar count or pitch is
// among the terms, so this call cannot tell apart two sections that differ only in those. A caller
// that needs an exact match must compare them itself after a hit.
int CKelStbManager::FindSecColumnRC(
    const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dReinforcementBand, const wchar_t* floor,
    const wchar_t* kindColumn, const wchar_t* dReinforcement2ndMain, const wchar_t* dReinforcementAxial,
    const wchar_t* dBarSpacing, const wchar_t* strengthConcrete, const wchar_t* strengthReinforcementMain,
    const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthReinforcementAxial,
    const wchar_t* strengthReinforcementBand, const wchar_t* strengthBarSpacing, double depthCoverStartX,
    double depthCoverEndX, double depthCoverStartY, double depthCoverEndY, const wchar_t* kindReinforcementCorner,
    double intervalReinforcement, double centerReinforcementStartX, double centerReinforcementEndX,
    double centerReinforcementStartY, double centerReinforcementEndY) {
  return m_pRoot->GetModel()->GetSections()->FindSecColumnRC(
      name, dReinforcementMain, dReinforcementBand, floor, kindColumn, dReinforcement2ndMain, dReinforcementAxial,
      dBarSpacing, strengthConcrete, strengthReinforcementMain, strengthReinforcement2ndMain,
      strengthReinforcementAxial, strengthReinforcementBand, strengthBarSpacing, depthCoverStartX, depthCoverEndX,
      depthCoverStartY, depthCoverEndY, kindReinforcementCorner, intervalReinforcement, centerReinforcementStartX,
      centerReinforcementEndX, centerReinforcementStartY, centerReinforcementEndY);
}

// Plates are reduced to two flags, bottom and top, where AddSecColumnS takes full details. The
// search can ask whether a plate is present but not what size it has, and it receives no steel
// records, bolts or ribs.
int CKelStbManager::FindSecColumnS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindColumn,
                                   int direction, const wchar_t* baseType, const stStbSecBaseProduct* pBaseProduct,
                                   bool bBottomPlate, bool bTopPlate) {
  return m_pRoot->GetModel()->GetSections()->FindSecColumnS(name, floor, kindColumn, direction, baseType,
                                                            pBaseProduct, bBottomPlate, bTopPlate);
}

// The name comes back as a string by value, so the caller holds its own copy. Nothing is added by
// this layer: the name still has to be passed to AddSecColumnS to be used.
std::wstring CKelStbManager::GetUniqueSecColumnSName(const wchar_t* baseName) {
  return m_pRoot->GetModel()->GetSections()->GetUniqueSecColumnSName(baseName);
}

// The second main bar name sits after isOutIn here, whereas AddSecBeamRC has it as the last
// argument, so the two lists cannot be filled from one template.
int CKelStbManager::FindSecBeamRC(const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dStirrup,
                                  const wchar_t* floor, const wchar_t* kindBeam, int isFoundation, int isCanti,
                                  int isOutIn, const wchar_t* dReinforcement2ndMain, const wchar_t* dReinforcementWeb,
                                  const wchar_t* dBarSpacing, const wchar_t* strengthConcrete,
                                  const wchar_t* strengthReinforcementMain,
                                  const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthStirrup,
                                  const wchar_t* strengthReinforcementWeb, const wchar_t* strengthBarSpacing) {
  // The catalogue's search has seven more doubles than this method offers, and DBL_MIN fills each.
  // FindSecColumnRC, by contrast, lets its caller give covers and positions. If the catalogue's
  // list of doubles changes, this row of fillers must change with it.
  return m_pRoot->GetModel()->GetSections()->FindSecBeamRC(
      name, dReinforcementMain, dStirrup, floor, kindBeam, isFoundation, isCanti, isOutIn, dReinforcement2ndMain,
      dReinforcementWeb, dBarSpacing, strengthConcrete, strengthReinforcementMain, strengthReinforcement2ndMain,
      strengthStirrup, strengthReinforcementWeb, strengthBarSpacing, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
      DBL_MIN, DBL_MIN);
}

// The terms are the name, floor, beam kind and canti flag. Steel records, figure kind and joint
// numbers given to AddSecBeamS are not part of the search, so a hit says nothing about them.
int CKelStbManager::FindSecBeamS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBeam, int isCanti) {
  return m_pRoot->GetModel()->GetSections()->FindSecBeamS(name, floor, kindBeam, isCanti);
}

// Works like FindSecBeamS but without a canti flag, which AddSecBraceS does not take either. The
// joint numbers and the plate of a brace section cannot be used as search terms.
int CKelStbManager::FindSecBraceS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBrace) {
  return m_pRoot->GetModel()->GetSections()->FindSecBraceS(name, floor, kindBrace);
}

// The three covers are passed by pointer, while both add forms take them by value. This lets a
// caller pass null for a cover as far as this method is concerned, because the pointers are not
// read here. How null is treated is up to the catalogue.
int CKelStbManager::FindSecFoundationRC(const wchar_t* name, const wchar_t* strengthConcrete,
                                        const double* pDepthCoverTop, const double* pDepthCoverBottom,
                                        const double* pDepthCoverSide) {
  return m_pRoot->GetModel()->GetSections()->FindSecFoundationRC(name, strengthConcrete, pDepthCoverTop,
                                                                 pDepthCoverBottom, pDepthCoverSide);
}

// nId and nTop are both ints, so exchanging them compiles. The pointer is returned as the
// catalogue gave it, and no copy is made.
CKelStbSecBaseConventional_S* CKelStbManager::GetSecBaseConventional(int nId, int nTop) {
  return m_pRoot->GetModel()->GetSections()->GetSecBaseConventional(nId, nTop);
}

namespace {

// Shortens the walk from the root to the shape library for the methods below. It is a free
// function in an unnamed namespace, so it has no m_pRoot of its own and each caller hands it over.
// The library is fetched anew on every call, so no pointer is kept that could outlast a change of
// model.
CKelStbSecSteel* SteelOf(CKelStbRoot* root) { return root->GetModel()->GetSections()->GetSecSteel(); }

}  // namespace

// The rolled form carries a type string and a radius dR, which the built-up form below lacks. The
// bool is the library's own answer and is not turned into a section number.
bool CKelStbManager::AddSecRollH(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1,
                                 double dT2, double dR) {
  return SteelOf(m_pRoot)->AddSecRollH(szName, szType, dA, dB, dT1, dT2, dR);
}

// Has the same four sizes as the rolled H, in the same order, but no type and no radius.
bool CKelStbManager::AddSecBuildH(const wchar_t* szName, double dA, double dB, double dT1, double dT2) {
  return SteelOf(m_pRoot)->AddSecBuildH(szName, dA, dB, dT1, dT2);
}

// One thickness dT serves the whole rolled box, and dR follows it. The built-up box takes dT1 and
// dT2 in those places, so the same last two doubles mean different things in the two calls.
bool CKelStbManager::AddSecRollBox(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT,
                                   double dR) {
  return SteelOf(m_pRoot)->AddSecRollBox(szName, szType, dA, dB, dT, dR);
}

// Its argument list is identical to that of AddSecBuildH, so only the method name decides which
// shape is stored.
bool CKelStbManager::AddSecBuildBox(const wchar_t* szName, double dA, double dB, double dT1, double dT2) {
  return SteelOf(m_pRoot)->AddSecBuildBox(szName, dA, dB, dT1, dT2);
}

// Needs just two sizes, dD before dT, and no type string.
bool CKelStbManager::AddSecPipe(const wchar_t* szName, double dD, double dT) {
  return SteelOf(m_pRoot)->AddSecPipe(szName, dD, dT);
}

// Takes the same arguments as AddSecRollH, type string included. A T sent to the H method by
// mistake would compile unnoticed.
bool CKelStbManager::AddSecRollT(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1,
                                 double dT2, double dR) {
  return SteelOf(m_pRoot)->AddSecRollT(szName, szType, dA, dB, dT1, dT2, dR);
}

// Two radii, dR1 and dR2, follow the thicknesses, and nSide ends the list. nSide is handed on
// unchecked, whatever its value.
bool CKelStbManager::AddSecRollC(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1,
                                 double dT2, double dR1, double dR2, int nSide) {
  return SteelOf(m_pRoot)->AddSecRollC(szName, szType, dA, dB, dT1, dT2, dR1, dR2, nSide);
}

// Shares its argument list with AddSecRollC, so the method name alone separates the two shapes.
bool CKelStbManager::AddSecRollL(const wchar_t* szName, const wchar_t* szType, double dA, double dB, double dT1,
                                 double dT2, double dR1, double dR2, int nSide) {
  return SteelOf(m_pRoot)->AddSecRollL(szName, szType, dA, dB, dT1, dT2, dR1, dR2, nSide);
}

// The sizes start with dH and then dA, not with dA and dB as in the shapes above. No radius is
// taken, so nSide comes directly after dT.
bool CKelStbManager::AddSecRollLipC(const wchar_t* szName, const wchar_t* szType, double dH, double dA, double dC,
                                    double dT, int nSide) {
  return SteelOf(m_pRoot)->AddSecRollLipC(szName, szType, dH, dA, dC, dT, nSide);
}

// Takes no type string, only the name and two sizes, with dB ahead of dT.
bool CKelStbManager::AddSecRollFB(const wchar_t* szName, double dB, double dT) {
  return SteelOf(m_pRoot)->AddSecRollFB(szName, dB, dT);
}

// A single size, dR, describes the bar. It is passed on as given, without conversion between
// radius and diameter.
bool CKelStbManager::AddSecRollBar(const wchar_t* szName, double dR) {
  return SteelOf(m_pRoot)->AddSecRollBar(szName, dR);
}

// Begins with dH and dA like AddSecRollLipC, but has dB where that one has dC, and adds dR before
// nSide.
bool CKelStbManager::AddSecRollLightC(const wchar_t* szName, const wchar_t* szType, double dH, double dA, double dB,
                                      double dT, double dR, int nSide) {
  return SteelOf(m_pRoot)->AddSecRollLightC(szName, szType, dH, dA, dB, dT, dR, nSide);
}

// Looks up a shape by its sizes instead of its name. pSizes has no length beside it, so the caller
// must supply as many values as the library reads for the given nKind, in the library's order. The
// name is returned by value, and this method does not mark a failed search in any way of its own.
std::wstring CKelStbManager::FindSecSteelName(int nKind, const wchar_t* szType, const double* pSizes, int nSide) {
  return SteelOf(m_pRoot)->FindSecSteelName(nKind, szType, pSizes, nSide);
}
