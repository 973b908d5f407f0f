// CKelStbManager: the add and find operations of the connection details, each forwarded to its list in the
// model's members or to the model's 2.0 joint list.
#include "core/KelStbManager.h"

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "joints/KelStbBases.h"
#include "joints/KelStbBolts.h"
#include "joints/KelStbCoords.h"
#include "joints/KelStbJoints.h"
#include "joints/KelStbPanelzs.h"
#include "joints/KelStbPlatePoses.h"
#include "joints/KelStbPlates.h"
#include "joints/KelStbJointsOrg.h"
#include "members/KelStbMembers.h"

// Passes each request about a connection detail from m_pRoot to the model and on to the list
// concerned, then returns that list's result unaltered. Nothing is computed or stored here, so the
// only state involved is what hangs below the root. Apart from one test in AddJointShapeH, the
// chain is followed without checks, so the root, its model and the members must exist before a
// call. Numbers such as nIdBolt or nIdCoord travel as plain ints, and no step here looks up
// whether such a bolt or coordinate exists.
int CKelStbManager::AddBase(double dThick, const double* pSize, const double* pCorners, const double* pEccentricity,
                            const wchar_t* szStrength, int nIdBolt, int nIBoltNum, int nTemp) {
  // pSize, pCorners and pEccentricity go down as bare pointers with no lengths beside them, so the
  // caller must supply as many values as the base list reads. The three share one type, and the
  // compiler accepts them in any order.
  return m_pRoot->GetModel()->GetMembers()->GetBases()->AddBase(dThick, pSize, pCorners, pEccentricity, szStrength,
                                                                 nIdBolt, nIBoltNum, nTemp);
}

// Returns the list's own pointer without copying what it points to, so a change made through it
// reaches that same object. What an unknown nId gives is decided by the list, since the result is
// not examined here.
CKelStbBase* CKelStbManager::FindBase(int nId) { return m_pRoot->GetModel()->GetMembers()->GetBases()->FindBase(nId); }

// nKind and nAncKind are neighbouring ints, as dKei and dLength are neighbouring doubles, so a
// swapped pair compiles without complaint. The three position pointers go in the order start, end,
// tip, and dWeight closes the list.
int CKelStbManager::AddBolt(int nKind, int nAncKind, double dKei, double dLength, int nCount,
                            const wchar_t* szStrength, const double* pStart, const double* pEnd, const double* pTip,
                            double dWeight) {
  return m_pRoot->GetModel()->GetMembers()->GetBolts()->AddBolt(nKind, nAncKind, dKei, dLength, nCount, szStrength,
                                                                 pStart, pEnd, pTip, dWeight);
}

// The cut is described by a type and a length together. Both are passed on for every nCutType, so
// a dCutLen that has no meaning for some type still reaches the list.
int CKelStbManager::AddCoord(const double* pPos, int nCutType, double dCutLen) {
  return m_pRoot->GetModel()->GetMembers()->GetCoords()->AddCoord(pPos, nCutType, dCutLen);
}

int CKelStbManager::AddJointSplice(const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szFlangePlKind,
                                   double dFlangePlT1, double dFlangePlT2, double dFlangePlW1, double dFlangePlW2,
                                   double dFlangePlL, int nIdTopFlangeBolt, int nIdTopFlangeBoltNum,
                                   int nIdBottomFlangeBolt, int nIdBottomFlangeBoltNum, double dWebPlT,
                                   double dWebPlW, double dWebPlL, int nIdWebBolt, int nIdWebBoltNum,
                                   const wchar_t* szStrengthFlange, const wchar_t* szStrengthWeb,
                                   double dClearance) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointSplice(
      szName, szAttachFace, szFlangePlKind, dFlangePlT1, dFlangePlT2, dFlangePlW1, dFlangePlW2, dFlangePlL,
      nIdTopFlangeBolt, nIdTopFlangeBoltNum, nIdBottomFlangeBolt, nIdBottomFlangeBoltNum, dWebPlT, dWebPlW, dWebPlL,
      nIdWebBolt, nIdWebBoltNum, szStrengthFlange, szStrengthWeb, dClearance);
}

