// CKelStbBase: one column base plate.
#include "joints/KelStbBase.h"

// field                               1.x name        2.0 name        type                write
const KelStbAttribute<CKelStbBase> CKelStbBase::kAttributes[] = {
    {&CKelStbBase::m_id,               L"id",          L"id",          ValueKind::Int,     WriteRule::Always},
    {&CKelStbBase::m_dThick,           L"thick",       L"thick",       ValueKind::Double,  WriteRule::Always},
    {&CKelStbBase::m_dLengthX,         L"length_X",    L"length_X",    ValueKind::Double,  WriteRule::Always},
    {&CKelStbBase::m_dLengthY,         L"length_Y",    L"length_Y",    ValueKind::Double,  WriteRule::Always},
    {&CKelStbBase::m_dCorner1X,        L"corner1_X",   L"corner1_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner1Y,        L"corner1_Y",   L"corner1_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner2X,        L"corner2_X",   L"corner2_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner2Y,        L"corner2_Y",   L"corner2_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner3X,        L"corner3_X",   L"corner3_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner3Y,        L"corner3_Y",   L"corner3_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner4X,        L"corner4_X",   L"corner4_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner4Y,        L"corner4_Y",   L"corner4_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dHenshinX,        L"henshin_X",   L"henshin_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dHenshinY,        L"henshin_Y",   L"henshin_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_sStrength,        L"strength",    L"strength",    ValueKind::Text,    WriteRule::WhenSet},
    {&CKelStbBase::m_nIdBolt,          L"id_bolt",     L"id_bolt",     ValueKind::Int,     WriteRule::WhenSet},
    {&CKelStbBase::m_nIdBoltNum,       L"id_bolt_num", L"id_bolt_num", ValueKind::Int,     WriteRule::WhenSet},
    {&CKelStbBase::m_nTemp,            L"temp",        L"temp",        ValueKind::Int,     WriteRule::WhenSet},
};

// Initialised from a literal, so it is already set when the list's name table in another source
// file copies it, whatever order the files are initialised in.
const wchar_t* const CKelStbBase::ElementName = L"KelStbBase";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbBase";
}  // namespace

CKelStbBase::CKelStbBase(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbBase::~CKelStbBase() = default;

const wchar_t* CKelStbBase::GetElementName() const { return ElementName; }

// Load and Save walk the same attribute table, so a new field needs one row there to be both read
// and written.
bool CKelStbBase::Load(kel::XmlReader& reader) { return LoadLeaf<CKelStbBase>(*this, kAttributes, reader, kClassName); }

bool CKelStbBase::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbBase>(writer, *this, kAttributes, kClassName);
}

// Mixes two rules: id and thickness are overwritten even with unset values, while the other
// arguments change a field only when given. A second call with a null pHenshin and INT_MIN for
// idBolt therefore keeps the offset and bolt id of the first.
bool CKelStbBase::Set(int id, double thick, const double* pLength, const double* pCorners, const double* pHenshin,
                      const wchar_t* szStrength, int idBolt, int idBoltNum, int temp) {
  m_id = id;
  m_dThick = thick;
  // A missing pair is taken as not given rather than read through.
  if (pLength) {
    // The array must hold two values, X then Y; only the pointer itself is checked.
    m_dLengthX = pLength[0];
    m_dLengthY = pLength[1];
  }
  // The array must hold eight values, X and Y for each corner in turn. For pos 2 the pointer moves
  // on by 4, so elements 4 and 5 go to corner 3.
  if (pCorners)
    for (int pos = 0; pos < 4; ++pos) SetCorner(pos, pCorners + 2 * pos);
  if (pHenshin) {
    m_dHenshinX = pHenshin[0];
    m_dHenshinY = pHenshin[1];
  }
  SetIfGiven(m_sStrength, szStrength);
  SetIfGiven(m_nIdBolt, idBolt);
  SetIfGiven(m_nIdBoltNum, idBoltNum);
  SetIfGiven(m_nTemp, temp);
  // There is no failing path: missing arguments are skipped, not reported.
  return true;
}

// Maps a zero-based index to the one-based corner fields, which are separate members because the
// attribute table points to each by name. The result points into this object, so it is valid only
// as long as the plate is.
double* CKelStbBase::CornerField(int nPos, bool bY) {
  switch (nPos) {
    case 0: return bY ? &m_dCorner1Y : &m_dCorner1X;
    case 1: return bY ? &m_dCorner2Y : &m_dCorner2X;
    case 2: return bY ? &m_dCorner3Y : &m_dCorner3X;
    case 3: return bY ? &m_dCorner4Y : &m_dCorner4X;
    default: return nullptr;
  }
}

double CKelStbBase::GetCornerX(int nPos) const {
  // The cast lets the const getters share the lookup with SetCorner; the field is only read
  // through it, which keeps the getter truly const.
  const double* field = const_cast<CKelStbBase*>(this)->CornerField(nPos, false);
  // DBL_MIN is also the initial value of each corner field, so a caller cannot tell a bad index
  // from a corner that was not given.
  return field ? *field : DBL_MIN;
}

double CKelStbBase::GetCornerY(int nPos) const {
  const double* field = const_cast<CKelStbBase*>(this)->CornerField(nPos, true);
  return field ? *field : DBL_MIN;
}

void CKelStbBase::SetCorner(int nPos, const double* pXY) {
  double* x = CornerField(nPos, false);
  double* y = CornerField(nPos, true);
  // Testing x alone covers y too, because CornerField returns null for both or for neither with
  // the same index. Both tests come before the first write, so a corner is never half changed.
  if (!x || !pXY) return;
  *x = pXY[0];
  *y = pXY[1];
}
