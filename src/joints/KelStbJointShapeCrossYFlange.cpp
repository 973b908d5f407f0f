// CKelStbJointShapeCrossYFlange: the flange splice of the Y direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossYFlange.h"

const wchar_t* const CKelStbJointShapeCrossYFlange::ElementName = L"StbJointShapeCrossYFlange";
