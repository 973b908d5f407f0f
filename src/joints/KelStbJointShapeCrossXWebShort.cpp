// CKelStbJointShapeCrossXWebShort: the short web splice of the X direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossXWebShort.h"

const wchar_t* const CKelStbJointShapeCrossXWebShort::ElementName = L"StbJointShapeCrossXWebShort";
