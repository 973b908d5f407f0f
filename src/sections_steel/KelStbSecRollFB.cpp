// CKelStbSecRollFB: a flat bar shape StbSecRoll-FB.
#include "sections_steel/KelStbSecRollFB.h"

// field                         1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollFB> CKelStbSecRollFB::kAttributes[] = {
    {&CKelStbSecRollFB::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollFB::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollFB::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollFB::ElementName = L"StbSecRoll-FB";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollFB";
constexpr const wchar_t* const kDimNames[] = {L"B", L"t"};
}  // namespace

double CKelStbSecRollFB::*const CKelStbSecRollFB::kDimFields[] = {&CKelStbSecRollFB::m_dB, &CKelStbSecRollFB::m_dT};

const kel::steel::ShapeSpec<CKelStbSecRollFB> CKelStbSecRollFB::kSpec = {
    kClassName, nullptr, L"FB-%sx%s", &CKelStbSecRollFB::m_sName, nullptr, kDimFields, kDimNames, nullptr};

CKelStbSecRollFB::CKelStbSecRollFB(CKelStbManager* pManager) : CKelStbSecAbstract(pManager) {}

const wchar_t* CKelStbSecRollFB::GetElementName() const { return ElementName; }

bool CKelStbSecRollFB::Load(kel::XmlReader& reader) {
  const IndexedEdit edit(*this);
  return LoadLeaf<CKelStbSecRollFB>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecRollFB::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecRollFB>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecRollFB::Set(const wchar_t* szName, double B, double t) {
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_dB = B;
  m_dT = t;
  return true;
}

bool CKelStbSecRollFB::SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) {
  const IndexedEdit edit(*this);
  return kel::steel::SetByDims(*this, kSpec, szType, dims, nSide);
}

const std::wstring& CKelStbSecRollFB::GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const {
  // The flat bar leaves the caller's type text as it is, where the other kinds without a type empty it.
  return kel::steel::GetDims(*this, kSpec, sType, dims, nSide, false);
}

bool CKelStbSecRollFB::IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const {
  return kel::steel::IsSame(*this, kSpec, szType, dims, nSide);
}

void CKelStbSecRollFB::Dump(std::FILE* file) const { kel::steel::Dump(*this, kSpec, file); }
