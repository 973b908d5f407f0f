// CKelStbSecRollL: an angle shape StbSecRoll-L.
#include "sections_steel/KelStbSecRollL.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// The side is read in every version but written only in 1.x documents.
// field                        1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollL> CKelStbSecRollL::kAttributes[] = {
    {&CKelStbSecRollL::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollL::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollL::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollL::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollL::m_dT1,   L"t1",    L"t1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollL::m_dT2,   L"t2",    L"t2",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollL::m_dR1,   L"r1",    L"r1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollL::m_dR2,   L"r2",    L"r2",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollL::m_nSide, L"side",  L"side",  ValueKind::Bool,   WriteRule::WhenSetIn1x},
};

const wchar_t* const CKelStbSecRollL::ElementName = L"StbSecRoll-L";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollL";
// Same order as kDimFields, with both thicknesses before both radii. The side is an int and so
// cannot be listed with these double fields.
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t1", L"t2", L"r1", L"r2"};
}  // namespace

double CKelStbSecRollL::*const CKelStbSecRollL::kDimFields[] = {&CKelStbSecRollL::m_dA, &CKelStbSecRollL::m_dB,
    &CKelStbSecRollL::m_dT1, &CKelStbSecRollL::m_dT2, &CKelStbSecRollL::m_dR1, &CKelStbSecRollL::m_dR2};

// The texts 75, 75, 6, 6, 8.5 and 4 give -75x75x6x6x8.5x4. Equal legs or thicknesses are still
// written out twice, since each %s belongs to one field. The side goes in as the last entry, apart
// from the pattern.
const kel::steel::ShapeTraits<CKelStbSecRollL> CKelStbSecRollL::kTraits = {
    kClassName, L"", L"-%sx%sx%sx%sx%sx%s", &CKelStbSecRollL::m_sName, &CKelStbSecRollL::m_sType, kDimFields,
    kDimNames, &CKelStbSecRollL::m_nSide};

CKelStbSecRollL::CKelStbSecRollL(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

// Six doubles in a row follow the order of kDimFields; a swapped pair compiles and is stored as
// given.
bool CKelStbSecRollL::Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                          double r1, double r2, int nSide) {
  // Its lifetime must enclose all the assignments, so it is the first statement and a named local:
  // an unnamed temporary would be destroyed at once.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_sType = szType ? szType : L"";
  m_dA = A;
  m_dB = B;
  m_dT1 = t1;
  m_dT2 = t2;
  m_dR1 = r1;
  m_dR2 = r2;
  // INT_MIN means not given and leaves the field alone. After a call with 1, a second call with
  // INT_MIN replaces the name, type and dimensions but keeps the side of the first.
  SetIfGiven(m_nSide, nSide);
  return true;
}

// The header only declares the shape on top of the base; this line generates the base's members
// for it.
template class CKelStbSecShape<CKelStbSecRollL, SEC_ROLL_L>;
