// CKelStbManager: the add and find operations of the connection details, each forwarded to its list in the
// model's members or to the model's 2.0 joint list.
#include "core/KelStbManager.h"

#include "core/KelStbModel.h"
#include "core/KelStbRoot.h"
#include "joints/KelStbBases.h"
#include "joints/KelStbBolts.h"
#include "joints/KelStbCoords.h"
#include "joints/KelStbJoints.h"
#include "members/KelStbMembers.h"

// Passes the calls for connection details on to the lists that keep them. Each call goes from the
// root to the model, to its members and then to one of four lists: bases, bolts, coords or joints.
// Arguments and results pass through unchanged, apart from one weight that is filled in for the
// first gusset form. The ids of bolts and coords that bases and joints take are not looked up
// here, so nothing at this level tells whether they exist. The root, the model and the members
// must be in place before the first call.
int CKelStbManager::AddBase(double dThick, const double* pSize, const double* pCorners, const double* pEccentricity,
                            const wchar_t* szStrength, int nIdBolt, int nIBoltNum, int nTemp) {
  return m_pRoot->GetModel()->GetMembers()->GetBases()->AddBase(dThick, pSize, pCorners, pEccentricity, szStrength,
                                                                 nIdBolt, nIBoltNum, nTemp);
}

// Gives back the list's own answer; the manager adds no test, so what an unknown id yields is
// decided by the list.
CKelStbBase* CKelStbManager::FindBase(int nId) { return m_pRoot->GetModel()->GetMembers()->GetBases()->FindBase(nId); }

// The start, end and tip are bare pointers that carry no length. How many values each must hold is
// agreed between the caller and the bolt list; the same goes for the pointers given to AddBase and
// AddCoord.
int CKelStbManager::AddBolt(int nKind, int nAncKind, double dKei, double dLength, int nCount,
                            const wchar_t* szStrength, const double* pStart, const double* pEnd, const double* pTip,
                            double dWeight) {
  return m_pRoot->GetModel()->GetMembers()->GetBolts()->AddBolt(nKind, nAncKind, dKei, dLength, nCount, szStrength,
                                                                 pStart, pEnd, pTip, dWeight);
}

int CKelStbManager::AddCoord(const double* pPos, int nCutType, double dCutLen) {
  return m_pRoot->GetModel()->GetMembers()->GetCoords()->AddCoord(pPos, nCutType, dCutLen);
}

// Twenty arguments go on in the order they came: the flange plate, the top and bottom flange
// bolts, the web plate, the web bolt, the two strengths and the clearance. Long runs share one
// type, so two swapped neighbours, such as the flange T2 and W1, still compile and would only show
// as wrong data. Change this order together with the list's.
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

// Of the four gusset forms this is the one whose caller cannot give a weight; the other three pass
// on the weights they receive.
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

// Holds two sets of values, the second marked Spl. They are not passed set by set: sizes come
// first, then the bolt, both strengths, both pairs of coord values and last both weights, each
// time with the plain set before the Spl one.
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

// The three cover values A, B, T are followed by the three edge values in the same order, then by
// their weights and strengths, again cover side first. Ints and doubles convert into each other
// silently, so an argument that slips by one place, such as nIdPlateSpl into dGusClear, may go
// unnoticed by the compiler.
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

// Takes two coord sets, each with its own weight; dPlDist stands between the first set and the
// second. The thickness, the strength and the bolt values are given once for the whole joint.
int CKelStbManager::AddJointGussetDouble(const wchar_t* szName, const wchar_t* szAttachFace, double dThick,
                                         int nIdCoord, int nIdCoordNum, double dWeight, const wchar_t* szStrength,
                                         double dPlDist, int nIdCoord2, int nIdCoordNum2, double dWeight2,
                                         int nIdBolt, int nIdBoltNum, double dBoltOffset) {
  return m_pRoot->GetModel()->GetMembers()->GetJoints()->AddJointGussetDouble(
      szName, szAttachFace, dThick, nIdCoord, nIdCoordNum, dWeight, szStrength, dPlDist, nIdCoord2, nIdCoordNum2,
      dWeight2, nIdBolt, nIdBoltNum, dBoltOffset);
}
