// CKelStbSections: the creation of whole sections from plain values: the section, its outline and its bar
// sets, with a new id.
#include <climits>
#include <cfloat>

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecBarArrangementBeamRC.h"
#include "sections_concrete/KelStbSecBarArrangementColumnRC.h"
#include "sections_concrete/KelStbSecBarArrangementFoundationRC.h"
#include "sections_concrete/KelStbSecBeamRC.h"
#include "sections_concrete/KelStbSecColumnCFT.h"
#include "sections_concrete/KelStbSecColumnRC.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecFoundationRC.h"
#include "sections_concrete/KelStbSecPileRC.h"
#include "sections_concrete/KelStbSecPileS.h"
#include "sections_concrete/KelStbSections.h"
#include "sections_steel/KelStbSecBeamS.h"
#include "sections_steel/KelStbSecBraceS.h"
#include "sections_steel/KelStbSecColumnS.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"

namespace {

// Each creation takes its id before anything is filled; a failing step drops what it made (the id stays
// used), so only a complete section reaches its list.

// The value at that index of a caller's array, or the unset value for a null array.
int CountAt(const int* values, int index) { return values ? values[index] : INT_MIN; }
// Unset for a double is DBL_MIN, the smallest positive normal double and not a negative number, so
// it is above zero but far below kBand. The index is not checked against a length, so a non-null
// array has to reach at least that far.
double ValueAt(const double* values, int index) { return values ? values[index] : DBL_MIN; }
// Gives the address inside the caller's array, not a copy, so "no value" can travel on as a null
// pointer. The null test comes first because adding an offset to a null pointer would give a bad
// address that later null tests no longer catch.
const double* PointerAt(const double* values, int index) { return values ? values + index : nullptr; }

// Values of this size or less count as no value: chamfer widths inside the band, bar diameters and pitches
// not above it.
constexpr double kBand = 0.0001;
// Both signs count here: -5.0 and 5.0 are values, 0.00005 is not. A null pointer answers false, so
// callers may pass what PointerAt returns without testing it.
bool IsOutsideBand(const double* value) { return value && (*value < -kBand || *value > kBand); }
// Unlike the two-sided test, a negative number fails here, and so does the unset DBL_MIN. The
// pointer is tested before it is read, so after a true result the caller may dereference it.
bool IsAboveBand(const double* value) { return value && *value > kBand; }
bool IsCounted(const int* count) { return count && *count > 0; }

// A new figure for a section made here: the catalogue's element name is its parent tag.
std::unique_ptr<CKelStbSecFigure> NewFigure(CKelStbManager* manager, CKelStbSecFigure::enSecFigType kind) {
  return std::make_unique<CKelStbSecFigure>(manager, CKelStbSections::ElementName, kind);
}

}  // namespace

