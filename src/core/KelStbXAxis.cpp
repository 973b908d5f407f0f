// CKelStbXAxis: an X axis of the 1.x grid.
#include "core/KelStbXAxis.h"

const wchar_t* const CKelStbXAxis::ElementName = L"StbX_Axis";

const wchar_t* CKelStbXAxis::GetElementName() const { return ElementName; }
