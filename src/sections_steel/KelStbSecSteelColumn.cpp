// CKelStbSecSteelColumn: one 1.x steel entry of a steel column section.
#include "sections_steel/KelStbSecSteelColumn.h"

#include "sections_steel/KelStbSecSteelEntryBaseImpl.h"

using Entry = CKelStbSecSteelColumn;

// field                     1.x name           2.0 name           type              write
const KelStbAttribute<Entry> Entry::kAttributes[] = {
    {&Entry::m_sPos,          L"pos",            L"pos",            ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sShape,        L"shape",          L"shape",          ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sStrengthMain, L"strength_main",  L"strength_main",  ValueKind::Text,  WriteRule::Always},
    {&Entry::m_sStrengthWeb,  L"strength_web",   L"strength_web",   ValueKind::Text,  WriteRule::WhenSet},
};

const wchar_t* const Entry::ElementName = L"StbSecSteelColumn";
// A static member instead of a file-local constant, because the base template has to reach it
// through the class it is given.
const wchar_t* const Entry::kClassName = L"CKelStbSecSteelColumn";

Entry::CKelStbSecSteelColumn(CKelStbManager* pManager) : CKelStbSecSteelEntryBase(pManager) {}

const wchar_t* Entry::GetElementName() const { return ElementName; }

// Generates the base template's members in this file, where the Impl header makes their bodies
// visible. The three arguments must be the same as in the class's base list, or a different,
// unused base would be generated.
template class CKelStbSecSteelEntryBase<Entry, stStbSecSteelColumn, kel::steel::EntryDumpKind::Entry>;
