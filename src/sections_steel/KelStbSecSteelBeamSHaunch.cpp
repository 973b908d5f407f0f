// CKelStbSecSteelBeamSHaunch: a part of a haunched beam.
#include "sections_steel/KelStbSecSteelBeamSHaunch.h"

const wchar_t* const CKelStbSecSteelBeamSHaunch::ElementName = L"StbSecSteelBeam_S_Haunch";
