// CKelStbParallelAxis: one axis of a 2.0 parallel axis group.
#include "core/KelStbParallelAxis.h"

const wchar_t* const CKelStbParallelAxis::ElementName = L"StbParallelAxis";

const wchar_t* CKelStbParallelAxis::GetElementName() const { return ElementName; }
