// CKelStbSecSteelBeamSJoint: a part of a beam jointed along its length.
#include "sections_steel/KelStbSecSteelBeamSJoint.h"

const wchar_t* const CKelStbSecSteelBeamSJoint::ElementName = L"StbSecSteelBeam_S_Joint";
