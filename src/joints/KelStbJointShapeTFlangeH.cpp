// CKelStbJointShapeTFlangeH: the flange splice of the H member of a T joint shape.
#include "joints/KelStbJointShapeTFlangeH.h"

const wchar_t* const CKelStbJointShapeTFlangeH::ElementName = L"StbJointShapeTFlangeH";
