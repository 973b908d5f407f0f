// CKelStbPlatePos: one plate position.
#include "joints/KelStbPlatePos.h"

using PP = CKelStbPlatePos;

// field                            1.x name               2.0 name               type                write
const KelStbAttribute<PP> CKelStbPlatePos::kAttributes[] = {
    {&PP::m_id,                     L"id",                 L"id",                 ValueKind::Int,     WriteRule::Always},
    {&PP::m_nIdPl,                  L"id_pl",              L"id_pl",              ValueKind::Int,     WriteRule::Always},
    {&PP::m_nKind,                  L"kind",               L"kind",               ValueKind::Int,     WriteRule::Always},
    {&PP::m_dPosX,                  L"pos_X",              L"pos_X",              ValueKind::Double,  WriteRule::Always},
    {&PP::m_dPosY,                  L"pos_Y",              L"pos_Y",              ValueKind::Double,  WriteRule::Always},
    {&PP::m_dPosZ,                  L"pos_Z",              L"pos_Z",              ValueKind::Double,  WriteRule::Always},
    {&PP::m_dVecX,                  L"vec_X",              L"vec_X",              ValueKind::Double,  WriteRule::Always},
    {&PP::m_dVecY,                  L"vec_Y",              L"vec_Y",              ValueKind::Double,  WriteRule::Always},
    {&PP::m_dVecZ,                  L"vec_Z",              L"vec_Z",              ValueKind::Double,  WriteRule::Always},
    {&PP::m_dYVecX,                 L"vecY_X",             L"vecY_X",             ValueKind::Double,  WriteRule::Always},
    {&PP::m_dYVecY,                 L"vecY_Y",             L"vecY_Y",             ValueKind::Double,  WriteRule::Always},
    {&PP::m_dYVecZ,                 L"vecY_Z",             L"vecY_Z",             ValueKind::Double,  WriteRule::Always},
    {&PP::m_dSwingAngle,            L"swing_angle",        L"swing_angle",        ValueKind::Double,  WriteRule::Always},
    {&PP::m_dPostAngle,             L"post_angle",         L"post_angle",         ValueKind::Double,  WriteRule::Always},
};

// A pointer to a literal, fixed before any run-time initialisation, so the plate position list can
// copy it into its own Names whatever the order of the source files.
const wchar_t* const CKelStbPlatePos::ElementName = L"KelStbPlatePos";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbPlatePos";

// Copies X, Y, Z from the array; a missing array is taken as not given rather than read through.
void CopyXyz(const double* from, double& x, double& y, double& z) {
  // Leaves before the first write, so the three targets change together or not at all. An array
  // that is given must hold at least three doubles, since its length cannot be checked here.
  if (!from) return;
  x = from[0];
  y = from[1];
  z = from[2];
}
}  // namespace

CKelStbPlatePos::CKelStbPlatePos(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbPlatePos::~CKelStbPlatePos() = default;

const wchar_t* CKelStbPlatePos::GetElementName() const { return ElementName; }

// The table decides which attribute goes to which field; Save uses the same rows, so what is
// written under a name is read back into the same field.
bool CKelStbPlatePos::Load(kel::XmlReader& reader) { return LoadLeaf<PP>(*this, kAttributes, reader, kClassName); }

bool CKelStbPlatePos::Save(kel::XmlWriter& writer) {
  return SaveElement<PP>(writer, *this, kAttributes, kClassName);
}

// Nothing is checked or normalised: the vectors keep the length they come with, and idPl is stored
// without a lookup of the plate.
bool CKelStbPlatePos::Set(int id, int idPl, int kind, const double* pPos, const double* pVec, const double* pVecY,
                          double swingAngle, double postAngle) {
  m_id = id;
  m_nIdPl = idPl;
  m_nKind = kind;
  // Each array is judged on its own. With pPos given and pVec null, a new object gets its point
  // while the vector stays at DBL_MIN in all three parts; an object set before keeps its earlier
  // vector.
  CopyXyz(pPos, m_dPosX, m_dPosY, m_dPosZ);
  CopyXyz(pVec, m_dVecX, m_dVecY, m_dVecZ);
  CopyXyz(pVecY, m_dYVecX, m_dYVecY, m_dYVecZ);
  // The angles come by value, so they have no "not given" form as the arrays do: a call that
  // should keep them must pass the current ones.
  m_dSwingAngle = swingAngle;
  m_dPostAngle = postAngle;
  return true;
}