// Returns the new id, or -1 when no id is available or a step fails. When not null, pSize,
// pMainCount1st and pBandCount must each hold two values and pPitchBand one; a null array is
// passed on as unset values or null pointers and is not rejected here.
int CKelStbSections::AddSecColumnRC(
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
  // The parts are held by unique_ptr until the last step, so each early return below frees them
  // without any cleanup code.
  auto section = std::make_unique<CKelStbSecColumnRC>(m_pManager);
  auto figure = NewFigure(m_pManager, CKelStbSecFigure::SFT_COLUMN_RC);
  auto barArrangement = std::make_unique<CKelStbSecBarArrangementColumnRC>(m_pManager);
  const int id = m_pManager->NextId();
  // NextId signals failure with -1, the same value this method uses for failure, so the caller
  // sees one error value for each cause.
  if (id == -1) return -1;
  // Set comes first because it is handed the figure and the bar arrangement by move. The local
  // pointers are empty afterwards, so the outline and the bars have to be filled through the
  // section.
  if (!section->Set(id, name, std::move(figure), std::move(barArrangement), floor, kindColumn, strengthConcrete,
                    dMain, d2ndMain, dAxial, dBand, dBarSpacing, strengthMain, strength2ndMain, strengthAxial,
                    strengthBand, strengthBarSpacing, depthCoverStartX, depthCoverEndX, depthCoverStartY,
                    depthCoverEndY, kindReinforcementCorner, intervalReinforcement, centerReinforcementStartX,
                    centerReinforcementEndX, centerReinforcementStartY, centerReinforcementEndY))
    return -1;
  if (!section->SetFigure(PointerAt(pSize, 0), PointerAt(pSize, 1))) return -1;
  // The order of the second main bar counts changes here: the parameters come as X1st, Y1st, X2nd,
  // Y2nd, but AddBarSet is given X1st, X2nd, Y1st, Y2nd. All are plain int, so a swapped pair
  // would compile without a warning. Diameters and strengths go to both Set and AddBarSet.
  if (!section->AddBarSet(dMain, d2ndMain, dAxial, dBand, dBarSpacing, strengthMain, strength2ndMain, strengthAxial,
                          strengthBand, strengthBarSpacing, CountAt(pMainCount1st, 0), CountAt(pMainCount1st, 1),
                          nMainTotal, ValueAt(pPitchBand, 0), CountAt(pBandCount, 0), CountAt(pBandCount, 1),
                          nMainX2nd, nMainY2nd, n2ndMainX1st, n2ndMainX2nd, n2ndMainY1st, n2ndMainY2nd, nAxial,
                          pitchBarSpacing, nBarSpacingX, nBarSpacingY))
    return -1;
  // The move empties the local pointer, which is why the id is returned from its own variable and
  // not read back from the section.
  m_columnRC.Append(std::move(section));
  return id;
}

// A steel column needs no separate outline or bar step: the steel records and the column base data
// all go in through one Set call, so that call alone decides whether the section is kept.
int CKelStbSections::AddSecColumnS(const wchar_t* name, const std::vector<stStbSecSteelColumn>* pRecords,
                                   const wchar_t* floor, const wchar_t* kindColumn, int direction,
                                   const wchar_t* baseType, const stStbSecBaseProduct* pProduct,
                                   const stStbSecBaseConventionalPlate* pPlate, const stStbSecBaseConventionalBolt* pBolt,
                                   const stStbSecBaseConventionalRib* pRib,
                                   const stStbSecBaseConventionalPlate* pTopPlate,
                                   const stStbSecBaseConventionalBolt* pTopBolt,
                                   const stStbSecBaseConventionalRib* pTopRib, int nJointIdTop, int nJointIdBottom) {
  auto section = std::make_unique<CKelStbSecColumnS>(m_pManager);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  // The records and base parts are passed as the pointers they came in as, null included, so it is
  // left to Set to accept or refuse a missing one.
  if (!section->Set(id, name, pRecords, floor, kindColumn, direction, baseType, pProduct, pPlate, pBolt, pRib,
                    pTopPlate, pTopBolt, pTopRib, nJointIdTop, nJointIdBottom))
    return -1;
  m_columnS.Append(std::move(section));
  return id;
}

// Works like the steel column, with the concrete strength and the embedded length added, but a
// null record list is turned into an empty one before Set sees it.
int CKelStbSections::AddSecColumnCFT(const wchar_t* name, const std::vector<stStbSecSteelColumnCFT>* pRecords,
                                     const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* strengthConcrete,
                                     int direction, const wchar_t* baseType, int enbeddedLength,
                                     const stStbSecBaseProduct* pProduct) {
  auto section = std::make_unique<CKelStbSecColumnCFT>(m_pManager);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  // Stands in for a null pRecords, since Set is given a vector here and not a pointer. It is const
  // like *pRecords, so the conditional below picks one of two existing vectors and makes no
  // temporary copy.
  const std::vector<stStbSecSteelColumnCFT> none;
  if (!section->Set(id, name, pRecords ? *pRecords : none, floor, kindColumn, strengthConcrete, direction, baseType,
                    enbeddedLength, pProduct))
    return -1;
  m_columnCFT.Append(std::move(section));
  return id;
}

