// CKelStbYAxis: a Y axis of the 1.x grid.
#include "core/KelStbYAxis.h"

const wchar_t* const CKelStbYAxis::ElementName = L"StbY_Axis";

const wchar_t* CKelStbYAxis::GetElementName() const { return ElementName; }
