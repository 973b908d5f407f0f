// CKelStbSecFigureRect: a rectangular outline.
#include "sections_concrete/KelStbSecFigureRect.h"

#include <span>

// field                                    1.x name   2.0 name    type               write
const KelStbAttribute<CKelStbSecFigureRect> CKelStbSecFigureRect::kAttributes[] = {
    {&CKelStbSecFigureRect::m_dWidthX,      L"DX",      L"width_X", ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureRect::m_dWidthY,      L"DY",      L"width_Y", ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureRect::m_dDepth,       L"depth",   L"depth",   ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureRect::ElementName13 = L"StbSecRect";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureRect";
}  // namespace

// A rectangle read from 1.x keeps SFRT_OTHER, which leaves the switch by break and gets
// "StbSecRect" even under a 2.0 manager. A use added to the enum needs its own case here, or it
// ends at the same fallback.
const wchar_t* CKelStbSecFigureRect::ElementName20(enSecFigRectType type) {
  switch (type) {
    case SFRT_FOUNDATION_RECT:
      return L"StbSecFoundation_RC_Rect";
    case SFRT_FOUNDATION_TRIANGLE:
      return L"StbSecFoundation_RC_Triangle";
    case SFRT_COLUMN_RC_RECT:
      return L"StbSecColumn_RC_Rect";
    case SFRT_OTHER:
      break;
  }
  return ElementName13;
}

CKelStbSecFigureRect::CKelStbSecFigureRect(CKelStbManager* pManager, enSecFigRectType type)
    : CKelStbSecFigureAbstract(pManager), m_nType(type) {}

const wchar_t* CKelStbSecFigureRect::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20(m_nType) : ElementName13;
}

bool CKelStbSecFigureRect::Load(kel::XmlReader& reader) {
  // The whole table is used for reading, so a depth given for a column lands in m_dDepth and
  // GetSize reports it, although Save leaves it out.
  return kel::members::LoadVersionSplit<CKelStbSecFigureRect>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecFigureRect::Save(kel::XmlWriter& writer) {
  // The column rectangle reads a depth but never writes one.
  std::span<const KelStbAttribute<CKelStbSecFigureRect>> table(kAttributes);
  // Keeping the first two rows drops "depth" only because it is the third row of kAttributes.
  // Reordering the table, or inserting a row before it, would change what a column writes.
  if (m_nType == SFRT_COLUMN_RC_RECT) table = table.first(2);
  return kel::members::SaveVersionSplit<CKelStbSecFigureRect>(writer, *this, table, kClassName);
}

bool CKelStbSecFigureRect::Set(double widthX, double widthY, double depth) {
  m_dWidthX = widthX;
  m_dWidthY = widthY;
  m_dDepth = depth;
  return true;
}

int CKelStbSecFigureRect::GetSize(double* sizes) const {
  if (!sizes) return 0;
  sizes[0] = m_dWidthX;
  sizes[1] = m_dWidthY;
  // An unset depth is DBL_MIN, about 2.2e-308, so it falls inside this band and the result is 2
  // with sizes[2] untouched. A depth of 300 gives 3, so the caller needs room for three values.
  if (m_dDepth >= -0.0001 && m_dDepth <= 0.0001) return 2;
  sizes[2] = m_dDepth;
  return 3;
}

int CKelStbSecFigureRect::GetChamfer(double*) const { return -1; }

void CKelStbSecFigureRect::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureRect>(file, *this, kAttributes, kel::sections::VersionOf(m_pManager));
}
