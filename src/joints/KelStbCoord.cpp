// CKelStbCoord: one coordinate.
#include "joints/KelStbCoord.h"

// field                               1.x name    2.0 name    type                write
const KelStbAttribute<CKelStbCoord> CKelStbCoord::kAttributes[] = {
    {&CKelStbCoord::m_id,              L"id",      L"id",      ValueKind::Int,     WriteRule::Always},
    {&CKelStbCoord::m_dPosX,           L"pos_X",   L"pos_X",   ValueKind::Double,  WriteRule::Always},
    {&CKelStbCoord::m_dPosY,           L"pos_Y",   L"pos_Y",   ValueKind::Double,  WriteRule::Always},
    {&CKelStbCoord::m_dPosZ,           L"pos_Z",   L"pos_Z",   ValueKind::Double,  WriteRule::Always},
    {&CKelStbCoord::m_nCutType,        L"cuttype", L"cuttype", ValueKind::Int,     WriteRule::Always},
    {&CKelStbCoord::m_dCutLen,         L"cutlen",  L"cutlen",  ValueKind::Double,  WriteRule::Always},
};

const wchar_t* const CKelStbCoord::ElementName = L"KelStbCoord";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbCoord";
}  // namespace

CKelStbCoord::CKelStbCoord(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbCoord::~CKelStbCoord() = default;

const wchar_t* CKelStbCoord::GetElementName() const { return ElementName; }

// The table passed here is also the one Save uses, so each attribute is read and written under one
// definition.
bool CKelStbCoord::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbCoord>(*this, kAttributes, reader, kClassName);
}

bool CKelStbCoord::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbCoord>(writer, *this, kAttributes, kClassName);
}

// On a second call a null pPos keeps the earlier point, but the cut type and length are still
// replaced, so the old point may end up beside new cut values.
bool CKelStbCoord::Set(int id, const double* pPos, int cutType, double cutLen) {
  m_id = id;
  // A missing point is taken as not given rather than read through.
  if (pPos) {
    // The array must hold three values in the order X, Y, Z; {100, 200, 300} sets pos_Z to 300.
    m_dPosX = pPos[0];
    m_dPosY = pPos[1];
    m_dPosZ = pPos[2];
  }
  // Stored without any check, so INT_MIN here and DBL_MIN for the length put the fields back to
  // unset.
  m_nCutType = cutType;
  m_dCutLen = cutLen;
  return true;
}
