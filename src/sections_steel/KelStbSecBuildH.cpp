// CKelStbSecBuildH: a built-up H shape StbSecBuild-H.
#include "sections_steel/KelStbSecBuildH.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// field                         1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecBuildH> CKelStbSecBuildH::kAttributes[] = {
    {&CKelStbSecBuildH::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecBuildH::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecBuildH::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecBuildH::m_dT1,   L"t1",    L"t1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecBuildH::m_dT2,   L"t2",    L"t2",    ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecBuildH::ElementName = L"StbSecBuild-H";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBuildH";
// Parallel to kDimFields, so a change of order in one table has to be made in the other.
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t1", L"t2"};
}  // namespace

double CKelStbSecBuildH::*const CKelStbSecBuildH::kDimFields[] = {&CKelStbSecBuildH::m_dA, &CKelStbSecBuildH::m_dB,
    &CKelStbSecBuildH::m_dT1, &CKelStbSecBuildH::m_dT2};

// The base class template reaches this private table and kDimFields through the friend declaration
// in the header. The four text slots of the name format match the four dimensions.
const kel::steel::ShapeTraits<CKelStbSecBuildH> CKelStbSecBuildH::kTraits = {
    kClassName, nullptr, L"BH-%sx%sx%sx%s", &CKelStbSecBuildH::m_sName, nullptr, kDimFields, kDimNames, nullptr};

CKelStbSecBuildH::CKelStbSecBuildH(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

bool CKelStbSecBuildH::Set(const wchar_t* szName, double A, double B, double t1, double t2) {
  // A named local, so it lives until the return; an unnamed temporary would end before the first
  // field changes.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  // No range check and no link to the name: a caller that changes A must also pass a name that
  // fits it.
  m_dA = A;
  m_dB = B;
  m_dT1 = t1;
  m_dT2 = t2;
  return true;
}

// Generates the members of the base template in this source file, where the implementation header
// is included.
template class CKelStbSecShape<CKelStbSecBuildH, SEC_BUILD_H>;
