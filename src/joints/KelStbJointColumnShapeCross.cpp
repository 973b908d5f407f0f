// CKelStbJointColumnShapeCross: the cross joint shape of a column.
#include "joints/KelStbJointColumnShapeCross.h"

// field                                   1.x name       2.0 name       type              write
const KelStbAttribute<CKelStbJointColumnShapeCross> CKelStbJointColumnShapeCross::kAttributes[3] = {
    {&CKelStbJointColumnShapeCross::m_id,          L"id",         L"id",         ValueKind::Int,   WriteRule::Always},
    {&CKelStbJointColumnShapeCross::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,  WriteRule::Always},
    {&CKelStbJointColumnShapeCross::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,  WriteRule::Always},
};

const wchar_t* const CKelStbJointColumnShapeCross::ElementName = L"StbJointColumnShapeCross";
