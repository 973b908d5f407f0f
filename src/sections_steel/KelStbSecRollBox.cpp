// CKelStbSecRollBox: a rolled box shape (square tube) StbSecRoll-BOX.
#include "sections_steel/KelStbSecRollBox.h"

// The corner radius is "R" in 1.x documents and "r" in 2.0; either spelling reads, names being compared
// ignoring case.
// field                          1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollBox> CKelStbSecRollBox::kAttributes[] = {
    {&CKelStbSecRollBox::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollBox::m_sType, L"type",  L"type",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollBox::m_dA,    L"A",     L"A",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollBox::m_dB,    L"B",     L"B",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollBox::m_dT,    L"t",     L"t",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecRollBox::m_dR,    L"R",     L"r",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollBox::ElementName = L"StbSecRoll-BOX";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollBox";
constexpr const wchar_t* const kDimNames[] = {L"A", L"B", L"t", L"R"};
}  // namespace

double CKelStbSecRollBox::*const CKelStbSecRollBox::kDimFields[] = {&CKelStbSecRollBox::m_dA,
    &CKelStbSecRollBox::m_dB, &CKelStbSecRollBox::m_dT, &CKelStbSecRollBox::m_dR};

const kel::steel::ShapeSpec<CKelStbSecRollBox> CKelStbSecRollBox::kSpec = {
    kClassName, L"", L"-%sx%sx%sx%s", &CKelStbSecRollBox::m_sName, &CKelStbSecRollBox::m_sType, kDimFields,
    kDimNames, nullptr};

CKelStbSecRollBox::CKelStbSecRollBox(CKelStbManager* pManager) : CKelStbSecAbstract(pManager) {}

const wchar_t* CKelStbSecRollBox::GetElementName() const { return ElementName; }

bool CKelStbSecRollBox::Load(kel::XmlReader& reader) {
  const IndexedEdit edit(*this);
  return LoadLeaf<CKelStbSecRollBox>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecRollBox::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecRollBox>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecRollBox::Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t, double R) {
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_sType = szType ? szType : L"";
  m_dA = A;
  m_dB = B;
  m_dT = t;
  m_dR = R;
  return true;
}

bool CKelStbSecRollBox::SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) {
  const IndexedEdit edit(*this);
  return kel::steel::SetByDims(*this, kSpec, szType, dims, nSide);
}

const std::wstring& CKelStbSecRollBox::GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const {
  return kel::steel::GetDims(*this, kSpec, sType, dims, nSide);
}

bool CKelStbSecRollBox::IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const {
  return kel::steel::IsSame(*this, kSpec, szType, dims, nSide);
}

void CKelStbSecRollBox::Dump(std::FILE* file) const { kel::steel::Dump(*this, kSpec, file); }
