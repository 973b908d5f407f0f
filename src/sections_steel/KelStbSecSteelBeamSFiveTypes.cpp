// CKelStbSecSteelBeamSFiveTypes: one of up to five parts of a beam.
#include "sections_steel/KelStbSecSteelBeamSFiveTypes.h"

const wchar_t* const CKelStbSecSteelBeamSFiveTypes::ElementName = L"StbSecSteelBeam_S_FiveTypes";
