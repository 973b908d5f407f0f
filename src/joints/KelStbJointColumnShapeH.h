// CKelStbJointColumnShapeH: the H joint shape StbJointColumnShapeH of a column: a named splice design with its
// common part, flange splice and web splice.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "joints/KelStbJointShapeSlots.h"

// Load, Save, Set, the part accessors and Dump are those of kel::joints::JointShapeH.
class CKelStbJointColumnShapeH : public kel::joints::JointShapeH<CKelStbJointColumnShapeH> {
public:
  using JointShapeH::JointShapeH;

  static const wchar_t* const ElementName;
  static constexpr const wchar_t* kClassName = L"CKelStbJointColumnShapeH";
  // "id" always (an unset id gives -2147483648), "joint_name" and "joint_mark" always (also empty).
  static const KelStbAttribute<CKelStbJointColumnShapeH> kAttributes[3];
};