// When not null, pMainCounts must hold 18 values, six layers for each of start, center and end,
// and p2ndMainCounts six. Of the stirrup, web and bar spacing arrays just the first element is
// read. The main counts decide whether the beam gets one bar set or three.
int CKelStbSections::AddSecBeamRC(
    const wchar_t* name, const double* pSize, const wchar_t* dMain, const int* pMainCounts, const wchar_t* dStirrup,
    const int* pStirrupCount, const double* pPitchStirrup, const wchar_t* floor, const wchar_t* kindBeam,
    int isFoundation, int isCanti, int isOutIn, const wchar_t* dWeb, const int* pWebCount,
    const wchar_t* dBarSpacing, const int* pBarSpacingCount, const double* pPitchBarSpacing,
    const wchar_t* strengthConcrete, const wchar_t* strengthMain, const wchar_t* strength2ndMain,
    const wchar_t* strengthStirrup, const wchar_t* strengthWeb, const wchar_t* strengthBarSpacing,
    double depthCoverLeft, double depthCoverRight, double depthCoverTop, double depthCoverBottom,
    double intervalReinforcement, double centerReinforcementTop, double centerReinforcementBottom,
    const int* p2ndMainCounts, const wchar_t* d2ndMain) {
  // The main bar counts: six layers (top 1st, 2nd, 3rd, bottom 3rd, 2nd, 1st) for each of three positions.
  constexpr int kLayers = 6;
  // Stays true when pMainCounts is null, because each lookup then gives INT_MIN and all positions
  // compare equal. Such a beam gets a single bar set with unset main counts.
  bool same = true;
  for (int layer = 0; layer < kLayers; ++layer) {
    // The start position is the reference for the other two: for layer 2, for example, element 2
    // is compared with elements 8 and 14. One difference in one layer is enough to split the beam
    // into three bar sets.
    const int start = CountAt(pMainCounts, layer);
    if (CountAt(pMainCounts, kLayers + layer) != start || CountAt(pMainCounts, 2 * kLayers + layer) != start)
      same = false;
  }

  auto section = std::make_unique<CKelStbSecBeamRC>(m_pManager);
  auto figure = NewFigure(m_pManager, CKelStbSecFigure::SFT_BEAM_RC);
  auto barArrangement = std::make_unique<CKelStbSecBarArrangementBeamRC>(m_pManager);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  if (!section->Set(id, name, std::move(figure), std::move(barArrangement), floor, kindBeam, isFoundation, isCanti,
                    isOutIn, strengthConcrete, dMain, d2ndMain, dStirrup, dWeb, dBarSpacing, strengthMain,
                    strength2ndMain, strengthStirrup, strengthWeb, strengthBarSpacing, depthCoverLeft,
                    depthCoverRight, depthCoverTop, depthCoverBottom, intervalReinforcement, centerReinforcementTop,
                    centerReinforcementBottom))
    return -1;
  if (!section->SetFigure(PointerAt(pSize, 0), PointerAt(pSize, 1))) return -1;

  // These values are read once and shared by all positions, so stirrups, web bars and bar spacing
  // cannot differ along the beam and play no part in the choice between one set and three.
  const int nStirrup = CountAt(pStirrupCount, 0);
  const double pitchStirrup = ValueAt(pPitchStirrup, 0);
  const int nWeb = CountAt(pWebCount, 0);
  const int nBarSpacing = CountAt(pBarSpacingCount, 0);
  const double pitchBarSpacing = ValueAt(pPitchBarSpacing, 0);
  // The second main bar counts come as top 1st, 2nd, 3rd, bottom 1st, 2nd, 3rd.
  const int n2ndTop1st = CountAt(p2ndMainCounts, 0);
  const int n2ndTop2nd = CountAt(p2ndMainCounts, 1);
  const int n2ndTop3rd = CountAt(p2ndMainCounts, 2);
  const int n2ndBottom1st = CountAt(p2ndMainCounts, 3);
  const int n2ndBottom2nd = CountAt(p2ndMainCounts, 4);
  const int n2ndBottom3rd = CountAt(p2ndMainCounts, 5);
  if (same) {
    // The arguments do not follow the array order: both first layers come first, then top 2nd and
    // 3rd, then bottom 2nd and 3rd. As the array lists the bottom from 3rd to 1st, these are
    // elements 0, 5, 1, 2, 4, 3. Counts 8, 4, 2, 1, 3, 6 are thus passed as 8 and 6, then 4, 2, 3,
    // 1.
    if (!section->AddBarSet(dMain, dStirrup, CountAt(pMainCounts, 0), CountAt(pMainCounts, 5), nStirrup,
                            pitchStirrup, d2ndMain, dWeb, dBarSpacing, strengthMain, strength2ndMain,
                            strengthStirrup, strengthWeb, strengthBarSpacing, CountAt(pMainCounts, 1),
                            CountAt(pMainCounts, 2), CountAt(pMainCounts, 4), CountAt(pMainCounts, 3), n2ndTop1st,
                            n2ndTop2nd, n2ndTop3rd, n2ndBottom1st, n2ndBottom2nd, n2ndBottom3rd, nWeb, nBarSpacing,
                            pitchBarSpacing))
      return -1;
  } else {
    // The order must match the blocks of six in pMainCounts, since the loop index picks both the
    // name and the block.
    const wchar_t* const positions[] = {L"START", L"CENTER", L"END"};
    for (int position = 0; position < 3; ++position) {
      // First element of the block for this position: 0, 6 or 12. For END the bottom 1st layer is
      // then element 12 + 5 = 17, the last of the 18.
      const int at = position * kLayers;
      // Same argument order as in the single set, with the position name in front. If a later
      // position fails, the sets already added go away together with the section, so a beam with
      // just some of its positions is not stored.
      if (!section->AddBarSet(positions[position], dMain, dStirrup, CountAt(pMainCounts, at),
                              CountAt(pMainCounts, at + 5), nStirrup, pitchStirrup, d2ndMain, dWeb, dBarSpacing,
                              strengthMain, strength2ndMain, strengthStirrup, strengthWeb, strengthBarSpacing,
                              CountAt(pMainCounts, at + 1), CountAt(pMainCounts, at + 2),
                              CountAt(pMainCounts, at + 4), CountAt(pMainCounts, at + 3), n2ndTop1st, n2ndTop2nd,
                              n2ndTop3rd, n2ndBottom1st, n2ndBottom2nd, n2ndBottom3rd, nWeb, nBarSpacing,
                              pitchBarSpacing))
        return -1;
    }
  }
  m_beamRC.Append(std::move(section));
  return id;
}

