// CKelStbSecFigPileRCExtendedTop: the RC pile outline with an enlarged top.
#include "sections_concrete/KelStbSecFigPileRCExtendedTop.h"

// field                                                        1.x name                      2.0 name                      type               write
const KelStbAttribute<CKelStbSecFigPileRCExtendedTop> CKelStbSecFigPileRCExtendedTop::kAttributes[] = {
    {&CKelStbSecFigPileRCExtendedTop::m_dDExtendedTop,          L"D_extended_top",            L"D_extended_top",            ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedTop::m_dDAxial,                L"D_axial",                   L"D_axial",                   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedTop::m_dAngleExtendedTopTaper, L"angle_extended_top_taper",  L"angle_extended_top_taper",  ValueKind::Double, WriteRule::Always},
};

// Holds a pile outline of three numbers: top diameter, shaft diameter and top taper angle.
// Loading, saving and dumping run through shared helpers fed by the kAttributes table, while Set
// and GetSize access the fields directly. The two differ in order: Set takes the top diameter
// first, GetSize reports the shaft first.
const wchar_t* const CKelStbSecFigPileRCExtendedTop::ElementName = L"StbSecPile_RC_ExtendedTop";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigPileRCExtendedTop";
}  // namespace

CKelStbSecFigPileRCExtendedTop::CKelStbSecFigPileRCExtendedTop(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigPileRCExtendedTop::GetElementName() const { return ElementName; }

bool CKelStbSecFigPileRCExtendedTop::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecFigPileRCExtendedTop>(*this, kAttributes, reader, kClassName, L"Load",
                                                  kel::sections::UnknownAttributeWithoutBlank(m_pManager, kClassName));
}

bool CKelStbSecFigPileRCExtendedTop::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecFigPileRCExtendedTop>(writer, *this, kAttributes, kClassName);
}

bool CKelStbSecFigPileRCExtendedTop::Set(double dExtendedTop, double dAxial, double angleExtendedTopTaper) {
  m_dDExtendedTop = dExtendedTop;
  m_dDAxial = dAxial;
  m_dAngleExtendedTopTaper = angleExtendedTopTaper;
  return true;
}

// The taper angle is not reported here. After Set(1500, 1000, 30) the slots hold 1000, 1500, 0, 0.
int CKelStbSecFigPileRCExtendedTop::GetSize(double* sizes) const {
  if (!sizes) return 0;
  // Four slots are cleared although two are filled, so the array must have room for four doubles;
  // without this the last two would keep whatever the caller had in them.
  kel::sections::ClearValues(sizes, 4);
  sizes[0] = m_dDAxial;
  sizes[1] = m_dDExtendedTop;
  return 1;
}

// The argument is ignored, so null is accepted, and the caller's array keeps its old content.
int CKelStbSecFigPileRCExtendedTop::GetChamfer(double*) const { return -1; }

void CKelStbSecFigPileRCExtendedTop::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigPileRCExtendedTop>(file, *this, kAttributes,
                                                             kel::sections::VersionOf(m_pManager));
}
