// CKelStbSecFigPileRCStraight: the straight RC pile outline.
#include "sections_concrete/KelStbSecFigPileRCStraight.h"

#include <cfloat>

#include "sections_concrete/KelStbSecFigureStraight.h"

// field                                      1.x name  2.0 name  type               write
const KelStbAttribute<CKelStbSecFigPileRCStraight> CKelStbSecFigPileRCStraight::kAttributes[] = {
    {&CKelStbSecFigPileRCStraight::m_dD,      L"D",     L"D",     ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecFigPileRCStraight::ElementName20 = L"StbSecPile_RC_Straight";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigPileRCStraight";
}  // namespace

CKelStbSecFigPileRCStraight::CKelStbSecFigPileRCStraight(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigPileRCStraight::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : CKelStbSecFigureStraight::ElementName13;
}

bool CKelStbSecFigPileRCStraight::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecFigPileRCStraight>(*this, kAttributes, reader, kClassName, L"Load",
                                               kel::sections::UnknownAttributeWithoutBlank(m_pManager, kClassName));
}

bool CKelStbSecFigPileRCStraight::Save(kel::XmlWriter& writer) {
  // Without a diameter the outline has nothing to write, and its element without attributes would not load:
  // it is left out, as the outline of a figure that has none.
  if (m_dD == DBL_MIN) return true;
  return SaveElement<CKelStbSecFigPileRCStraight>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecFigPileRCStraight::Set(double d) {
  m_dD = d;
  return true;
}

int CKelStbSecFigPileRCStraight::GetSize(double* sizes) const {
  if (!sizes) return 0;
  kel::sections::ClearValues(sizes, 4);
  sizes[0] = m_dD;
  return 1;
}

int CKelStbSecFigPileRCStraight::GetChamfer(double*) const { return -1; }

void CKelStbSecFigPileRCStraight::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigPileRCStraight>(file, *this, kAttributes,
                                                          kel::sections::VersionOf(m_pManager));
}
