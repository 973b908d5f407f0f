// CKelStbJointColumnShapeH: the H joint shape of a column.
#include "joints/KelStbJointColumnShapeH.h"

// field                              1.x name       2.0 name       type              write
const KelStbAttribute<CKelStbJointColumnShapeH> CKelStbJointColumnShapeH::kAttributes[3] = {
    {&CKelStbJointColumnShapeH::m_id,          L"id",         L"id",         ValueKind::Int,   WriteRule::Always},
    {&CKelStbJointColumnShapeH::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,  WriteRule::Always},
    {&CKelStbJointColumnShapeH::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,  WriteRule::Always},
};

const wchar_t* const CKelStbJointColumnShapeH::ElementName = L"StbJointColumnShapeH";
