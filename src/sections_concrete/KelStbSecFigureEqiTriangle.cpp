// CKelStbSecFigureEqiTriangle: the equilateral triangular footing outline.
#include "sections_concrete/KelStbSecFigureEqiTriangle.h"

#include <cmath>

// field                                          1.x name   2.0 name           type               write
const KelStbAttribute<CKelStbSecFigureEqiTriangle> CKelStbSecFigureEqiTriangle::kAttributes[] = {
    {&CKelStbSecFigureEqiTriangle::m_dB,          L"B",      L"width_base",     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureEqiTriangle::m_dC,          L"C",      L"width_chamfer",  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureEqiTriangle::m_dDepth,      L"depth",  L"depth",          ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureEqiTriangle::ElementName13 = L"StbSecEqiTriangle";
const wchar_t* const CKelStbSecFigureEqiTriangle::ElementNameAlias13 = L"StbSecEqui_Triangle";
const wchar_t* const CKelStbSecFigureEqiTriangle::ElementName20 = L"StbSecFoundation_RC_EquiTriangle";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureEqiTriangle";
// π/3 as the double the sizes are computed with.
constexpr double kAngle = 1.0471975511965976;
}  // namespace

CKelStbSecFigureEqiTriangle::CKelStbSecFigureEqiTriangle(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

// The alias is not returned here, so a 1.x element read under either name has one name from then
// on.
const wchar_t* CKelStbSecFigureEqiTriangle::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecFigureEqiTriangle::Load(kel::XmlReader& reader) {
  return kel::members::LoadVersionSplit<CKelStbSecFigureEqiTriangle>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecFigureEqiTriangle::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CKelStbSecFigureEqiTriangle>(writer, *this, kAttributes, kClassName);
}

// B and C are stored as given and not checked against each other; GetSize and GetChamfer derive
// their results from them at each call.
bool CKelStbSecFigureEqiTriangle::Set(double b, double c, double depth) {
  m_dB = b;
  m_dC = c;
  m_dDepth = depth;
  return true;
}

// The sizes are those of the box around the cut triangle, and the array needs room for three
// doubles. With B = 600 and C = 100 the width is 0.5·100·2 + 600 = 700. The cosine and tangent are
// computed in floating point, so compare results with a tolerance.
int CKelStbSecFigureEqiTriangle::GetSize(double* sizes) const {
  if (!sizes) return 0;
  sizes[0] = std::cos(kAngle) * m_dC * 2.0 + m_dB;
  // C·2 + B is the side of the uncut triangle, here 800. Taking off C removes the height of the
  // cut tip, leaving tan(π/3)·350, about 606.2.
  sizes[1] = std::tan(kAngle) * ((m_dC * 2.0 + m_dB - m_dC) * 0.5);
  sizes[2] = m_dDepth;
  return 3;
}

// Each pair is the part of the surrounding box cut away at one corner. With B = 600 and C = 100
// the pairs are about (300, 519.6) twice and (50, 86.6) twice. They agree with GetSize: 300 + 100
// + 300 and 50 + 600 + 50 both give the width 700, and 519.6 + 86.6 gives the height 606.2.
int CKelStbSecFigureEqiTriangle::GetChamfer(double* chamfers) const {
  if (!chamfers) return -1;
  const double pairs[4][2] = {{std::cos(kAngle) * m_dB, std::sin(kAngle) * m_dB},
                              {std::cos(kAngle) * m_dB, std::sin(kAngle) * m_dB},
                              {std::cos(kAngle) * m_dC, std::sin(kAngle) * m_dC},
                              {std::cos(kAngle) * m_dC, std::sin(kAngle) * m_dC}};
  // Pair i fills places 2i and 2i + 1, so the array needs room for eight doubles although the
  // result counts four pairs.
  for (int i = 0; i < 4; ++i) {
    chamfers[i * 2] = pairs[i][0];
    chamfers[i * 2 + 1] = pairs[i][1];
  }
  return 4;
}

void CKelStbSecFigureEqiTriangle::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureEqiTriangle>(file, *this, kAttributes,
                                                          kel::sections::VersionOf(m_pManager));
}
