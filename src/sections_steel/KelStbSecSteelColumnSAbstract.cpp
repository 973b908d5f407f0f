// CKelStbSecSteelColumnSAbstract: one steel part of a steel column figure.
#include "sections_steel/KelStbSecSteelColumnSAbstract.h"

#include "sections_steel/KelStbSecSteelEntryBaseImpl.h"

using Part = CKelStbSecSteelColumnSAbstract;

// field                    1.x name           2.0 name           type              write
const KelStbAttribute<Part> Part::kAttributes[] = {
    {&Part::m_sPos,          L"pos",            L"pos",            ValueKind::Text,  WriteRule::WhenSet},
    {&Part::m_sShape,        L"shape",          L"shape",          ValueKind::Text,  WriteRule::Always},
    {&Part::m_sStrengthMain, L"strength_main",  L"strength_main",  ValueKind::Text,  WriteRule::Always},
    {&Part::m_sStrengthWeb,  L"strength_web",   L"strength_web",   ValueKind::Text,  WriteRule::WhenSet},
};

// Needed by the base template for its log texts; the variants share it, so logs carry this name.
const wchar_t* const Part::kClassName = L"CKelStbSecSteelColumnSAbstract";

Part::CKelStbSecSteelColumnSAbstract(CKelStbManager* pManager) : CKelStbSecSteelEntryBase(pManager) {}

// Uses the same record type as the 1.x column entry but the Part dump kind instead of Entry. The
// kind is a template argument, so it is fixed at compile time, and this line must agree with the
// base the class derives from.
template class CKelStbSecSteelEntryBase<Part, stStbSecSteelColumn, kel::steel::EntryDumpKind::Part>;
