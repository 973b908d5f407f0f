// CKelStbJointColumnShapeT: the T joint shape StbJointColumnShapeT of a column: a named splice design with
// its common part and the flange and web splices of the H and the T member.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "joints/KelStbJointShapeT.h"
#include "joints/KelStbJointShapeTFlangeH.h"
#include "joints/KelStbJointShapeTFlangeT.h"
#include "joints/KelStbJointShapeTWebHLong.h"
#include "joints/KelStbJointShapeTWebHShort.h"
#include "joints/KelStbJointShapeTWebT.h"
#include "joints/KelStbJointShapeSlots.h"

// The part slots are the base's arguments after the class, in slot order; Load, Save and Dump are those
// of kel::joints::JointShape.
class CKelStbJointColumnShapeT
    : public kel::joints::JointShape<CKelStbJointColumnShapeT,
                                     CKelStbJointShapeT,
                                     CKelStbJointShapeTFlangeH,
                                     CKelStbJointShapeTWebHLong,
                                     CKelStbJointShapeTWebHShort,
                                     CKelStbJointShapeTFlangeT,
                                     CKelStbJointShapeTWebT> {
public:
  using JointShape::JointShape;

  // The part of the slot, created when absent and bCreate is set; null otherwise. Owned by the joint shape.
  CKelStbJointShapeT* GetShapeT(bool bCreate) { return Part<CKelStbJointShapeT>(bCreate); }
  CKelStbJointShapeTFlangeH* GetShapeTFlangeH(bool bCreate) { return Part<CKelStbJointShapeTFlangeH>(bCreate); }
  CKelStbJointShapeTWebHLong* GetShapeTWebHLong(bool bCreate) { return Part<CKelStbJointShapeTWebHLong>(bCreate); }
  CKelStbJointShapeTWebHShort* GetShapeTWebHShort(bool bCreate) { return Part<CKelStbJointShapeTWebHShort>(bCreate); }
  CKelStbJointShapeTFlangeT* GetShapeTFlangeT(bool bCreate) { return Part<CKelStbJointShapeTFlangeT>(bCreate); }
  CKelStbJointShapeTWebT* GetShapeTWebT(bool bCreate) { return Part<CKelStbJointShapeTWebT>(bCreate); }

  static const wchar_t* const ElementName;
  static constexpr const wchar_t* kClassName = L"CKelStbJointColumnShapeT";
  // "id" always (an unset id gives -2147483648), "joint_name" and "joint_mark" always (also empty).
  static const KelStbAttribute<CKelStbJointColumnShapeT> kAttributes[3];
};