// szKind comes before szAttachFace, while AddJointGusset2 has no kind at all. As both are strings,
// a call adapted from one form to the other needs its first arguments checked by hand.
int CKelStbManager::AddJointGusset1(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                                    double dThick, double dWidth, double dHeight, double dJunctionPos,
                                    double dJunctionPos2, double dJunctionWidth, double dJunctionHeight,
                                    double dSlopeAngle, double dEdgeAngle, const wchar_t* szKatabaType, int nIdBolt,
                                    int nIdBoltNum, double dBoltOffset, const wchar_t* szStrength, int nIdCoord,
                                    int nIdCoordNum) {
  // The manager's form takes no weight: a new gusset 1 weighs 0.0 until its list is given one.
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointGusset1(
      szName, szKind, szAttachFace, dThick, dWidth, dHeight, dJunctionPos, dJunctionPos2, dJunctionWidth,
      dJunctionHeight, dSlopeAngle, dEdgeAngle, szKatabaType, nIdBolt, nIdBoltNum, dBoltOffset, szStrength, nIdCoord,
      nIdCoordNum, 0.0);
}

// Main plate and Spl values run in parallel: each has its own size, strength, coordinate pair and
// weight. In each parallel pair or group the main value precedes its Spl partner, as dWeight does
// dSplWeight, and the bolt pair is the one shared entry. Keep that order when adding a parameter,
// or two values of equal type change places silently.
int CKelStbManager::AddJointGusset2(const wchar_t* szName, const wchar_t* szAttachFace, double dThick, double dWidth,
                                    double dHeight, double dSplThick, double dSplWidth, double dSplHeight,
                                    double dSplPosX, double dSplPosY, double dSlopeAngle, int nIdBolt,
                                    int nIdBoltNum, const wchar_t* szStrength, const wchar_t* szStrengthSpl,
                                    int nIdCoord, int nIdCoordNum, int nSplIdCoord, int nSplIdCoordNum,
                                    double dWeight, double dSplWeight) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointGusset2(
      szName, szAttachFace, dThick, dWidth, dHeight, dSplThick, dSplWidth, dSplHeight, dSplPosX, dSplPosY,
      dSlopeAngle, nIdBolt, nIdBoltNum, szStrength, szStrengthSpl, nIdCoord, nIdCoordNum, nSplIdCoord,
      nSplIdCoordNum, dWeight, dSplWeight);
}

// Here the coordinate pair and the weight come before the strength and the bolts, the reverse of
// AddJointGusset2. The Bt group gives cover and edge sizes as A, B and T, then two weights, then
// two strengths, body before edge each time. pPos is a bare pointer without a length.
int CKelStbManager::AddJointGussetCT(const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                                     double dThick, int nIdCoord, int nIdCoordNum, double dWeight,
                                     const wchar_t* szStrength, int nIdBolt, int nIdBoltNum, double dBoltOffset,
                                     const double* pPos, double dBtCoverA, double dBtCoverB, double dBtCoverT,
                                     double dBtEdgeA, double dBtEdgeB, double dBtEdgeT, double dBtWeight,
                                     double dBtEdgeWeight, const wchar_t* szBtStrength,
                                     const wchar_t* szBtEdgeStrength, int nIdPlateSpl, double dGusClear) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointGussetCT(
      szName, szKind, szAttachFace, dThick, nIdCoord, nIdCoordNum, dWeight, szStrength, nIdBolt, nIdBoltNum,
      dBoltOffset, pPos, dBtCoverA, dBtCoverB, dBtCoverT, dBtEdgeA, dBtEdgeB, dBtEdgeT, dBtWeight, dBtEdgeWeight,
      szBtStrength, szBtEdgeStrength, nIdPlateSpl, dGusClear);
}

// The second coordinate pair and dWeight2 follow dPlDist and repeat the pattern of the first set,
// but there is one dThick and one szStrength for both. The bolts come last, after both sets.
int CKelStbManager::AddJointGussetDouble(const wchar_t* szName, const wchar_t* szAttachFace, double dThick,
                                         int nIdCoord, int nIdCoordNum, double dWeight, const wchar_t* szStrength,
                                         double dPlDist, int nIdCoord2, int nIdCoordNum2, double dWeight2,
                                         int nIdBolt, int nIdBoltNum, double dBoltOffset) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointGussetDouble(
      szName, szAttachFace, dThick, nIdCoord, nIdCoordNum, dWeight, szStrength, dPlDist, nIdCoord2, nIdCoordNum2,
      dWeight2, nIdBolt, nIdBoltNum, dBoltOffset);
}

