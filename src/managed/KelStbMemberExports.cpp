// The exports of the member and connection views that the table cannot describe: base plate adds, runs,
// the bolt's element name and the joint views chosen by kind text and class.
#include "managed/KelStbMemberExport.h"

#include <climits>
#include <string>

#include "core/KelStbManager.h"
#include "joints/KelStbBolt.h"
#include "joints/KelStbBolts.h"
#include "joints/KelStbCoords.h"
#include "joints/KelStbJoint.h"
#include "joints/KelStbJointBraceBar.h"
#include "joints/KelStbJointBraceCrossSection.h"
#include "joints/KelStbJointBraceKame.h"
#include "joints/KelStbJointBracePLT.h"
#include "joints/KelStbJointBraceSecSteel.h"
#include "joints/KelStbJointGusset1.h"
#include "joints/KelStbJointGusset2.h"
#include "joints/KelStbJointGussetCT.h"
#include "joints/KelStbJointGussetDouble.h"
#include "joints/KelStbJointSplice.h"
#include "joints/KelStbJoints.h"
#include "joints/KelStbPlatePoses.h"
#include "joints/KelStbPlates.h"

namespace {

using kel::managed::FillRun;
using kel::managed::Guard;
using kel::managed::JointView;
using kel::managed::TextArg;
using kel::managed::ToHandle;

// A cast from void* is only valid back to the exact type the handle was made from, so the host
// must pass a CKelStbManager pointer here, not one to a base or derived class.
CKelStbManager* Manager(void* pManager) { return static_cast<CKelStbManager*>(pManager); }

// One cast function per joint class, so that the table below can hold them as plain function
// pointers of one type.
template <class J>
void* As(CKelStbJoint* joint) {
  // The handle is made from the J pointer, not from the joint base: the receiver casts the void*
  // straight to J, and the two addresses can differ. ViewOf takes a null result as a joint of
  // another class.
  return ToHandle(dynamic_cast<J*>(joint));
}

// The kind texts that select a view, compared exactly, and the class the view reads.
struct KindView {
  const wchar_t* kind;
  JointView view;
  void* (*cast)(CKelStbJoint*);
};
// Twelve texts lead to ten views, since CG_GUS1P and CG_GUS1R share Gusset1 and CG_GUS_CT and
// CG_GUS_BT share GussetCT. In each row the view and the cast must name the same class, because
// the host reads the pointer as the class that the view number tells it.
constexpr KindView kKindViews[] = {
    {L"CG_SPL", JointView::Splice, &As<CKelStbJointSplice>},
    {L"CG_GUS1P", JointView::Gusset1, &As<CKelStbJointGusset1>},
    {L"CG_GUS1R", JointView::Gusset1, &As<CKelStbJointGusset1>},
    {L"CG_GUS2", JointView::Gusset2, &As<CKelStbJointGusset2>},
    {L"BRACE_BAR", JointView::BraceBar, &As<CKelStbJointBraceBar>},
    {L"BRACE_SECSTEEL", JointView::BraceSecSteel, &As<CKelStbJointBraceSecSteel>},
    {L"CG_GUS_DBL", JointView::GussetDouble, &As<CKelStbJointGussetDouble>},
    {L"CG_GUS_CT", JointView::GussetCT, &As<CKelStbJointGussetCT>},
    {L"CG_GUS_BT", JointView::GussetCT, &As<CKelStbJointGussetCT>},
    {L"BRACE_KAME", JointView::BraceKame, &As<CKelStbJointBraceKame>},
    {L"BRACE_CROSS", JointView::BraceCrossSection, &As<CKelStbJointBraceCrossSection>},
    {L"BRACE_PLT", JointView::BracePLT, &As<CKelStbJointBracePLT>},
};

// The view of a joint by its kind text, checked against its class: a kind view reads the fields of its own
// class, so a file that puts one kind's text on another kind's element gets Mismatch, and a text without a
// view of its own the joint base. *pKindJoint: the joint as the view's class (as the joint base otherwise).
JointView ViewOf(CKelStbJoint* joint, void** pKindJoint) {
  *pKindJoint = ToHandle(joint);
  // The handle has already been set from the null joint, so a caller that finds nothing can pass
  // its null straight in.
  if (!joint) return JointView::Missing;
  for (const KindView& row : kKindViews) {
    if (joint->GetKind() != row.kind) continue;
    void* kindJoint = row.cast(joint);
    // The first row with the text decides and no later row is tried. A joint with the text
    // BRACE_BAR that is not a CKelStbJointBraceBar ends here with -1, and *pKindJoint still holds
    // the joint base set at the top.
    if (!kindJoint) return JointView::Mismatch;
    *pKindJoint = kindJoint;
    return row.view;
  }
  return JointView::Base;
}

// The numbers of JointView are what the host receives, so changing an enumerator's value changes
// the interface.
int32_t Answer(JointView view) { return static_cast<int32_t>(view); }

}  // namespace