// As with the steel column, one Set call fills the whole section and decides whether it is kept.
int CKelStbSections::AddSecBeamS(const wchar_t* name, const std::vector<stStbSecSteelBeam>* pRecords,
                                 const wchar_t* floor, const wchar_t* kindBeam, int isCanti, int nFigureKind,
                                 int nJointIdStart, int nJointIdEnd) {
  auto section = std::make_unique<CKelStbSecBeamS>(m_pManager);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  // INT_MIN fills the place between isCanti and nFigureKind with the unset value, because this
  // method has no parameter for it.
  if (!section->Set(id, name, pRecords, floor, kindBeam, isCanti, INT_MIN, nFigureKind, nJointIdStart,
                    nJointIdEnd))
    return -1;
  m_beamS.Append(std::move(section));
  return id;
}

int CKelStbSections::AddSecBraceS(const wchar_t* name, const std::vector<stStbSecSteelBrace>* pRecords,
                                  const wchar_t* floor, const wchar_t* kindBrace, int nJointIdStart, int nJointIdEnd,
                                  const stStbSecBaseConventionalPlate* pPlate) {
  auto section = std::make_unique<CKelStbSecBraceS>(m_pManager);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  // The joint ids and the plate pointer go on untested; a null plate reaches Set as null.
  if (!section->Set(id, name, pRecords, floor, kindBrace, nJointIdStart, nJointIdEnd, pPlate)) return -1;
  m_braceS.Append(std::move(section));
  return id;
}

