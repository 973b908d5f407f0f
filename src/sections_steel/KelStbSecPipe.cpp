// CKelStbSecPipe: a pipe shape StbSecPipe.
#include "sections_steel/KelStbSecPipe.h"

// field                       1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecPipe> CKelStbSecPipe::kAttributes[] = {
    {&CKelStbSecPipe::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecPipe::m_dD,    L"D",     L"D",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecPipe::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecPipe::ElementName = L"StbSecPipe";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecPipe";
constexpr const wchar_t* const kDimNames[] = {L"D", L"t"};
}  // namespace

double CKelStbSecPipe::*const CKelStbSecPipe::kDimFields[] = {&CKelStbSecPipe::m_dD, &CKelStbSecPipe::m_dT};

const kel::steel::ShapeSpec<CKelStbSecPipe> CKelStbSecPipe::kSpec = {
    kClassName, nullptr, L"PIPE-%sx%s", &CKelStbSecPipe::m_sName, nullptr, kDimFields, kDimNames, nullptr};

CKelStbSecPipe::CKelStbSecPipe(CKelStbManager* pManager) : CKelStbSecAbstract(pManager) {}

const wchar_t* CKelStbSecPipe::GetElementName() const { return ElementName; }

bool CKelStbSecPipe::Load(kel::XmlReader& reader) {
  const IndexedEdit edit(*this);
  return LoadLeaf<CKelStbSecPipe>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecPipe::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecPipe>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecPipe::Set(const wchar_t* szName, double D, double t) {
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_dD = D;
  m_dT = t;
  return true;
}

bool CKelStbSecPipe::SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) {
  const IndexedEdit edit(*this);
  return kel::steel::SetByDims(*this, kSpec, szType, dims, nSide);
}

const std::wstring& CKelStbSecPipe::GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const {
  return kel::steel::GetDims(*this, kSpec, sType, dims, nSide);
}

bool CKelStbSecPipe::IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const {
  return kel::steel::IsSame(*this, kSpec, szType, dims, nSide);
}

void CKelStbSecPipe::Dump(std::FILE* file) const { kel::steel::Dump(*this, kSpec, file); }
