// CKelStbJointColumnShapeCross: the cross joint shape StbJointColumnShapeCross of a column: a named splice
// design with its common part and the flange and web splices of the X and the Y direction.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "joints/KelStbJointShapeCross.h"
#include "joints/KelStbJointShapeCrossXFlange.h"
#include "joints/KelStbJointShapeCrossXWebLong.h"
#include "joints/KelStbJointShapeCrossXWebShort.h"
#include "joints/KelStbJointShapeCrossYFlange.h"
#include "joints/KelStbJointShapeCrossYWebLong.h"
#include "joints/KelStbJointShapeCrossYWebShort.h"
#include "joints/KelStbJointShapeSlots.h"

// The part slots are the base's arguments after the class, in slot order; Load, Save and Dump are those
// of kel::joints::JointShape.
class CKelStbJointColumnShapeCross
    : public kel::joints::JointShape<CKelStbJointColumnShapeCross,
                                     CKelStbJointShapeCross,
                                     CKelStbJointShapeCrossXFlange,
                                     CKelStbJointShapeCrossXWebLong,
                                     CKelStbJointShapeCrossXWebShort,
                                     CKelStbJointShapeCrossYFlange,
                                     CKelStbJointShapeCrossYWebLong,
                                     CKelStbJointShapeCrossYWebShort> {
public:
  using JointShape::JointShape;

  // The part of the slot, created when absent and bCreate is set; null otherwise. Owned by the joint shape.
  CKelStbJointShapeCross* GetShapeCross(bool bCreate) { return Part<CKelStbJointShapeCross>(bCreate); }
  CKelStbJointShapeCrossXFlange* GetShapeCrossXFlange(bool bCreate) {
    return Part<CKelStbJointShapeCrossXFlange>(bCreate);
  }
  CKelStbJointShapeCrossXWebLong* GetShapeCrossXWebLong(bool bCreate) {
    return Part<CKelStbJointShapeCrossXWebLong>(bCreate);
  }
  CKelStbJointShapeCrossXWebShort* GetShapeCrossXWebShort(bool bCreate) {
    return Part<CKelStbJointShapeCrossXWebShort>(bCreate);
  }
  CKelStbJointShapeCrossYFlange* GetShapeCrossYFlange(bool bCreate) {
    return Part<CKelStbJointShapeCrossYFlange>(bCreate);
  }
  CKelStbJointShapeCrossYWebLong* GetShapeCrossYWebLong(bool bCreate) {
    return Part<CKelStbJointShapeCrossYWebLong>(bCreate);
  }
  CKelStbJointShapeCrossYWebShort* GetShapeCrossYWebShort(bool bCreate) {
    return Part<CKelStbJointShapeCrossYWebShort>(bCreate);
  }

  static const wchar_t* const ElementName;
  static constexpr const wchar_t* kClassName = L"CKelStbJointColumnShapeCross";
  // "id" always (an unset id gives -2147483648), "joint_name" and "joint_mark" always (also empty).
  static const KelStbAttribute<CKelStbJointColumnShapeCross> kAttributes[3];
};
