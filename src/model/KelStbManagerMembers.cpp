// CKelStbManager: the add operations of the members, each forwarded to its list in the model's members.
#include "core/KelStbManager.h"

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBeams.h"
#include "members/KelStbBraces.h"
#include "members/KelStbColumns.h"
#include "members/KelStbFootings.h"
#include "members/KelStbFoundationColumns.h"
#include "members/KelStbGirders.h"
#include "members/KelStbMembers.h"
#include "members/KelStbPiles.h"
#include "members/KelStbPosts.h"
#include "members/KelStbStripFootings.h"

// Passes each new member from m_pRoot through the model and its members to the list for that type,
// and returns the int that list gives back. No value is changed, defaulted or checked on the way,
// so node and section numbers reach the list as the caller wrote them. The chain is followed
// without tests and needs the root, its model, the members and the list concerned to exist. The
// work left to this layer is keeping long runs of equally typed arguments in the order of the
// list's method.
int CKelStbManager::AddColumn(const wchar_t* szName, int nIdNodeBottom, int nIdNodeTop, double dRotate,
                              int nIdSection, const wchar_t* szKindStructure, double dOffsetX, double dOffsetY,
                              double dOffsetBottomX, double dOffsetBottomY, double dOffsetBottomZ,
                              double dOffsetTopX, double dOffsetTopY, double dOffsetTopZ,
                              double dThicknessExStartX, double dThicknessExEndX, double dThicknessExStartY,
                              double dThicknessExEndY, const wchar_t* szConditionBottom,
                              const wchar_t* szConditionTop, double dJointTop, double dJointBottom,
                              const wchar_t* szKindJointTop, const wchar_t* szKindJointBottom, int nUserKey) {
  // The order of the two ends changes along this call. Nodes, offsets and conditions go bottom
  // then top, but dJointTop comes before dJointBottom, and the joint kinds follow the joints. With
  // joints of 1000.0 at the top and 800.0 at the bottom, the call has 1000.0 first, although the
  // bottom node came first earlier on.
  return m_pRoot->GetModel()->GetMembers()->GetColumns()->AddColumn(
      szName, nIdNodeBottom, nIdNodeTop, dRotate, nIdSection, szKindStructure, dOffsetX, dOffsetY, dOffsetBottomX,
      dOffsetBottomY, dOffsetBottomZ, dOffsetTopX, dOffsetTopY, dOffsetTopZ, dThicknessExStartX, dThicknessExEndX,
      dThicknessExStartY, dThicknessExEndY, szConditionBottom, szConditionTop, dJointTop, dJointBottom,
      szKindJointTop, szKindJointBottom, nUserKey);
}

// Takes the same arguments in the same order as AddColumn and differs only in the list it reaches,
// so a change to one signature usually needs the same change in the other. The compiler cannot
// show that a post was sent to the column list, or the reverse, because both calls look alike and
// both return an int.
int CKelStbManager::AddPost(const wchar_t* szName, int nIdNodeBottom, int nIdNodeTop, double dRotate,
                            int nIdSection, const wchar_t* szKindStructure, double dOffsetX, double dOffsetY,
                            double dOffsetBottomX, double dOffsetBottomY, double dOffsetBottomZ, double dOffsetTopX,
                            double dOffsetTopY, double dOffsetTopZ, double dThicknessExStartX,
                            double dThicknessExEndX, double dThicknessExStartY, double dThicknessExEndY,
                            const wchar_t* szConditionBottom, const wchar_t* szConditionTop, double dJointTop,
                            double dJointBottom, const wchar_t* szKindJointTop, const wchar_t* szKindJointBottom,
                            int nUserKey) {
  // As for columns, the joint pair runs top then bottom while the conditions just before it run
  // bottom then top. Both pairs must keep their own order, because reversing either one still
  // compiles.
  return m_pRoot->GetModel()->GetMembers()->GetPosts()->AddPost(
      szName, nIdNodeBottom, nIdNodeTop, dRotate, nIdSection, szKindStructure, dOffsetX, dOffsetY, dOffsetBottomX,
      dOffsetBottomY, dOffsetBottomZ, dOffsetTopX, dOffsetTopY, dOffsetTopZ, dThicknessExStartX, dThicknessExEndX,
      dThicknessExStartY, dThicknessExEndY, szConditionBottom, szConditionTop, dJointTop, dJointBottom,
      szKindJointTop, szKindJointBottom, nUserKey);
}