// When not null, pSize must hold three values and pChamfers eight, two widths for each of four
// corners. The diameters and counts are single values passed by pointer, so a null can mean that
// the layer is absent.
int CKelStbSections::AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pChamfers,
                                        const double* pDiameterXBottom, const int* pCountXBottom,
                                        const double* pDiameterYBottom, const int* pCountYBottom,
                                        const double* pDiameterXTop, const int* pCountXTop,
                                        const double* pDiameterYTop, const int* pCountYTop,
                                        const double* pDiameterHorizontal, const int* pCountHorizontal,
                                        const wchar_t* strengthConcrete, double depthCoverTop,
                                        double depthCoverBottom, double depthCoverSide) {
  auto section = std::make_unique<CKelStbSecFoundationRC>(m_pManager);
  auto figure = NewFigure(m_pManager, CKelStbSecFigure::SFT_FOUNDATION_RC);
  auto barArrangement = std::make_unique<CKelStbSecBarArrangementFoundationRC>(m_pManager);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  if (!section->Set(id, name, std::move(figure), std::move(barArrangement), strengthConcrete, depthCoverTop,
                    depthCoverBottom, depthCoverSide))
    return -1;

  // A corner is cut only when both of its widths are.
  bool chamfered = false;
  // Corner 0 uses widths 0 and 1, corner 3 uses widths 6 and 7. Widths of 100 and 100 cut a
  // corner, 100 and 0 do not. One cut corner is enough to choose the octagon, and a null pChamfers
  // leaves the flag false.
  for (int corner = 0; corner < 4; ++corner)
    if (IsOutsideBand(PointerAt(pChamfers, 2 * corner)) && IsOutsideBand(PointerAt(pChamfers, 2 * corner + 1)))
      chamfered = true;
  // The octagon branch offsets pChamfers directly because chamfered can be true just when the
  // array is not null. All eight widths are passed on, including those of corners that are not
  // cut.
  const bool outline =
      chamfered ? section->SetFigureOctagon(PointerAt(pSize, 0), PointerAt(pSize, 1), PointerAt(pSize, 2),
                                            pChamfers, pChamfers + 1, pChamfers + 2, pChamfers + 3, pChamfers + 4,
                                            pChamfers + 5, pChamfers + 6, pChamfers + 7)
                : section->SetFigureRect(PointerAt(pSize, 0), PointerAt(pSize, 1), PointerAt(pSize, 2));
  if (!outline) return -1;

  // The table keeps the caller's pointers, not copies, and its order is the order in which the bar
  // sets are added to the section.
  const struct {
    const wchar_t* pos;
    const double* diameter;
    const int* count;
  } layers[] = {
      {L"X_BOTTOM", pDiameterXBottom, pCountXBottom}, {L"Y_BOTTOM", pDiameterYBottom, pCountYBottom},
      {L"X_TOP", pDiameterXTop, pCountXTop},          {L"Y_TOP", pDiameterYTop, pCountYTop},
      {L"HORIZONTAL", pDiameterHorizontal, pCountHorizontal},
  };
  for (const auto& layer : layers) {
    // A layer without a usable diameter or count is skipped and is not an error, so a foundation
    // with no bars at all is still created. The test also ensures that both pointers passed below
    // are not null.
    if (!IsAboveBand(layer.diameter) || !IsCounted(layer.count)) continue;
    if (!section->AddBarSet(layer.pos, layer.diameter, layer.count, nullptr)) return -1;
  }
  m_foundationRC.Append(std::move(section));
  return id;
}