// Takes its values as one record, not as a long argument list, with bColumn beside it because the
// flag is a separate argument of the list's own method. The list hangs directly on the model, so
// this call does not go through the members.
int CKelStbManager::AddJointShapeH(const stStbJointShapeH& record, bool bColumn) {
  CKelStbJointsOrg* joints = m_pRoot->GetModel()->GetJointsOrg();
  // The joint list is the one link in this chain that is tested. When it is null the record is not
  // added and the caller gets -1, so the result must be checked before it is used as a joint
  // number. The model itself is still needed, as the line above has already called it.
  if (!joints) return -1;
  return joints->AddJointShapeH(record, bColumn);
}

// Angles run weld, steel, cut, and the lengths start in the same order but have dWeldSteelLength
// placed before dCutLength. These seven neighbouring doubles are the easiest to misplace, because
// no type check separates an angle from a length.
int CKelStbManager::AddJointBraceSecSteel(const wchar_t* szName, const wchar_t* szAttachFace, double dThick,
                                          double dWeldAngle, double dSteelAngle, double dCutAngle,
                                          double dWeldLength, double dSteelLength, double dWeldSteelLength,
                                          double dCutLength, const wchar_t* szStrength, int nIdBolt, int nIdBoltNum,
                                          double dBoltOffset, int nIdCoord, int nIdCoordNum, double dWeight,
                                          int nIdPlateSpl, double dGusClear) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointBraceSecSteel(
      szName, szAttachFace, dThick, dWeldAngle, dSteelAngle, dCutAngle, dWeldLength, dSteelLength, dWeldSteelLength,
      dCutLength, szStrength, nIdBolt, nIdBoltNum, dBoltOffset, nIdCoord, nIdCoordNum, dWeight, nIdPlateSpl,
      dGusClear);
}

// The plate is described first, with strength, bolts, coordinates and weight, and the Hg group
// follows with three sizes, two lengths and its own strength. Only the plate has a weight
// argument, so none is passed for the Hg group.
int CKelStbManager::AddJointBraceBar(const wchar_t* szName, const wchar_t* szAttachFace, double dThick,
                                     const wchar_t* szStrength, int nIdBolt, int nIdBoltNum, double dBoltOffset,
                                     int nIdCoord, int nIdCoordNum, double dWeight, double dHgThick,
                                     double dHgLength, double dHgWidth, double dHgWeldLength, double dHgGusLength,
                                     const wchar_t* szHgStrength) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointBraceBar(
      szName, szAttachFace, dThick, szStrength, nIdBolt, nIdBoltNum, dBoltOffset, nIdCoord, nIdCoordNum, dWeight,
      dHgThick, dHgLength, dHgWidth, dHgWeldLength, dHgGusLength, szHgStrength);
}

// The arguments match the start of AddJointGussetDouble as far as szStrength. After that this form
// goes straight to the bolts, having no distance and no second coordinate set.
int CKelStbManager::AddJointBraceKame(const wchar_t* szName, const wchar_t* szAttachFace, double dThick,
                                      int nIdCoord, int nIdCoordNum, double dWeight, const wchar_t* szStrength,
                                      int nIdBolt, int nIdBoltNum, double dBoltOffset) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointBraceKame(
      szName, szAttachFace, dThick, nIdCoord, nIdCoordNum, dWeight, szStrength, nIdBolt, nIdBoltNum, dBoltOffset);
}

// End values precede wing values within each group. The Hago and Gus plates have a count for the
// wing only, whereas the bolts have one for both: nIdBoltEnd, nIdBoltNumEnd, nIdBoltWing,
// nIdBoltNumWing. This long run of ints must therefore not be filled by a single repeating
// pattern.
int CKelStbManager::AddJointBraceCrossSection(const wchar_t* szName, const wchar_t* szAttachFace,
                                              const wchar_t* szGoodsName, double dCoverThick, double dCoverWidth,
                                              double dCoverHeight, const wchar_t* szCoverStrength,
                                              int nIdPlateHagoEnd, int nIdPlateHagoWing, int nIdPlateHagoNumWing,
                                              int nIdPlateGusEnd, int nIdPlateGusWing, int nIdPlateGusNumWing,
                                              int nIdPlateSplEnd, int nIdPlateSplWing, int nIdBoltEnd,
                                              int nIdBoltNumEnd, int nIdBoltWing, int nIdBoltNumWing,
                                              const double* pPos, double dHagoWidthEnd, double dHagoWidthWing,
                                              double dGusClear) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointBraceCrossSection(
      szName, szAttachFace, szGoodsName, dCoverThick, dCoverWidth, dCoverHeight, szCoverStrength, nIdPlateHagoEnd,
      nIdPlateHagoWing, nIdPlateHagoNumWing, nIdPlateGusEnd, nIdPlateGusWing, nIdPlateGusNumWing, nIdPlateSplEnd,
      nIdPlateSplWing, nIdBoltEnd, nIdBoltNumEnd, nIdBoltWing, nIdBoltNumWing, pPos, dHagoWidthEnd, dHagoWidthWing,
      dGusClear);
}

