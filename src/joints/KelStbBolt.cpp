// CKelStbBolt: one bolt group.
#include "joints/KelStbBolt.h"

// field                               1.x name      2.0 name      type                write
const KelStbAttribute<CKelStbBolt> CKelStbBolt::kAttributes[] = {
    {&CKelStbBolt::m_id,               L"id",        L"id",        ValueKind::Int,     WriteRule::Always},
    {&CKelStbBolt::m_nKind,            L"kind",      L"kind",      ValueKind::Int,     WriteRule::Always},
    {&CKelStbBolt::m_nAncKind,         L"anc_kind",  L"anc_kind",  ValueKind::Int,     WriteRule::Always},
    {&CKelStbBolt::m_dKei,             L"kei",       L"kei",       ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dLength,          L"length",    L"length",    ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_nCount,           L"count",     L"count",     ValueKind::Int,     WriteRule::Always},
    {&CKelStbBolt::m_sStrength,        L"strength",  L"strength",  ValueKind::Text,    WriteRule::Always},
    {&CKelStbBolt::m_dStartX,          L"start_X",   L"start_X",   ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dStartY,          L"start_Y",   L"start_Y",   ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dStartZ,          L"start_Z",   L"start_Z",   ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dEndX,            L"end_X",     L"end_X",     ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dEndY,            L"end_Y",     L"end_Y",     ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dEndZ,            L"end_Z",     L"end_Z",     ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dTipX,            L"tip_X",     L"tip_X",     ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dTipY,            L"tip_Y",     L"tip_Y",     ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dTipZ,            L"tip_Z",     L"tip_Z",     ValueKind::Double,  WriteRule::Always},
    {&CKelStbBolt::m_dWeight,          L"weight",    L"weight",    ValueKind::Double,  WriteRule::Always},
};

// A constant taken from a literal, so the bolt list's name table can copy it during start-up
// without depending on the order in which source files are initialised.
const wchar_t* const CKelStbBolt::ElementName = L"KelStbBolt";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbBolt";

// Copies X, Y, Z from the array; a missing array is taken as not given rather than read through.
void CopyPoint(const double* from, double& x, double& y, double& z) {
  // Returning before the first assignment keeps all three coordinates as they were. A non-null
  // array must hold three values, as its size cannot be checked here.
  if (!from) return;
  x = from[0];
  y = from[1];
  z = from[2];
}
}  // namespace

// The remaining fields start from the unset values given in the class, INT_MIN or DBL_MIN, until
// Load or Set fills them.
CKelStbBolt::CKelStbBolt(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbBolt::~CKelStbBolt() = default;

const wchar_t* CKelStbBolt::GetElementName() const { return ElementName; }

// Uses the same attribute table as Save, so the names read and the names written cannot drift
// apart.
bool CKelStbBolt::Load(kel::XmlReader& reader) { return LoadLeaf<CKelStbBolt>(*this, kAttributes, reader, kClassName); }

bool CKelStbBolt::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbBolt>(writer, *this, kAttributes, kClassName);
}

// Suited to filling a whole bolt group at once, not to changing one value: passing INT_MIN for
// count turns a stored count of 4 back into unset. Only the three points can be left out without
// losing what they hold.
bool CKelStbBolt::Set(int id, int kind, int ancKind, double kei, double length, int count,
                      const wchar_t* szStrength, const double* pStart, const double* pEnd, const double* pTip,
                      double weight) {
  m_id = id;
  m_nKind = kind;
  m_nAncKind = ancKind;
  m_dKei = kei;
  m_dLength = length;
  m_nCount = count;
  // The null test is needed because a std::wstring must not be assigned a null pointer. Unlike the
  // base plate's Set, a null here clears an earlier strength instead of keeping it.
  m_sStrength = szStrength ? szStrength : L"";
  // The points are handled independently: a call with pStart {0, 0, 500} and a null pEnd moves the
  // start and keeps the old end.
  CopyPoint(pStart, m_dStartX, m_dStartY, m_dStartZ);
  CopyPoint(pEnd, m_dEndX, m_dEndY, m_dEndZ);
  CopyPoint(pTip, m_dTipX, m_dTipY, m_dTipZ);
  // Stored exactly as passed; it is not derived from size, length or count, so a caller that
  // changes those must supply a matching weight.
  m_dWeight = weight;
  return true;
}
