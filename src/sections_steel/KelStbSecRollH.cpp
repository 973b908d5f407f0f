// CKelStbSecRollH: a rolled H shape StbSecRoll-H.
#include "sections_steel/KelStbSecRollH.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// field                        1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollH> CKelStbSecRollH::kAttributes[] = {
    {&CKelStbSecRollH::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollH::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollH::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollH::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollH::m_dT1,   L"t1",    L"t1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollH::m_dT2,   L"t2",    L"t2",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollH::m_dR,    L"r",     L"r",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollH::ElementName = L"StbSecRoll-H";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollH";
// Five names for the five entries of kDimFields, in the same order. A mismatch would still compile
// and would attach a name to the wrong field.
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t1", L"t2", L"r"};
}  // namespace

double CKelStbSecRollH::*const CKelStbSecRollH::kDimFields[] = {&CKelStbSecRollH::m_dA, &CKelStbSecRollH::m_dB,
    &CKelStbSecRollH::m_dT1, &CKelStbSecRollH::m_dT2, &CKelStbSecRollH::m_dR};

// The pattern has one %s per dimension, radius last: the texts 400, 200, 8, 13 and 13 give
// -400x200x8x13x13. A new dimension needs a further %s as well as an entry in both arrays. The
// closing null says there is no side.
const kel::steel::ShapeTraits<CKelStbSecRollH> CKelStbSecRollH::kTraits = {
    kClassName, L"", L"-%sx%sx%sx%sx%s", &CKelStbSecRollH::m_sName, &CKelStbSecRollH::m_sType, kDimFields,
    kDimNames, nullptr};

CKelStbSecRollH::CKelStbSecRollH(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

// Name, type and dimensions are independent inputs: nothing compares them or builds one from
// another, and any numbers are accepted.
bool CKelStbSecRollH::Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                          double r) {
  // Has to precede the change of the name; it is destroyed only when the function returns, after
  // the last dimension is stored.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  // Null becomes empty text, so a call without a type clears the one stored before.
  m_sType = szType ? szType : L"";
  m_dA = A;
  m_dB = B;
  m_dT1 = t1;
  m_dT2 = t2;
  m_dR = r;
  return true;
}

// Makes the base's members available to the linker for this shape; the class and kind must be the
// pair used as its base.
template class CKelStbSecShape<CKelStbSecRollH, SEC_ROLL_H>;