// Ends run start then end throughout, unlike the mixed order of AddColumn. The four added
// thicknesses go top, bottom, right, left. bIsFoundation is a bool between a string and a double:
// an int or a double put there by mistake converts silently, so a shifted argument may go
// unnoticed.
int CKelStbManager::AddGirder(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate,
                              int nIdSection, const wchar_t* szKindStructure, bool bIsFoundation, double dOffset,
                              double dLevel, double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ,
                              double dOffsetEndX, double dOffsetEndY, double dOffsetEndZ, double dThicknessExTop,
                              double dThicknessExBottom, double dThicknessExRight, double dThicknessExLeft,
                              const wchar_t* szConditionStart, const wchar_t* szConditionEnd, double dHaunchStart,
                              double dHaunchEnd, double dJointStart, double dJointEnd,
                              const wchar_t* szKindHaunchStart, const wchar_t* szKindHaunchEnd,
                              const wchar_t* szTypeHaunchH, const wchar_t* szTypeHaunchV,
                              const wchar_t* szKindJointStart, const wchar_t* szKindJointEnd,
                              const wchar_t* szSectionIOStart, const wchar_t* szSectionIOEnd, int nJointIdStart,
                              int nJointIdEnd, int nUserKey) {
  // dOffset and dLevel apply to the whole member and come before the six offsets of its ends. They
  // are handed on side by side and are not added together here, so any combining of the two is
  // left to whoever reads the girder.
  return m_pRoot->GetModel()->GetMembers()->GetGirders()->AddGirder(
      szName, nIdNodeStart, nIdNodeEnd, dRotate, nIdSection, szKindStructure, bIsFoundation, dOffset, dLevel,
      dOffsetStartX, dOffsetStartY, dOffsetStartZ, dOffsetEndX, dOffsetEndY, dOffsetEndZ, dThicknessExTop,
      dThicknessExBottom, dThicknessExRight, dThicknessExLeft, szConditionStart, szConditionEnd, dHaunchStart,
      dHaunchEnd, dJointStart, dJointEnd, szKindHaunchStart, szKindHaunchEnd, szTypeHaunchH, szTypeHaunchV,
      szKindJointStart, szKindJointEnd, szSectionIOStart, szSectionIOEnd, nJointIdStart, nJointIdEnd, nUserKey);
}

// Repeats the argument list of AddGirder exactly, including bIsFoundation, and differs in the list
// that receives the values. Choosing between the two methods is thus the caller's whole statement
// of whether the member is a girder or a beam, as no argument records it.
int CKelStbManager::AddBeam(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double dRotate,
                            int nIdSection, const wchar_t* szKindStructure, bool bIsFoundation, double dOffset,
                            double dLevel, double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ,
                            double dOffsetEndX, double dOffsetEndY, double dOffsetEndZ, double dThicknessExTop,
                            double dThicknessExBottom, double dThicknessExRight, double dThicknessExLeft,
                            const wchar_t* szConditionStart, const wchar_t* szConditionEnd, double dHaunchStart,
                            double dHaunchEnd, double dJointStart, double dJointEnd,
                            const wchar_t* szKindHaunchStart, const wchar_t* szKindHaunchEnd,
                            const wchar_t* szTypeHaunchH, const wchar_t* szTypeHaunchV,
                            const wchar_t* szKindJointStart, const wchar_t* szKindJointEnd,
                            const wchar_t* szSectionIOStart, const wchar_t* szSectionIOEnd, int nJointIdStart,
                            int nJointIdEnd, int nUserKey) {
  // The haunch and joint values go as four doubles, then four haunch strings, then the joint
  // kinds. The two type strings, H and V, are not a start and end pair like their neighbours, so
  // they break the pattern in the middle of the run.
  return m_pRoot->GetModel()->GetMembers()->GetBeams()->AddBeam(
      szName, nIdNodeStart, nIdNodeEnd, dRotate, nIdSection, szKindStructure, bIsFoundation, dOffset, dLevel,
      dOffsetStartX, dOffsetStartY, dOffsetStartZ, dOffsetEndX, dOffsetEndY, dOffsetEndZ, dThicknessExTop,
      dThicknessExBottom, dThicknessExRight, dThicknessExLeft, szConditionStart, szConditionEnd, dHaunchStart,
      dHaunchEnd, dJointStart, dJointEnd, szKindHaunchStart, szKindHaunchEnd, szTypeHaunchH, szTypeHaunchV,
      szKindJointStart, szKindJointEnd, szSectionIOStart, szSectionIOEnd, nJointIdStart, nJointIdEnd, nUserKey);
}

