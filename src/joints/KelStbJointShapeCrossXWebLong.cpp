// CKelStbJointShapeCrossXWebLong: the long web splice of the X direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossXWebLong.h"

const wchar_t* const CKelStbJointShapeCrossXWebLong::ElementName = L"StbJointShapeCrossXWebLong";
