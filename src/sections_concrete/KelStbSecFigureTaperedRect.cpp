// CKelStbSecFigureTaperedRect: the tapered rectangular footing outline.
#include "sections_concrete/KelStbSecFigureTaperedRect.h"

// field                                             1.x name         2.0 name         type               write
const KelStbAttribute<CKelStbSecFigureTaperedRect> CKelStbSecFigureTaperedRect::kAttributes[] = {
    {&CKelStbSecFigureTaperedRect::m_dWidthX,        L"DX",           L"width_X",      ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureTaperedRect::m_dWidthY,        L"DY",           L"width_Y",      ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureTaperedRect::m_dDepthBase,     L"depth_base",   L"depth_base",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureTaperedRect::m_dDepthTip,      L"depth_tip",    L"depth_tip",    ValueKind::Double, WriteRule::Always},
};

// A tapered footing has a single use, so one constant for each version is enough, unlike the
// rectangle, whose 2.0 name depends on its type.
const wchar_t* const CKelStbSecFigureTaperedRect::ElementName13 = L"StbSecTapered_Rect";
const wchar_t* const CKelStbSecFigureTaperedRect::ElementName20 = L"StbSecFoundation_RC_TaperedRect";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureTaperedRect";
}  // namespace

CKelStbSecFigureTaperedRect::CKelStbSecFigureTaperedRect(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigureTaperedRect::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecFigureTaperedRect::Load(kel::XmlReader& reader) {
  // Each row binds one field to both names: a width of 1500 is read from "DX" in 1.x and from
  // "width_X" in 2.0, and both end in m_dWidthX. The rest of the class therefore works without
  // regard to the version.
  return kel::members::LoadVersionSplit<CKelStbSecFigureTaperedRect>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecFigureTaperedRect::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CKelStbSecFigureTaperedRect>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecFigureTaperedRect::Set(double widthX, double widthY, double depthBase, double depthTip) {
  // The values are not compared with each other, so a tip depth greater than the base depth is
  // stored as it is.
  m_dWidthX = widthX;
  m_dWidthY = widthY;
  m_dDepthBase = depthBase;
  m_dDepthTip = depthTip;
  return true;
}

int CKelStbSecFigureTaperedRect::GetSize(double* sizes) const {
  // The caller must provide room for four values. Unlike the rectangle, no depth is tested for
  // being near zero: an unset one is copied as DBL_MIN and the count stays 4. The base depth comes
  // before the tip depth, and a caller reading by index depends on that.
  if (!sizes) return 0;
  sizes[0] = m_dWidthX;
  sizes[1] = m_dWidthY;
  sizes[2] = m_dDepthBase;
  sizes[3] = m_dDepthTip;
  return 4;
}

// The array is ignored, so a null one is accepted and the caller's values stay as they were.
int CKelStbSecFigureTaperedRect::GetChamfer(double*) const { return -1; }

void CKelStbSecFigureTaperedRect::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureTaperedRect>(file, *this, kAttributes,
                                                          kel::sections::VersionOf(m_pManager));
}
