// CKelStbSecFigPileRCExtendedTopFoot: the RC pile outline with an enlarged top and foot.
#include "sections_concrete/KelStbSecFigPileRCExtendedTopFoot.h"

// field                                                             1.x name                       2.0 name                       type               write
const KelStbAttribute<CKelStbSecFigPileRCExtendedTopFoot> CKelStbSecFigPileRCExtendedTopFoot::kAttributes[] = {
    {&CKelStbSecFigPileRCExtendedTopFoot::m_dDExtendedTop,           L"D_extended_top",             L"D_extended_top",             ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedTopFoot::m_dDAxial,                 L"D_axial",                    L"D_axial",                    ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedTopFoot::m_dDExtendedFoot,          L"D_extended_foot",            L"D_extended_foot",            ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedTopFoot::m_dAngleExtendedTopTaper,  L"angle_extended_top_taper",   L"angle_extended_top_taper",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedTopFoot::m_dLengthExtendedFoot,     L"length_extended_foot",       L"length_extended_foot",       ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileRCExtendedTopFoot::m_dAngleExtendedFootTaper, L"angle_extended_foot_taper",  L"angle_extended_foot_taper",  ValueKind::Double, WriteRule::Always},
};

// Holds a pile outline enlarged at both ends, as three diameters, two taper angles and a foot
// length. The kAttributes table feeds the shared helpers that load, save and dump it, and its rows
// follow the same order as the parameters of Set. GetSize gives a reduced view made of the three
// diameters.
const wchar_t* const CKelStbSecFigPileRCExtendedTopFoot::ElementName = L"StbSecPile_RC_ExtendedTopFoot";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigPileRCExtendedTopFoot";
}  // namespace

CKelStbSecFigPileRCExtendedTopFoot::CKelStbSecFigPileRCExtendedTopFoot(CKelStbManager* pManager)
    : CKelStbSecFigureAbstract(pManager) {}

const wchar_t* CKelStbSecFigPileRCExtendedTopFoot::GetElementName() const { return ElementName; }

bool CKelStbSecFigPileRCExtendedTopFoot::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecFigPileRCExtendedTopFoot>(
      *this, kAttributes, reader, kClassName, L"Load", kel::sections::UnknownAttributeWithoutBlank(m_pManager, kClassName));
}

bool CKelStbSecFigPileRCExtendedTopFoot::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecFigPileRCExtendedTopFoot>(writer, *this, kAttributes, kClassName);
}

// The top's taper angle comes before the foot's length and angle. With six doubles in a row the
// compiler cannot catch a mix-up, and the values are stored unchecked.
bool CKelStbSecFigPileRCExtendedTopFoot::Set(double dExtendedTop, double dAxial, double dExtendedFoot,
                                             double angleExtendedTopTaper, double lengthExtendedFoot,
                                             double angleExtendedFootTaper) {
  m_dDExtendedTop = dExtendedTop;
  m_dDAxial = dAxial;
  m_dDExtendedFoot = dExtendedFoot;
  m_dAngleExtendedTopTaper = angleExtendedTopTaper;
  m_dLengthExtendedFoot = lengthExtendedFoot;
  m_dAngleExtendedFootTaper = angleExtendedFootTaper;
  return true;
}

// Returns 0 for a null array, otherwise 1 even when fields are still DBL_MIN. After Set(1500,
// 1000, 1800, 30, 900, 12) the slots hold 1000, 1500, 1800, 0; the foot length and both angles are
// left out.
int CKelStbSecFigPileRCExtendedTopFoot::GetSize(double* sizes) const {
  if (!sizes) return 0;
  // Clears the fourth slot, which nothing below fills; the array must therefore hold four doubles,
  // not three.
  kel::sections::ClearValues(sizes, 4);
  sizes[0] = m_dDAxial;
  sizes[1] = m_dDExtendedTop;
  // The foot diameter sits in the third slot here, but in the second for the outline with an
  // enlarged foot alone, so a caller has to know which outline it is asking before reading the
  // slots.
  sizes[2] = m_dDExtendedFoot;
  return 1;
}

int CKelStbSecFigPileRCExtendedTopFoot::GetChamfer(double*) const { return -1; }

void CKelStbSecFigPileRCExtendedTopFoot::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigPileRCExtendedTopFoot>(file, *this, kAttributes,
                                                                 kel::sections::VersionOf(m_pManager));
}
