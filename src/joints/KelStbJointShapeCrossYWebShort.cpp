// CKelStbJointShapeCrossYWebShort: the short web splice of the Y direction of a cross joint shape.
#include "joints/KelStbJointShapeCrossYWebShort.h"

const wchar_t* const CKelStbJointShapeCrossYWebShort::ElementName = L"StbJointShapeCrossYWebShort";
