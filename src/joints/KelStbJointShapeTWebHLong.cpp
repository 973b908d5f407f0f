// CKelStbJointShapeTWebHLong: the long web splice of the H member of a T joint shape.
#include "joints/KelStbJointShapeTWebHLong.h"

const wchar_t* const CKelStbJointShapeTWebHLong::ElementName = L"StbJointShapeTWebHLong";
