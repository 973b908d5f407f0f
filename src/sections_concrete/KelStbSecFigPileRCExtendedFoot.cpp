// CKelStbSecFigPileRCExtendedFoot: the RC pile outline with an enlarged foot.
#include "sections_concrete/KelStbSecFigPileRCExtendedFoot.h"

// field                                                          1.x name                        2.0 name                        type               write
const KelStbAttribute<CKelStbSecFigPileRCExtendedFoot> CKelStbSecFigPileRCExtendedFoot::kAttributes[] = {
    {&CKelStbSecFigPileRCExtendedFoot::m_dDAxial,                 L"D_axial",                     L"D_axial",                     ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedFoot::m_dDExtendedFoot,          L"D_extended_foot",             L"D_extended_foot",             ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedFoot::m_dLengthExtendedFoot,     L"length_extended_foot",        L"length_extended_foot",        ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedFoot::m_dAngleExtendedFootTaper, L"angle_extended_foot_taper",   L"angle_extended_foot_taper",   ValueKind::Double, WriteRule::Always},
};

// Holds a pile outline of four numbers: shaft diameter, foot diameter, foot length and foot taper
// angle. The kAttributes table drives reading, writing and dumping through shared helpers, so a
// new attribute needs a row there as well as a field. Set and GetSize bypass the table and handle
// the four fields directly, in the same order as its rows.
const wchar_t* const CKelStbSecFigPileRCExtendedFoot::ElementName = L"StbSecPile_RC_ExtendedFoot";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigPileRCExtendedFoot";
}  // namespace

CKelStbSecFigPileRCExtendedFoot::CKelStbSecFigPileRCExtendedFoot(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigPileRCExtendedFoot::GetElementName() const { return ElementName; }

bool CKelStbSecFigPileRCExtendedFoot::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecFigPileRCExtendedFoot>(*this, kAttributes, reader, kClassName, L"Load",
                                                   kel::sections::UnknownAttributeWithoutBlank(m_pManager, kClassName));
}

bool CKelStbSecFigPileRCExtendedFoot::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecFigPileRCExtendedFoot>(writer, *this, kAttributes, kClassName);
}

// All four parameters are doubles, so swapped arguments compile without complaint; no range is
// checked, and DBL_MIN passed in leaves a field looking unset.
bool CKelStbSecFigPileRCExtendedFoot::Set(double dAxial, double dExtendedFoot, double lengthExtendedFoot,
                                          double angleExtendedFootTaper) {
  m_dDAxial = dAxial;
  m_dDExtendedFoot = dExtendedFoot;
  m_dLengthExtendedFoot = lengthExtendedFoot;
  m_dAngleExtendedFootTaper = angleExtendedFootTaper;
  return true;
}

// The array needs room for four doubles, and a null pointer gives 0 with nothing written. After
// Set(1000, 1500, 800, 12) the slots hold 1000, 1500, 800, 12. A field never set comes out as
// DBL_MIN, a tiny positive number, so test for equality with it, not for a sign or zero.
int CKelStbSecFigPileRCExtendedFoot::GetSize(double* sizes) const {
  if (!sizes) return 0;
  sizes[0] = m_dDAxial;
  sizes[1] = m_dDExtendedFoot;
  sizes[2] = m_dLengthExtendedFoot;
  sizes[3] = m_dAngleExtendedFootTaper;
  return 1;
}

int CKelStbSecFigPileRCExtendedFoot::GetChamfer(double*) const { return -1; }

void CKelStbSecFigPileRCExtendedFoot::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigPileRCExtendedFoot>(file, *this, kAttributes,
                                                              kel::sections::VersionOf(m_pManager));
}
