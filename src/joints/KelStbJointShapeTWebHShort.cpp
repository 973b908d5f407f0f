// CKelStbJointShapeTWebHShort: the short web splice of the H member of a T joint shape.
#include "joints/KelStbJointShapeTWebHShort.h"

const wchar_t* const CKelStbJointShapeTWebHShort::ElementName = L"StbJointShapeTWebHShort";
