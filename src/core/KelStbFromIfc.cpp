// CKelStbFromIfc, the element "StbFromIfc".
#include "core/KelStbFromIfc.h"

const wchar_t* const CKelStbFromIfc::ElementName = L"StbFromIfc";

const wchar_t* CKelStbFromIfc::GetElementName() const { return ElementName; }