// Shorter than AddBeam and ordered differently: the conditions come straight after the structure
// kind, szFutureBrace follows them, and the six end offsets close the list. There are no added
// thicknesses, no single offset or level and no user key. A call adapted from AddBeam must be
// rearranged, not just cut short.
int CKelStbManager::AddBrace(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double hdRotate,
                             int nIdSection, const wchar_t* szKindStructure, const wchar_t* szConditionStart,
                             const wchar_t* szConditionEnd, const wchar_t* szFutureBrace, double dJointStart,
                             double dJointEnd, const wchar_t* szKindJointStart, const wchar_t* szKindJointEnd,
                             double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ, double dOffsetEndX,
                             double dOffsetEndY, double dOffsetEndZ) {
  return m_pRoot->GetModel()->GetMembers()->GetBraces()->AddBrace(
      szName, nIdNodeStart, nIdNodeEnd, hdRotate, nIdSection, szKindStructure, szConditionStart, szConditionEnd,
      szFutureBrace, dJointStart, dJointEnd, szKindJointStart, szKindJointEnd, dOffsetStartX, dOffsetStartY,
      dOffsetStartZ, dOffsetEndX, dOffsetEndY, dOffsetEndZ);
}

// A footing hangs on one node, so there is a single node number and no start or end. The side
// thicknesses are grouped by axis, start X, end X, start Y, end Y, then top and bottom. No
// structure kind is passed, in contrast to the other members in these methods.
int CKelStbManager::AddFooting(const wchar_t* szName, int nIdNode, double dRotate, int nIdSection, double dOffsetX,
                               double dOffsetY, double dLevelBottom, double dThicknessStartX, double dThicknessEndX,
                               double dThicknessStartY, double dThicknessEndY, double dThicknessTop,
                               double dThicknessBottom) {
  return m_pRoot->GetModel()->GetMembers()->GetFootings()->AddFooting(
      szName, nIdNode, dRotate, nIdSection, dOffsetX, dOffsetY, dLevelBottom, dThicknessStartX, dThicknessEndX,
      dThicknessStartY, dThicknessEndY, dThicknessTop, dThicknessBottom);
}

// Runs between two nodes like a girder but takes dLevel before dOffset, the opposite of AddGirder
// and AddBeam. For a level of -500.0 and an offset of 100.0 the call reads -500.0, 100.0 here and
// 100.0, -500.0 there. There is no rotation argument either.
int CKelStbManager::AddStripFooting(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, int nIdSection,
                                    const wchar_t* szKindStructure, double dLevel, double dOffset,
                                    double dLengthExStart, double dLengthExEnd) {
  return m_pRoot->GetModel()->GetMembers()->GetStripFootings()->AddStripFooting(
      szName, nIdNodeStart, nIdNodeEnd, nIdSection, szKindStructure, dLevel, dOffset, dLengthExStart, dLengthExEnd);
}

// One node fixes the pile, and there is no rotation. The total length and the head and foot
// lengths are passed separately, and nothing here compares them, so a caller that needs the parts
// to fit within dLengthAll must see to it beforehand.
int CKelStbManager::AddPile(const wchar_t* szName, int nIdNode, int nIdSection, const wchar_t* szKindStructure,
                            double dOffsetX, double dOffsetY, double dLevelTop, double dLengthAll,
                            double dLengthHead, double dLengthFoot) {
  return m_pRoot->GetModel()->GetMembers()->GetPiles()->AddPile(szName, nIdNode, nIdSection, szKindStructure,
                                                                 dOffsetX, dOffsetY, dLevelTop, dLengthAll,
                                                                 dLengthHead, dLengthFoot);
}

// Takes two section numbers for one member, FD and WR, and puts the structure kind before them,
// whereas the other methods give the section first. The lengths are split as well: dLengthFD comes
// before the FD offsets and thicknesses, and dLengthWR comes last.
int CKelStbManager::AddFoundationColumn(const wchar_t* szName, int nIdNode, const wchar_t* szKindStructure,
                                        int nIdSectionFD, int nIdSectionWR, double dRotate, double dOffsetZ,
                                        double dLengthFD, double dOffsetFDX, double dOffsetFDY,
                                        double dThicknessFDStartX, double dThicknessFDEndX,
                                        double dThicknessFDStartY, double dThicknessFDEndY, double dLengthWR) {
  return m_pRoot->GetModel()->GetMembers()->GetFoundationColumns()->AddFoundationColumn(
      szName, nIdNode, szKindStructure, nIdSectionFD, nIdSectionWR, dRotate, dOffsetZ, dLengthFD, dOffsetFDX,
      dOffsetFDY, dThicknessFDStartX, dThicknessFDEndX, dThicknessFDStartY, dThicknessFDEndY, dLengthWR);
}
