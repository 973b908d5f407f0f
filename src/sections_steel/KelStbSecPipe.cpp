// CKelStbSecPipe: a pipe shape StbSecPipe.
#include "sections_steel/KelStbSecPipe.h"

#include "sections_steel/KelStbSecShapeImpl.h"

// field                       1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecPipe> CKelStbSecPipe::kAttributes[] = {
    {&CKelStbSecPipe::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecPipe::m_dD,    L"D",     L"D",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecPipe::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecPipe::ElementName = L"StbSecPipe";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecPipe";
// Entry i names the field at entry i of kDimFields. kTraits takes both arrays, so a dimension
// added or moved here must be added or moved there too.
constexpr const wchar_t* const kDimNames[] = {L"D", L"t"};
}  // namespace

double CKelStbSecPipe::*const CKelStbSecPipe::kDimFields[] = {&CKelStbSecPipe::m_dD, &CKelStbSecPipe::m_dT};

// The pattern has one %s per dimension, filled in kDimFields order: the texts 216.3 and 8.2 give
// PIPE-216.3x8.2. The nulls stand where other shapes give a type text and a side, which a pipe
// does not have.
const kel::steel::ShapeTraits<CKelStbSecPipe> CKelStbSecPipe::kTraits = {
    kClassName, nullptr, L"PIPE-%sx%s", &CKelStbSecPipe::m_sName, nullptr, kDimFields, kDimNames, nullptr};

CKelStbSecPipe::CKelStbSecPipe(CKelStbManager* pManager) : CKelStbSecShape(pManager) {}

bool CKelStbSecPipe::Set(const wchar_t* szName, double D, double t) {
  // Must stay ahead of the first assignment: the object lives until Set returns, so its scope
  // covers the change of name and of both dimensions.
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_dD = D;
  m_dT = t;
  return true;
}

template class CKelStbSecShape<CKelStbSecPipe, SEC_PIPE>;