// This overload makes a continuous footing: pSize holds two values, and bars come as main layers
// with a pitch and transverse layers with a count. The overloads differ just by their argument
// lists, so the types and order of the arguments decide which one is called.
int CKelStbSections::AddSecFoundationRC(const wchar_t* name, const double* pSize, const double* pDiameterMainBottom,
                                        const double* pPitchMainBottom, const double* pDiameterTransverseBottom,
                                        const int* pCountTransverseBottom, const double* pDiameterMainTop,
                                        const double* pPitchMainTop, const double* pDiameterTransverseTop,
                                        const int* pCountTransverseTop, const wchar_t* strengthConcrete,
                                        double depthCoverTop, double depthCoverBottom, double depthCoverSide) {
  auto section = std::make_unique<CKelStbSecFoundationRC>(m_pManager);
  auto figure = NewFigure(m_pManager, CKelStbSecFigure::SFT_FOUNDATION_RC);
  auto barArrangement = std::make_unique<CKelStbSecBarArrangementFoundationRC>(m_pManager);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  if (!section->Set(id, name, std::move(figure), std::move(barArrangement), strengthConcrete, depthCoverTop,
                    depthCoverBottom, depthCoverSide))
    return -1;
  // There is one depth in pSize, and it is given for both depth arguments of the outline. With a
  // null pSize both are null, as is the width.
  const double* depth = PointerAt(pSize, 1);
  if (!section->SetFigureContinuous(PointerAt(pSize, 0), depth, depth, L"REVERSE-T")) return -1;

  // The transverse positions are spelt without the second "E" in 1.x.
  const bool version20 = m_pManager->GetVersion() == STB_VERSION_20;
  // These are named variables because the table below stores addresses. They must outlive the loop
  // that reads them.
  const int noCount = INT_MIN;
  const double noPitch = DBL_MIN;
  // A main layer is spaced by its pitch, a transverse one by its count.
  const struct {
    const wchar_t* pos;
    // Tells the loop which of the two spacings to test; the other one points to an unset value.
    bool main;
    const double* diameter;
    const int* count;
    const double* pitch;
  } layers[] = {
      {L"MAIN_BOTTOM", true, pDiameterMainBottom, &noCount, pPitchMainBottom},
      {version20 ? L"TRANSVERSE_BOTTOM" : L"TRANSVERS_BOTTOM", false, pDiameterTransverseBottom,
       pCountTransverseBottom, &noPitch},
      {L"MAIN_TOP", true, pDiameterMainTop, &noCount, pPitchMainTop},
      {version20 ? L"TRANSVERSE_TOP" : L"TRANSVERS_TOP", false, pDiameterTransverseTop, pCountTransverseTop,
       &noPitch},
  };
  for (const auto& layer : layers) {
    // A main layer with diameter 13 and pitch 200 is kept; with pitch 0 it is skipped. Testing the
    // wrong member would drop the layer, since the unset INT_MIN is not above zero and DBL_MIN is
    // not above kBand.
    const bool spaced = layer.main ? IsAboveBand(layer.pitch) : IsCounted(layer.count);
    if (!IsAboveBand(layer.diameter) || !spaced) continue;
    // Count and pitch are both passed for each layer, so AddBarSet gets one real value and one
    // unset value, never a null pointer for either.
    if (!section->AddBarSet(layer.pos, layer.diameter, layer.count, layer.pitch, nullptr)) return -1;
  }
  m_foundationRC.Append(std::move(section));
  return id;
}

// Creates the section from its outline and concrete data alone: no bar arrangement is made and no
// bar set is added.
int CKelStbSections::AddSecPileRC(const wchar_t* name, double diameter, const wchar_t* strengthConcrete,
                                  double depthCover, double depthCoverTop) {
  auto section = std::make_unique<CKelStbSecPileRC>(m_pManager);
  auto figure = NewFigure(m_pManager, CKelStbSecFigure::SFT_PILE_RC);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  if (!section->Set(id, name, std::move(figure), strengthConcrete, depthCover, depthCoverTop)) return -1;
  // The address is that of the by-value parameter, so it is valid just until this method returns.
  // As the pointer is never null, an unset diameter would arrive as its value and not as null.
  if (!section->SetFigure(&diameter)) return -1;
  m_pileRC.Append(std::move(section));
  return id;
}

// The pile's dimensions and its strength belong to the figure step here, so Set gets no more than
// the id, the name and the empty figure.
int CKelStbSections::AddSecPileS(const wchar_t* name, double lengthPile, double d, double t,
                                 const wchar_t* strength) {
  auto section = std::make_unique<CKelStbSecPileS>(m_pManager);
  auto figure = NewFigure(m_pManager, CKelStbSecFigure::SFT_PILE_S);
  const int id = m_pManager->NextId();
  if (id == -1) return -1;
  if (!section->Set(id, name, std::move(figure))) return -1;
  // Has to follow Set, which is handed the figure that this call fills. A failure here drops the
  // section and its figure together.
  if (!section->SetFigure(1, lengthPile, d, t, strength)) return -1;
  m_pileS.Append(std::move(section));
  return id;
}
