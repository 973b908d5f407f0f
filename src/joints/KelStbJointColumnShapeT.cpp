// CKelStbJointColumnShapeT: the T joint shape of a column.
#include "joints/KelStbJointColumnShapeT.h"

// field                                   1.x name       2.0 name       type              write
const KelStbAttribute<CKelStbJointColumnShapeT> CKelStbJointColumnShapeT::kAttributes[3] = {
    {&CKelStbJointColumnShapeT::m_id,          L"id",         L"id",         ValueKind::Int,   WriteRule::Always},
    {&CKelStbJointColumnShapeT::m_sJointName,  L"joint_name", L"joint_name", ValueKind::Text,  WriteRule::Always},
    {&CKelStbJointColumnShapeT::m_sJointMark,  L"joint_mark", L"joint_mark", ValueKind::Text,  WriteRule::Always},
};

const wchar_t* const CKelStbJointColumnShapeT::ElementName = L"StbJointColumnShapeT";
