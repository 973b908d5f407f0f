// CKelStbJointShapeCrossYWebLong: the long web splice of the Y direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossYWebLong.h"

const wchar_t* const CKelStbJointShapeCrossYWebLong::ElementName = L"StbJointShapeCrossYWebLong";
