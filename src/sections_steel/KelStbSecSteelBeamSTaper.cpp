// CKelStbSecSteelBeamSTaper: a part of a tapered beam.
#include "sections_steel/KelStbSecSteelBeamSTaper.h"

const wchar_t* const CKelStbSecSteelBeamSTaper::ElementName = L"StbSecSteelBeam_S_Taper";
