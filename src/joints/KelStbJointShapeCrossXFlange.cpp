// CKelStbJointShapeCrossXFlange: the flange splice of the X direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossXFlange.h"

const wchar_t* const CKelStbJointShapeCrossXFlange::ElementName = L"StbJointShapeCrossXFlange";
