// CKelStbSecRollT: a rolled T shape StbSecRoll-T.
#include "sections_steel/KelStbSecRollT.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// field                        1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollT> CKelStbSecRollT::kAttributes[] = {
    {&CKelStbSecRollT::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollT::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollT::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dT1,   L"t1",    L"t1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dT2,   L"t2",    L"t2",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dR,    L"r",     L"r",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollT::ElementName = L"StbSecRoll-T";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollT";
// Position ties each name to its field in kDimFields: the third name, t1, belongs to m_dT1. Insert
// a new dimension at the same place in both.
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t1", L"t2", L"r"};
}  // namespace

double CKelStbSecRollT::*const CKelStbSecRollT::kDimFields[] = {&CKelStbSecRollT::m_dA, &CKelStbSecRollT::m_dB,
    &CKelStbSecRollT::m_dT1, &CKelStbSecRollT::m_dT2, &CKelStbSecRollT::m_dR};

// The pattern takes the dimensions as texts: 200, 200, 8, 12 and 13 give -200x200x8x12x13. It has
// as many %s as kDimFields has entries, and the two counts must stay equal. The last entry is null
// because this shape has no side.
const kel::steel::ShapeTraits<CKelStbSecRollT> CKelStbSecRollT::kTraits = {
    kClassName, L"", L"-%sx%sx%sx%sx%s", &CKelStbSecRollT::m_sName, &CKelStbSecRollT::m_sType, kDimFields,
    kDimNames, nullptr};

CKelStbSecRollT::CKelStbSecRollT(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

// Replaces the name, the type and all five dimensions on every call; there is no argument value
// that leaves one of them as it was.
bool CKelStbSecRollT::Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                          double r) {
  // Stands first so that the old name is still in place when it is constructed; it is destroyed
  // after the radius is stored.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  // The test keeps a null pointer away from the string assignment, which requires a valid text.
  m_sType = szType ? szType : L"";
  m_dA = A;
  m_dB = B;
  m_dT1 = t1;
  m_dT2 = t2;
  m_dR = r;
  return true;
}

// Generates the base's members for the T shape, so the linker finds them for code that sees only
// the header.
template class CKelStbSecShape<CKelStbSecRollT, SEC_ROLL_T>;
