// CKelStbJointBeamShapeH: the H joint shape StbJointBeamShapeH of a beam: a named splice design with its
// common part, flange splice and web splice.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "joints/KelStbJointShapeSlots.h"

// Load, Save, Set, the part accessors and Dump are those of kel::joints::JointShapeH.
class CKelStbJointBeamShapeH : public kel::joints::JointShapeH<CKelStbJointBeamShapeH> {
public:
  using JointShapeH::JointShapeH;

  static const wchar_t* const ElementName;
  static constexpr const wchar_t* kClassName = L"CKelStbJointBeamShapeH";
  // "id" always (an unset id gives -2147483648), "joint_name" and "joint_mark" each when not empty.
  static const KelStbAttribute<CKelStbJointBeamShapeH> kAttributes[3];
};
