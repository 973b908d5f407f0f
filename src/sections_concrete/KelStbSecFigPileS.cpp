// CKelStbSecFigPileS: one steel pile segment.
#include "sections_concrete/KelStbSecFigPileS.h"

// The straight segment.
// field                                         1.x name          2.0 name          type               write
const KelStbAttribute<CKelStbSecFigPileS> CKelStbSecFigPileS::kStraightAttributes[] = {
    {&CKelStbSecFigPileS::m_nIdOrder,            L"id_order",      L"id_order",      ValueKind::Int,    WriteRule::Always},
    {&CKelStbSecFigPileS::m_dLengthPile,         L"length_pile",   L"length_pile",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileS::m_dD,                  L"D",             L"D",             ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileS::m_dT,                  L"t",             L"t",             ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileS::m_sStrength,           L"strength",      L"strength",      ValueKind::Text,   WriteRule::Always},
};

// The rotational and the taper segment.
// field                                         1.x name          2.0 name          type               write
const KelStbAttribute<CKelStbSecFigPileS> CKelStbSecFigPileS::kVaryingAttributes[] = {
    {&CKelStbSecFigPileS::m_nIdOrder,            L"id_order",      L"id_order",      ValueKind::Int,    WriteRule::Always},
    {&CKelStbSecFigPileS::m_dLengthPile,         L"length_pile",   L"length_pile",   ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileS::m_dD,                  L"D1",            L"D1",            ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileS::m_dD2,                 L"D2",            L"D2",            ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileS::m_dT,                  L"t",             L"t",             ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigPileS::m_sStrength,           L"strength",      L"strength",      ValueKind::Text,   WriteRule::Always},
};

// FindSegmentType in the figure container finds a segment's kind by comparing a child's name with
// the result for each kind, so loading and saving share this one list of names. A new kind needs a
// case here and a place in that search.
const wchar_t* CKelStbSecFigPileS::ElementNameOf(enSegmentType type) {
  switch (type) {
    case SEGMENT_STRAIGHT:
      return L"StbSecPile_S_Straight";
    case SEGMENT_ROTATIONAL:
      return L"StbSecPile_S_Rotational";
    case SEGMENT_TAPER:
      return L"StbSecPile_S_Taper";
  }
  // Reached only by a value outside the three kinds; the caller still gets a usable name instead
  // of null.
  return L"StbSecPile_S_Straight";
}

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFigPileS";
}  // namespace

CKelStbSecFigPileS::CKelStbSecFigPileS(CKelStbManager* pManager, enSegmentType type)
    : CKelStbSecFigureAbstract(pManager), m_nType(type) {}

// Load, Save and Dump all take their table from here, so the kind fixed at construction decides
// the vocabulary for all three. Both tables map the first diameter to m_dD, as "D" or as "D1";
// only the varying one reaches m_dD2.
KelStbAttributeTable<CKelStbSecFigPileS> CKelStbSecFigPileS::Attributes() const {
  if (m_nType == SEGMENT_STRAIGHT) return kStraightAttributes;
  return kVaryingAttributes;
}

const wchar_t* CKelStbSecFigPileS::GetElementName() const { return ElementNameOf(m_nType); }

// The hook only logs an unknown attribute and returns true.
bool CKelStbSecFigPileS::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbSecFigPileS>(*this, Attributes(), reader, kClassName, L"Load",
                                      kel::sections::UnknownAttributeWithoutBlank(m_pManager, kClassName));
}

bool CKelStbSecFigPileS::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecFigPileS>(writer, *this, Attributes(), kClassName);
}

// A call without d2 leaves the m_dD2 already held, so calling this again on a varying segment
// keeps its earlier second diameter.
bool CKelStbSecFigPileS::Set(int idOrder, double lengthPile, double d, double t, const wchar_t* strength,
                             double d2) {
  m_nIdOrder = idOrder;
  m_dLengthPile = lengthPile;
  m_dD = d;
  m_dT = t;
  // Assigning a null pointer to a std::wstring is undefined, hence the test.
  m_sStrength = strength ? strength : L"";
  SetIfGiven(m_dD2, d2);
  return true;
}

// The result is 1 although two places are filled: a taper with D1 600 and D2 800 gives 600, 800,
// 0, 0. A straight segment whose D2 was not set shows DBL_MIN in the second place, not 0.
int CKelStbSecFigPileS::GetSize(double* sizes) const {
  if (!sizes) return 0;
  kel::sections::ClearValues(sizes, 4);
  sizes[0] = m_dD;
  sizes[1] = m_dD2;
  return 1;
}

int CKelStbSecFigPileS::GetChamfer(double*) const { return -1; }

// The final true passes the strength through as it is, bypassing FormatUnsetString.
void CKelStbSecFigPileS::Dump(std::FILE* file) const {
  kel::sections::DumpOutline<CKelStbSecFigPileS>(file, *this, Attributes(), kel::sections::VersionOf(m_pManager),
                                                 true);
}
