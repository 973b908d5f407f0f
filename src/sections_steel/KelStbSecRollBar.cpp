// CKelStbSecRollBar: a round bar shape StbSecRoll-Bar.
#include "sections_steel/KelStbSecRollBar.h"

// field                          1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecRollBar> CKelStbSecRollBar::kAttributes[] = {
    {&CKelStbSecRollBar::m_sName, L"name",  L"name",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecRollBar::m_dR,    L"R",     L"R",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecRollBar::ElementName = L"StbSecRoll-Bar";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecRollBar";
constexpr const wchar_t* const kDimNames[] = {L"R"};
}  // namespace

double CKelStbSecRollBar::*const CKelStbSecRollBar::kDimFields[] = {&CKelStbSecRollBar::m_dR};

const kel::steel::ShapeSpec<CKelStbSecRollBar> CKelStbSecRollBar::kSpec = {
    kClassName, nullptr, L"Bar-%s", &CKelStbSecRollBar::m_sName, nullptr, kDimFields, kDimNames, nullptr};

CKelStbSecRollBar::CKelStbSecRollBar(CKelStbManager* pManager) : CKelStbSecAbstract(pManager) {}

const wchar_t* CKelStbSecRollBar::GetElementName() const { return ElementName; }

bool CKelStbSecRollBar::Load(kel::XmlReader& reader) {
  const IndexedEdit edit(*this);
  return LoadLeaf<CKelStbSecRollBar>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecRollBar::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecRollBar>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecRollBar::Set(const wchar_t* szName, double R) {
  const IndexedEdit edit(*this);
  m_sName = szName ? szName : L"";
  m_dR = R;
  return true;
}

bool CKelStbSecRollBar::SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) {
  const IndexedEdit edit(*this);
  return kel::steel::SetByDims(*this, kSpec, szType, dims, nSide);
}

const std::wstring& CKelStbSecRollBar::GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const {
  return kel::steel::GetDims(*this, kSpec, sType, dims, nSide);
}

bool CKelStbSecRollBar::IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const {
  return kel::steel::IsSame(*this, kSpec, szType, dims, nSide);
}

void CKelStbSecRollBar::Dump(std::FILE* file) const { kel::steel::Dump(*this, kSpec, file); }
