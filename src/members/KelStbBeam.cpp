// CKelStbBeam: one beam of the model.
#include "members/KelStbBeam.h"

const wchar_t* const CKelStbBeam::ElementName = L"StbBeam";

CKelStbBeam::CKelStbBeam(CKelStbManager* pManager) : CKelStbGirder(pManager) {}

const wchar_t* CKelStbBeam::GetElementName() const { return ElementName; }
