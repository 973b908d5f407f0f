// CKelStbJointBeamShapeH: the H joint shape of a beam.
#include "joints/KelStbJointBeamShapeH.h"

// The beam joint shape writes its name and mark only when they are not empty.
// field                              1.x name       2.0 name       type              write
const KelStbAttribute<CKelStbJointBeamShapeH> CKelStbJointBeamShapeH::kAttributes[3] = {
    {&CKelStbJointBeamShapeH::m_id,          L"id",         L"id",         ValueKind::Int,   WriteRule::Always},
    {&CKelStbJointBeamShapeH::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbJointBeamShapeH::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,  WriteRule::WhenSet},
};

const wchar_t* const CKelStbJointBeamShapeH::ElementName = L"StbJointBeamShapeH";