extern "C" {

int32_t CKelStbManagerCLI_AddBase(void* pManager, double dThick, double dLengthX, double dLengthY) noexcept {
  // The function is noexcept, so an exception that left it would end the process; the work
  // therefore runs inside Guard, with -1 as the fallback result.
  return Guard(
      [&]() -> int32_t {
        const double size[2] = {dLengthX, dLengthY};
        // The three nulls stand, in order, for the corners, the eccentricity and the strength that
        // AddBase_2 fills in.
        return Manager(pManager)->AddBase(dThick, size, nullptr, nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN);
      },
      -1);
}

int32_t CKelStbManagerCLI_AddBase_2(void* pManager, double dThick, double dLengthX, double dLengthY,
                                    double dCorner1X, double dCorner1Y, double dCorner2X, double dCorner2Y,
                                    double dCorner3X, double dCorner3Y, double dCorner4X, double dCorner4Y,
                                    double dHenshinX, double dHenshinY, const char16_t* szStrength, int32_t nIdBolt,
                                    int32_t nIBoltNum, int32_t nTemp) noexcept {
  return Guard(
      [&]() -> int32_t {
        // Held in a local because the pointer from Get() has to stay valid until AddBase returns.
        const TextArg strength(szStrength);
        const double size[2] = {dLengthX, dLengthY};
        // The corners lie flat as x, y pairs: corner 1 is at indexes 0 and 1, corner 3 at 4 and 5.
        const double corners[8] = {dCorner1X, dCorner1Y, dCorner2X, dCorner2Y,
                                   dCorner3X, dCorner3Y, dCorner4X, dCorner4Y};
        const double henshin[2] = {dHenshinX, dHenshinY};
        return Manager(pManager)->AddBase(dThick, size, corners, henshin, strength.Get(), nIdBolt, nIBoltNum, nTemp);
      },
      -1);
}

int32_t CKelStbBoltsCLI_FindBolts(void* pBolts, int32_t nIdBolt, int32_t nIdBoltNum, void** pItems,
                                  int32_t nCapacity) noexcept {
  const auto& items = static_cast<CKelStbBolts*>(pBolts)->GetItems();
  // The run follows list positions, not id values. With ids 4, 9, 7, 12, a start of 9 and a count
  // of 2, it is 9 and 7 and the result is 2; with a capacity of 1 the result is still 2 and
  // nothing is written.
  return FillRun(items, nIdBolt, nIdBoltNum, pItems, nCapacity);
}

int32_t CKelStbCoordsCLI_FindCoords(void* pCoords, int32_t nIdCoord, int32_t nIdCoordNum, void** pItems,
                                    int32_t nCapacity) noexcept {
  const auto& items = static_cast<CKelStbCoords*>(pCoords)->GetItems();
  // The caller must size its array from the returned length, not from nIdCoordNum: a count of 0
  // with a known id still yields one item.
  return FillRun(items, nIdCoord, nIdCoordNum, pItems, nCapacity);
}

int32_t CKelStbPlatePosesCLI_FindPlatePoses(void* pPlatePoses, int32_t nIdPlatePos, int32_t nIdPlatePosNum,
                                            void** pItems, int32_t nCapacity) noexcept {
  const auto& items = static_cast<CKelStbPlatePoses*>(pPlatePoses)->GetItems();
  return FillRun(items, nIdPlatePos, nIdPlatePosNum, pItems, nCapacity);
}

int32_t CKelStbPlatesCLI_FindPlates(void* pPlates, int32_t nIdPlate, int32_t nIdPlateNum, void** pItems,
                                    int32_t nCapacity) noexcept {
  const auto& items = static_cast<CKelStbPlates*>(pPlates)->GetItems();
  // A count past the end is cut short: ids 1, 2, 3 with start 2 and count 10 give a length of 2.
  return FillRun(items, nIdPlate, nIdPlateNum, pItems, nCapacity);
}

char16_t* CKelStbBoltCLI_GetElementName(void* pBolt) noexcept {
  return Guard(
      [&]() -> char16_t* {
        const wchar_t* name = static_cast<CKelStbBolt*>(pBolt)->GetElementName();
        // Null is kept apart from an empty text, so the host can tell a bolt without a name from
        // one whose name is empty.
        return name ? kel::managed::NewText(name) : nullptr;
      },
      nullptr);
}

int32_t CKelStbJointsCLI_GetJoints(void* pJoints, void** pItems, int32_t* pViews, int32_t nCapacity) noexcept {
  const auto& joints = static_cast<CKelStbJoints*>(pJoints)->GetJoints();
  const auto count = static_cast<int32_t>(joints.size());
  // A first call with null arrays or a capacity of 0 gets the count, and a second one with arrays
  // of that size gets the data. Nothing is written in part.
  if (!pItems || !pViews || nCapacity < count) return count;
  int32_t i = 0;
  for (const auto& joint : joints) {
    // ViewOf writes the slot of pItems itself, also for Mismatch and Base, so both arrays are
    // filled at each index up to the count.
    pViews[i] = Answer(ViewOf(joint.get(), &pItems[i]));
    ++i;
  }
  return count;
}

int32_t CKelStbJointsCLI_GetJoint(void* pJoints, void* pJoint, void** pKindJoint) noexcept {
  // The host may hold the joint as the base class or as its own (GetJointSplice, ...).
  for (const auto& joint : static_cast<CKelStbJoints*>(pJoints)->GetJoints()) {
    // Only addresses are compared, and pJoint is never dereferenced. The first test matches the
    // joint base address, the second the start of the complete object, which can differ from it.
    // ViewOf then works on the list's own pointer.
    if (ToHandle(joint.get()) == pJoint || dynamic_cast<void*>(joint.get()) == pJoint)
      return Answer(ViewOf(joint.get(), pKindJoint));
  }
  *pKindJoint = nullptr;
  return Answer(JointView::Missing);
}

int32_t CKelStbJointsCLI_FindJoint(void* pJoints, int32_t nId, void** pKindJoint) noexcept {
  // No check is needed for an id that is not found: ViewOf turns the null into Missing and clears
  // *pKindJoint, which must point to a valid slot.
  return Answer(ViewOf(static_cast<CKelStbJoints*>(pJoints)->FindJoint(nId), pKindJoint));
}

}  // extern "C"
