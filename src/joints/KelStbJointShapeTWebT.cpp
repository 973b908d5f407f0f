// CKelStbJointShapeTWebT: the web splice of the T member of a T joint shape.
#include "joints/KelStbJointShapeTWebT.h"

const wchar_t* const CKelStbJointShapeTWebT::ElementName = L"StbJointShapeTWebT";
