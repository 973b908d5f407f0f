// CKelStbSecFigureCircle: a circular outline.
#include "sections_concrete/KelStbSecFigureCircle.h"

// field                                 1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecFigureCircle> CKelStbSecFigureCircle::kAttributes[] = {
    {&CKelStbSecFigureCircle::m_dD,      L"D",     L"D",     ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureCircle::ElementName13 = L"StbSecCircle";
const wchar_t* const CKelStbSecFigureCircle::ElementName20 = L"StbSecColumn_RC_Circle";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureCircle";
}  // namespace

CKelStbSecFigureCircle::CKelStbSecFigureCircle(CKelStbManager* pManager) : CKelStbSecFigureAbstract(pManager) {}

// The version is looked up at each call and not stored, so start tags follow what the manager
// reports at that moment.
const wchar_t* CKelStbSecFigureCircle::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecFigureCircle::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecFigureCircle>(*this, kAttributes, reader, kClassName);
}

// The name comes from row 0 of kAttributes but the value is m_dD itself, so "D" must stay the
// first row; a row put before it would lend its name to the diameter.
bool CKelStbSecFigureCircle::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // The circle has no message of its own for a failed "D".
  if (!WriteAttributeDouble(writer, AttributeName(kAttributes[0], m_pManager), m_dD)) return false;
  return SaveEnd(writer, *this, kClassName);
}

bool CKelStbSecFigureCircle::Set(double d) {
  m_dD = d;
  return true;
}

// The result is the number of doubles written, so the caller's array needs room for one. A null
// array gives 0.
int CKelStbSecFigureCircle::GetSize(double* sizes) const {
  if (!sizes) return 0;
  sizes[0] = m_dD;
  return 1;
}

// A circle has no corners to cut, hence -1 whatever the argument.
int CKelStbSecFigureCircle::GetChamfer(double*) const { return -1; }

// The table drives the dump, so a new row in kAttributes shows up here without further code.
void CKelStbSecFigureCircle::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureCircle>(file, *this, kAttributes, kel::sections::VersionOf(m_pManager));
}
