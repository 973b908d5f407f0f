// CKelStbJointShapeTFlangeT: the flange splice of the T member of a T joint shape.
#include "joints/KelStbJointShapeTFlangeT.h"

const wchar_t* const CKelStbJointShapeTFlangeT::ElementName = L"StbJointShapeTFlangeT";
