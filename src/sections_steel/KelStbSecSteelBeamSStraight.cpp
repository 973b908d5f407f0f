// CKelStbSecSteelBeamSStraight: the beam's one shape over its whole length.
#include "sections_steel/KelStbSecSteelBeamSStraight.h"

const wchar_t* const CKelStbSecSteelBeamSStraight::ElementName = L"StbSecSteelBeam_S_Straight";
