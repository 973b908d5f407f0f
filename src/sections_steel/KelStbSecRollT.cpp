// CKelStbSecRollT: a rolled T shape StbSecRoll-T.
#include "sections_steel/KelStbSecRollT.h"

// field                        1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollT> CKelStbSecRollT::kAttributes[] = {
    {&CKelStbSecRollT::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollT::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollT::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dT1,   L"t1",    L"t1",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dT2,   L"t2",    L"t2",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollT::m_dR,    L"r",     L"r",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollT::ElementName = L"StbSecRoll-T";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollT";
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t1", L"t2", L"r"};
}  // namespace

double CKelStbSecRollT::*const CKelStbSecRollT::kDimFields[] = {&CKelStbSecRollT::m_dA, &CKelStbSecRollT::m_dB,
    &CKelStbSecRollT::m_dT1, &CKelStbSecRollT::m_dT2, &CKelStbSecRollT::m_dR};

const kel::steel::ShapeSpec<CKelStbSecRollT> CKelStbSecRollT::kSpec = {
    kClassName, L"", L"-%sx%sx%sx%sx%s", &CKelStbSecRollT::m_sName, &CKelStbSecRollT::m_sType, kDimFields,
    kDimNames, nullptr};

CKelStbSecRollT::CKelStbSecRollT(CKelStbManager* pManager) : CKelStbSecAbstract(pManager) {}

const wchar_t* CKelStbSecRollT::GetElementName() const { return ElementName; }

bool CKelStbSecRollT::Load(kel::XmlReader& reader) {
  const IndexedEdit edit(*this);
  return LoadLeaf<CKelStbSecRollT>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecRollT::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecRollT>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecRollT::Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                          double r) {
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_sType = szType ? szType : L"";
  m_dA = A;
  m_dB = B;
  m_dT1 = t1;
  m_dT2 = t2;
  m_dR = r;
  return true;
}

bool CKelStbSecRollT::SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) {
  const IndexedEdit edit(*this);
  return kel::steel::SetByDims(*this, kSpec, szType, dims, nSide);
}

const std::wstring& CKelStbSecRollT::GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const {
  return kel::steel::GetDims(*this, kSpec, sType, dims, nSide);
}

bool CKelStbSecRollT::IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const {
  return kel::steel::IsSame(*this, kSpec, szType, dims, nSide);
}

void CKelStbSecRollT::Dump(std::FILE* file) const { kel::steel::Dump(*this, kSpec, file); }
