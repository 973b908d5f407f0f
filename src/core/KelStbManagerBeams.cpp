// CKelStbManager: the add operations of girders, beams and braces, forwarded to the members' lists.
#include "core/KelStbManager.h"

#include "core/KelStbModel.h"
#include "core/KelStbRoot.h"
#include "members/KelStbBeams.h"
#include "members/KelStbBraces.h"
#include "members/KelStbGirders.h"
#include "members/KelStbMembers.h"

// Passes each new girder, beam or brace to the member list that keeps its kind, reached by walking
// from the root through the model and its members. The manager stores nothing, checks no ids or
// strings and converts no values, so the int the list's own add method returns goes back to the
// caller as it came. The walk tests no pointer on the way, so the root, model, members and target
// list must exist before the first add. Girders and beams take the same argument sequence, while
// braces take a shorter one in a different order.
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
  // Arguments are matched by position alone, and long runs share a type, so two swapped doubles or
  // strings would still compile and end up in the wrong property. Note that the extra thicknesses
  // run top, bottom, right, left, with right before left.
  return m_pRoot->GetModel()->GetMembers()->GetGirders()->AddGirder(
      szName, nIdNodeStart, nIdNodeEnd, dRotate, nIdSection, szKindStructure, bIsFoundation, dOffset, dLevel,
      dOffsetStartX, dOffsetStartY, dOffsetStartZ, dOffsetEndX, dOffsetEndY, dOffsetEndZ, dThicknessExTop,
      dThicknessExBottom, dThicknessExRight, dThicknessExLeft, szConditionStart, szConditionEnd, dHaunchStart,
      dHaunchEnd, dJointStart, dJointEnd, szKindHaunchStart, szKindHaunchEnd, szTypeHaunchH, szTypeHaunchV,
      szKindJointStart, szKindJointEnd, szSectionIOStart, szSectionIOEnd, nJointIdStart, nJointIdEnd, nUserKey);
}

// The 36 parameters have the same types and order as those of AddGirder, so calling the wrong one
// of the two compiles and only changes which list receives the member. A parameter added to one
// needs a deliberate decision about the other.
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
  // GetBeams() is what separates this path from the girder one; the argument order must stay in
  // step with the list's AddBeam.
  return m_pRoot->GetModel()->GetMembers()->GetBeams()->AddBeam(
      szName, nIdNodeStart, nIdNodeEnd, dRotate, nIdSection, szKindStructure, bIsFoundation, dOffset, dLevel,
      dOffsetStartX, dOffsetStartY, dOffsetStartZ, dOffsetEndX, dOffsetEndY, dOffsetEndZ, dThicknessExTop,
      dThicknessExBottom, dThicknessExRight, dThicknessExLeft, szConditionStart, szConditionEnd, dHaunchStart,
      dHaunchEnd, dJointStart, dJointEnd, szKindHaunchStart, szKindHaunchEnd, szTypeHaunchH, szTypeHaunchV,
      szKindJointStart, szKindJointEnd, szSectionIOStart, szSectionIOEnd, nJointIdStart, nJointIdEnd, nUserKey);
}

// The order differs from the other two after szKindStructure: the end conditions come seventh and
// eighth, and the six offsets come last, at positions 14 to 19, where a girder has its first at
// position 10. An argument list written for a girder therefore can't be shortened from the end to
// suit a brace. There is no user key, foundation flag, level, haunch or joint id to pass.
int CKelStbManager::AddBrace(const wchar_t* szName, int nIdNodeStart, int nIdNodeEnd, double hdRotate,
                             int nIdSection, const wchar_t* szKindStructure, const wchar_t* szConditionStart,
                             const wchar_t* szConditionEnd, const wchar_t* szFutureBrace, double dJointStart,
                             double dJointEnd, const wchar_t* szKindJointStart, const wchar_t* szKindJointEnd,
                             double dOffsetStartX, double dOffsetStartY, double dOffsetStartZ, double dOffsetEndX,
                             double dOffsetEndY, double dOffsetEndZ) {
  // Joint values and joint kinds go ahead of the offsets here, matching the signature above.
  return m_pRoot->GetModel()->GetMembers()->GetBraces()->AddBrace(
      szName, nIdNodeStart, nIdNodeEnd, hdRotate, nIdSection, szKindStructure, szConditionStart, szConditionEnd,
      szFutureBrace, dJointStart, dJointEnd, szKindJointStart, szKindJointEnd, dOffsetStartX, dOffsetStartY,
      dOffsetStartZ, dOffsetEndX, dOffsetEndY, dOffsetEndZ);
}
