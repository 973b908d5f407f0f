// CKelStbSecFigureStraight: the straight beam outline.
#include "sections_concrete/KelStbSecFigureStraight.h"

// field                                     1.x name   2.0 name   type               write
const KelStbAttribute<CKelStbSecFigureStraight> CKelStbSecFigureStraight::kAttributes[] = {
    {&CKelStbSecFigureStraight::m_dWidth,    L"width",  L"width",  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureStraight::m_dDepth,    L"depth",  L"depth",  ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbSecFigureStraight::ElementName13 = L"StbSecStraight";
const wchar_t* const CKelStbSecFigureStraight::ElementName20 = L"StbSecBeam_RC_Straight";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigureStraight";
}  // namespace

CKelStbSecFigureStraight::CKelStbSecFigureStraight(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigureStraight::GetElementName() const {
  // The version is asked of the manager at each call and not stored at construction, so the name
  // follows what the manager reports at that moment.
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : ElementName13;
}

bool CKelStbSecFigureStraight::Load(kel::XmlReader& reader) {
  // Both columns of the table hold the same attribute names, so this outline uses the plain leaf
  // helpers and not the version-split ones of the rectangle.
  return LoadLeaf<CKelStbSecFigureStraight>(*this, kAttributes, reader, kClassName);
}

bool CKelStbSecFigureStraight::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecFigureStraight>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecFigureStraight::Set(double width, double depth) {
  // There is no range check and no test for DBL_MIN, so passing DBL_MIN puts a field back to its
  // initial, unset value.
  m_dWidth = width;
  m_dDepth = depth;
  return true;
}

int CKelStbSecFigureStraight::GetSize(double* sizes) const {
  // A null array yields 0, which a caller can tell from the 2 of a filled one. An unset width or
  // depth is copied as DBL_MIN and still counted.
  if (!sizes) return 0;
  sizes[0] = m_dWidth;
  sizes[1] = m_dDepth;
  return 2;
}

int CKelStbSecFigureStraight::GetChamfer(double*) const { return -1; }

void CKelStbSecFigureStraight::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigureStraight>(file, *this, kAttributes,
                                                       kel::sections::VersionOf(m_pManager));
}
