// The exports of the member and connection views that the table cannot describe: the facade's base plate
// adds, the runs of the connection lists, the bolt's element name and the joint list's dispatch.
#pragma once

#include <cstdint>

#include "managed/KelStbExport.h"

namespace kel::managed {

// The view that a joint gets: the kind views in the order of the managed switch, the joint base, and the two
// answers that give no view.
enum class JointView : std::int32_t {
  Missing = -2,   // no joint: not found, or not a joint of the list
  Mismatch = -1,  // the kind text names a view of another class than the joint's own
  Base = 0,       // a kind text without a view of its own
  Splice = 1,
  Gusset1 = 2,
  Gusset2 = 3,
  GussetCT = 4,
  GussetDouble = 5,
  BraceSecSteel = 6,
  BraceBar = 7,
  BraceKame = 8,
  BraceCrossSection = 9,
  BracePLT = 10,
};

// Visits the run (first id, count) of a list of items with GetId(): the items from the first whose id is
// nIdFirst, in list order, until nCount are taken or the list ends; at least that first one, whatever nCount
// says (0, negative, INT_MIN); none when no item has the id. Returns the run's length.
template <class Items, class Visit>
std::int32_t WalkRun(const Items& items, std::int32_t nIdFirst, std::int32_t nCount, Visit visit) {
  std::int32_t taken = 0;
  bool found = false;
  for (const auto& item : items) {
    if (item->GetId() == nIdFirst) found = true;
    if (!found) continue;
    visit(item);
    if (++taken >= nCount) break;
  }
  return taken;
}

// The run in the list protocol of FillItems: its length is returned; the items are written only when the
// caller's array holds them all.
template <class Items>
std::int32_t FillRun(const Items& items, std::int32_t nIdFirst, std::int32_t nCount, void** pItems,
                     std::int32_t nCapacity) {
  const std::int32_t count = WalkRun(items, nIdFirst, nCount, [](const auto&) {});
  if (!pItems || nCapacity < count) return count;
  std::int32_t i = 0;
  WalkRun(items, nIdFirst, nCount, [&](const auto& item) { pItems[i++] = ToHandle(ItemPointer(item)); });
  return count;
}

}  // namespace kel::managed

extern "C" {

// AddBase with the size only: no corners, no eccentricity, no strength; bolt id, bolt count and temp INT_MIN.
int32_t CKelStbManagerCLI_AddBase(void* pManager, double dThick, double dLengthX, double dLengthY) noexcept;
// AddBase with the four corners in order, the eccentricity, the strength (null: none) and the integers.
int32_t CKelStbManagerCLI_AddBase_2(void* pManager, double dThick, double dLengthX, double dLengthY,
                                    double dCorner1X, double dCorner1Y, double dCorner2X, double dCorner2Y,
                                    double dCorner3X, double dCorner3Y, double dCorner4X, double dCorner4Y,
                                    double dHenshinX, double dHenshinY, const char16_t* szStrength, int32_t nIdBolt,
                                    int32_t nIBoltNum, int32_t nTemp) noexcept;

// The runs of the four lists that joints, plates, panel zones and base plates refer to (FillRun).
int32_t CKelStbBoltsCLI_FindBolts(void* pBolts, int32_t nIdBolt, int32_t nIdBoltNum, void** pItems,
                                  int32_t nCapacity) noexcept;
int32_t CKelStbCoordsCLI_FindCoords(void* pCoords, int32_t nIdCoord, int32_t nIdCoordNum, void** pItems,
                                    int32_t nCapacity) noexcept;
int32_t CKelStbPlatePosesCLI_FindPlatePoses(void* pPlatePoses, int32_t nIdPlatePos, int32_t nIdPlatePosNum,
                                            void** pItems, int32_t nCapacity) noexcept;
int32_t CKelStbPlatesCLI_FindPlates(void* pPlates, int32_t nIdPlate, int32_t nIdPlateNum, void** pItems,
                                    int32_t nCapacity) noexcept;

// The bolt's own element name; null when the bolt gives none.
char16_t* CKelStbBoltCLI_GetElementName(void* pBolt) noexcept;

// The joints of the list in order: the count is returned; when both arrays hold them all, each joint's view
// (a JointView) goes to pViews and the joint, as the native class of that view, to pItems (as the joint base
// for Base and Mismatch).
int32_t CKelStbJointsCLI_GetJoints(void* pJoints, void** pItems, int32_t* pViews, int32_t nCapacity) noexcept;
// The view of the joint pJoint (the joint as the view's class into *pKindJoint): Missing when pJoint is not a
// joint of the list, so that no pointer the list does not hold is ever read.
int32_t CKelStbJointsCLI_GetJoint(void* pJoints, void* pJoint, void** pKindJoint) noexcept;
// The view of the list's first joint with that id (Missing when there is none).
int32_t CKelStbJointsCLI_FindJoint(void* pJoints, int32_t nId, void** pKindJoint) noexcept;
}
