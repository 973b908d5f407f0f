// CKelStbSecBuildBox: a built-up box shape StbSecBuild-BOX.
#include "sections_steel/KelStbSecBuildBox.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// field                           1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecBuildBox> CKelStbSecBuildBox::kAttributes[] = {
    {&CKelStbSecBuildBox::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecBuildBox::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecBuildBox::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecBuildBox::m_dT1,   L"t1",    L"t1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecBuildBox::m_dT2,   L"t2",    L"t2",    ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecBuildBox::ElementName = L"StbSecBuild-BOX";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBuildBox";
// Must keep the order of kDimFields, since the two tables are parallel: index 2 is "t1" here and
// m_dT1 there.
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t1", L"t2"};
}  // namespace

double CKelStbSecBuildBox::*const CKelStbSecBuildBox::kDimFields[] = {&CKelStbSecBuildBox::m_dA,
    &CKelStbSecBuildBox::m_dB, &CKelStbSecBuildBox::m_dT1, &CKelStbSecBuildBox::m_dT2};

// The name format has four text slots, as many as kDimFields has entries; a dimension added to the
// tables needs a slot here too.
const kel::steel::ShapeTraits<CKelStbSecBuildBox> CKelStbSecBuildBox::kTraits = {
    kClassName, nullptr, L"BBOX-%sx%sx%sx%s", &CKelStbSecBuildBox::m_sName, nullptr, kDimFields, kDimNames, nullptr};

CKelStbSecBuildBox::CKelStbSecBuildBox(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

bool CKelStbSecBuildBox::Set(const wchar_t* szName, double A, double B, double t1, double t2) {
  // Declared before the first assignment and destroyed on return, so its lifetime spans the change
  // of the name and of all four dimensions. Keep every assignment after it.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  // The values are stored unchecked, so DBL_MIN, the initial value of these fields, is accepted as
  // well.
  m_dA = A;
  m_dB = B;
  m_dT1 = t1;
  m_dT2 = t2;
  return true;
}

template class CKelStbSecShape<CKelStbSecBuildBox, SEC_BUILD_BOX>;
