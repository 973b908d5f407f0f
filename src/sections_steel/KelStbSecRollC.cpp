// CKelStbSecRollC: a channel shape StbSecRoll-C.
#include "sections_steel/KelStbSecRollC.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// The side is read in every version but written only in 1.x documents.
// field                        1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollC> CKelStbSecRollC::kAttributes[] = {
    {&CKelStbSecRollC::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollC::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollC::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollC::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollC::m_dT1,   L"t1",    L"t1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollC::m_dT2,   L"t2",    L"t2",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollC::m_dR1,   L"r1",    L"r1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollC::m_dR2,   L"r2",    L"r2",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollC::m_nSide, L"side",  L"side",  ValueKind::Bool,   WriteRule::WhenSetIn1x},
};

const wchar_t* const CKelStbSecRollC::ElementName = L"StbSecRoll-C";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollC";
// These run parallel to the six entries of kDimFields. The side is left out because that array can
// only point to double members; kTraits takes it separately.
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t1", L"t2", L"r1", L"r2"};
}  // namespace

double CKelStbSecRollC::*const CKelStbSecRollC::kDimFields[] = {&CKelStbSecRollC::m_dA, &CKelStbSecRollC::m_dB,
    &CKelStbSecRollC::m_dT1, &CKelStbSecRollC::m_dT2, &CKelStbSecRollC::m_dR1, &CKelStbSecRollC::m_dR2};

// Six %s for six dimensions: the texts 200, 80, 7.5, 11, 12 and 6 give -200x80x7.5x11x12x6. The
// side has no place in the pattern, so two channels that differ only in side give the same
// dimension text.
const kel::steel::ShapeTraits<CKelStbSecRollC> CKelStbSecRollC::kTraits = {
    kClassName, L"", L"-%sx%sx%sx%sx%sx%s", &CKelStbSecRollC::m_sName, &CKelStbSecRollC::m_sType, kDimFields,
    kDimNames, &CKelStbSecRollC::m_nSide};

CKelStbSecRollC::CKelStbSecRollC(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

// Stores the name as passed and does not derive it from the dimensions. No value is checked, so
// zero or negative sizes are kept and the result is still true.
bool CKelStbSecRollC::Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                          double r1, double r2, int nSide) {
  // Constructed first so that it is alive through every assignment below, up to the return.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_sType = szType ? szType : L"";
  m_dA = A;
  m_dB = B;
  m_dT1 = t1;
  m_dT2 = t2;
  m_dR1 = r1;
  m_dR2 = r2;
  // Unlike the dimensions, the side is not assigned directly. A call that does not give one leaves
  // the field as it was, so a reused object can keep the side of an earlier call.
  SetIfGiven(m_nSide, nSide);
  return true;
}

// Comes after the tables and generates the base's members for the channel from the bodies in
// KelStbSecShapeImpl.h.
template class CKelStbSecShape<CKelStbSecRollC, SEC_ROLL_C>;
