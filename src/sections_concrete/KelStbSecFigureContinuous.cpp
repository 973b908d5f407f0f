// CKelStbSecFigureContinuous: the strip footing outline.
#include "sections_concrete/KelStbSecFigureContinuous.h"

// field                                            1.x name         2.0 name         type               write
const KelStbAttribute<CKelStbSecFigureContinuous> CKelStbSecFigureContinuous::kAttributes[] = {
    {&CKelStbSecFigureContinuous::m_dWidth,         L"B",            L"width",        ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureContinuous::m_dDepthBase,     L"depth_base",   L"depth_base",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureContinuous::m_dDepthTip,      L"depth_tip",    L"depth_tip",    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureContinuous::m_sType,          L"type",         L"type",         ValueKind::Text,   WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureContinuous::ElementName13 = L"StbSecContinuous";
const wchar_t* const CKelStbSecFigureContinuous::ElementName20 = L"StbSecFoundation_RC_Continuous";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureContinuous";
}  // namespace

CKelStbSecFigureContinuous::CKelStbSecFigureContinuous(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

// SaveVersionSplit receives the whole object, and this override supplies the tag that belongs to
// the manager's version.
const wchar_t* CKelStbSecFigureContinuous::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

// Both versions fill the same fields: the width arrives as "B" in 1.x and as "width" in 2.0, and
// both land in m_dWidth. Code that uses the getters therefore need not know the version.
bool CKelStbSecFigureContinuous::Load(kel::XmlReader& reader) {
  return kel::members::LoadVersionSplit<CKelStbSecFigureContinuous>(*this, kAttributes, reader, kClassName);
}

// Uses the same table as Load, so a renamed or added row changes reading and writing together.
bool CKelStbSecFigureContinuous::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CKelStbSecFigureContinuous>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecFigureContinuous::Set(double width, double depthBase, double depthTip, const wchar_t* type) {
  m_dWidth = width;
  m_dDepthBase = depthBase;
  m_dDepthTip = depthTip;
  // The check is needed because assigning a null pointer to a std::wstring is undefined behaviour.
  m_sType = type ? type : L"";
  return true;
}

// The array needs room for three doubles, with the base depth before the tip depth. The type text
// is not a size and is available only through GetType. A value never loaded or set comes out as
// its initial DBL_MIN.
int CKelStbSecFigureContinuous::GetSize(double* sizes) const {
  if (!sizes) return 0;
  sizes[0] = m_dWidth;
  sizes[1] = m_dDepthBase;
  sizes[2] = m_dDepthTip;
  return 3;
}

// The outline has no corner cuts, so the argument is ignored.
int CKelStbSecFigureContinuous::GetChamfer(double*) const { return -1; }

void CKelStbSecFigureContinuous::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureContinuous>(file, *this, kAttributes,
                                                         kel::sections::VersionOf(m_pManager));
}
