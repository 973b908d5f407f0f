// CKelStbSecRollFB: a flat bar shape StbSecRoll-FB.
#include "sections_steel/KelStbSecRollFB.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// field                         1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollFB> CKelStbSecRollFB::kAttributes[] = {
    {&CKelStbSecRollFB::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollFB::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollFB::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollFB::ElementName = L"StbSecRoll-FB";
const wchar_t* const CKelStbSecRollFB::StandardName20 = L"StbSecFlatBar";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollFB";
constexpr const wchar_t* const kDimNames[] = {L"B", L"t"};
}  // namespace

double CKelStbSecRollFB::*const CKelStbSecRollFB::kDimFields[] = {&CKelStbSecRollFB::m_dB, &CKelStbSecRollFB::m_dT};

// The flat bar leaves the caller's type text as it is in GetDims, where the other kinds without a type empty it.
const kel::steel::ShapeTraits<CKelStbSecRollFB> CKelStbSecRollFB::kTraits = {
    kClassName, nullptr, L"FB-%sx%s", &CKelStbSecRollFB::m_sName, nullptr, kDimFields, kDimNames, nullptr, true};

CKelStbSecRollFB::CKelStbSecRollFB(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

bool CKelStbSecRollFB::Set(const wchar_t* szName, double B, double t) {
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_dB = B;
  m_dT = t;
  return true;
}

template class CKelStbSecShape<CKelStbSecRollFB, SEC_ROLL_FB>;
