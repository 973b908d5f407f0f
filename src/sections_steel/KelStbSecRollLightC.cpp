// CKelStbSecRollLightC: a light channel shape KelStbSecRoll-LightC.
#include "sections_steel/KelStbSecRollLightC.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// The side of the light channel, an element of the program's own, is written in every version.
// field                             1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollLightC> CKelStbSecRollLightC::kAttributes[] = {
    {&CKelStbSecRollLightC::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollLightC::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollLightC::m_dH,    L"H",     L"H",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLightC::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLightC::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLightC::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLightC::m_dR,    L"r",     L"r",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollLightC::m_nSide, L"side",  L"side",  ValueKind::Bool,   WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecRollLightC::ElementName = L"KelStbSecRoll-LightC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollLightC";
// H comes first, ahead of A and B, as in kDimFields and in the parameters of Set. Keep all three
// in step, along with the %s entries of the pattern.
constexpr const wchar_t* const kDimNames[] = {L"H", L"A", L"B", L"t", L"r"};
}  // namespace

double CKelStbSecRollLightC::*const CKelStbSecRollLightC::kDimFields[] = {&CKelStbSecRollLightC::m_dH,
    &CKelStbSecRollLightC::m_dA, &CKelStbSecRollLightC::m_dB, &CKelStbSecRollLightC::m_dT,
    &CKelStbSecRollLightC::m_dR};

// Five dimensions fill the five %s: the texts 100, 50, 50, 3.2 and 6 give -100x50x50x3.2x6. The
// text Light stands apart from the pattern, which itself starts at the hyphen. The side is passed
// as a separate int field and does not show in the dimension text.
const kel::steel::ShapeTraits<CKelStbSecRollLightC> CKelStbSecRollLightC::kTraits = {
    kClassName, L"Light", L"-%sx%sx%sx%sx%s", &CKelStbSecRollLightC::m_sName, &CKelStbSecRollLightC::m_sType,
    kDimFields, kDimNames, &CKelStbSecRollLightC::m_nSide};

// The fields start from the header's initializers: DBL_MIN for each dimension and INT_MIN for the
// side, with an empty type.
CKelStbSecRollLightC::CKelStbSecRollLightC(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

bool CKelStbSecRollLightC::Set(const wchar_t* szName, const wchar_t* szType, double H, double A, double B, double t,
                               double r, int nSide) {
  // Keep this before the name is assigned; the edit ends when the object goes out of scope at the
  // return.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_sType = szType ? szType : L"";
  // The dimensions are stored even when they equal DBL_MIN, the initial value. Only the side below
  // has a value that means leave unchanged.
  m_dH = H;
  m_dA = A;
  m_dB = B;
  m_dT = t;
  m_dR = r;
  // With INT_MIN the present side stays, which on a new object is INT_MIN itself, and the WhenSet
  // rule then applies to an unset field.
  SetIfGiven(m_nSide, nSide);
  return true;
}

// Generates the base's members for the light channel in this translation unit.
template class CKelStbSecShape<CKelStbSecRollLightC, SEC_ROLL_LIGHT_C>;