// Close to AddJointGussetCT but not interchangeable with it. There is no szKind, the bolts are
// followed by pPos as there, the three Bt edge sizes are absent although dBtEdgeWeight remains,
// and nPltType and nIdPlate come before nIdPlateSpl.
int CKelStbManager::AddJointBracePLT(const wchar_t* szName, const wchar_t* szAttachFace, double dThick,
                                     int nIdCoord, int nIdCoordNum, double dWeight, const wchar_t* szStrength,
                                     int nIdBolt, int nIdBoltNum, double dBoltOffset, const double* pPos,
                                     double dBtCoverA, double dBtCoverB, double dBtCoverT, double dBtWeight,
                                     double dBtEdgeWeight, const wchar_t* szBtStrength,
                                     const wchar_t* szBtEdgeStrength, int nPltType, int nIdPlate, int nIdPlateSpl,
                                     double dGusClear) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointBracePLT(
      szName, szAttachFace, dThick, nIdCoord, nIdCoordNum, dWeight, szStrength, nIdBolt, nIdBoltNum, dBoltOffset,
      pPos, dBtCoverA, dBtCoverB, dBtCoverT, dBtWeight, dBtEdgeWeight, szBtStrength, szBtEdgeStrength, nPltType,
      nIdPlate, nIdPlateSpl, dGusClear);
}

// dThickfln stands next to dThick, but its taper counterpart dTaperThickfln is the very last
// argument, after dTaikoUnitWeight. The taper values are passed on whatever nTaperKind holds.
int CKelStbManager::AddPanelz(int nIdPlatePos, int nIdPlatePosNum, int nKind, double dThick, double dThickfln,
                              double dWidth, double dHeight, double dR, double dLength, const wchar_t* szStrength,
                              int nTaperKind, double dTaperThick, double dTaperWidth, double dTaperHeight,
                              const wchar_t* szTaperStrength, double dTaikoUnitWeight, double dTaperThickfln) {
  return m_pRoot->GetModel()->GetMembers()->GetPanelzs()->AddPanelz(
      nIdPlatePos, nIdPlatePosNum, nKind, dThick, dThickfln, dWidth, dHeight, dR, dLength, szStrength, nTaperKind,
      dTaperThick, dTaperWidth, dTaperHeight, szTaperStrength, dTaikoUnitWeight, dTaperThickfln);
}

// pPos, pVec and pVecY have the same type and carry no lengths, so their order is the only thing
// that tells a position from a direction. nIdPl is not compared with the plate list here.
int CKelStbManager::AddPlatePos(int nIdPl, int nKind, const double* pPos, const double* pVec, const double* pVecY,
                                double dSwingAngle, double dPostAngle) {
  return m_pRoot->GetModel()->GetMembers()->GetPlatePoses()->AddPlatePos(nIdPl, nKind, pPos, pVec, pVecY,
                                                                          dSwingAngle, dPostAngle);
}

// The strength follows the three sizes, then come the cut type and cut length in the same order as
// in AddCoord. nKind separates dCutLen from the coordinate pair.
int CKelStbManager::AddPlate(double dThick, double dWidth, double dHeight, const wchar_t* szStrength, int nCutType,
                             double dCutLen, int nKind, int nIdCoord, int nIdCoordNum) {
  return m_pRoot->GetModel()->GetMembers()->GetPlates()->AddPlate(dThick, dWidth, dHeight, szStrength, nCutType,
                                                                   dCutLen, nKind, nIdCoord, nIdCoordNum);
}
