// CKelStbJointBraceCrossSection: the cross-section brace joint.
#include "joints/KelStbJointBraceCrossSection.h"

using BC = CKelStbJointBraceCrossSection;

// The cover sizes are spelled "conver_..." in the file, the cover grade "cover_strength". The counts and
// the cover sizes after cover_thick are written under the rule of the id or thickness before them (Save).
// field                               1.x name                   2.0 name                   type                write
const KelStbAttribute<BC> CKelStbJointBraceCrossSection::kAttributes[] = {
    {&BC::m_sGoodsName,                L"goods_name",             L"goods_name",             ValueKind::Text,    WriteRule::WhenSet},
    {&BC::m_dCoverThick,               L"conver_thick",           L"conver_thick",           ValueKind::Double,  WriteRule::OutsideBand},
    {&BC::m_dCoverWidth,               L"conver_width",           L"conver_width",           ValueKind::Double,  WriteRule::Always},
    {&BC::m_dCoverHeight,              L"conver_height",          L"conver_height",          ValueKind::Double,  WriteRule::Always},
    {&BC::m_sCoverStrength,            L"cover_strength",         L"cover_strength",         ValueKind::Text,    WriteRule::Always},
    {&BC::m_nIdPlateHagoEnd,           L"id_plate_hago_end",      L"id_plate_hago_end",      ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdPlateHagoWing,          L"id_plate_hago_wing",     L"id_plate_hago_wing",     ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdPlateHagoNumWing,       L"id_plate_hago_num_wing", L"id_plate_hago_num_wing", ValueKind::Int,     WriteRule::Always},
    {&BC::m_nIdPlateGusEnd,            L"id_plate_gus_end",       L"id_plate_gus_end",       ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdPlateGusWing,           L"id_plate_gus_wing",      L"id_plate_gus_wing",      ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdPlateGusNumWing,        L"id_plate_gus_num_wing",  L"id_plate_gus_num_wing",  ValueKind::Int,     WriteRule::Always},
    {&BC::m_nIdPlateSplEnd,            L"id_plate_spl_end",       L"id_plate_spl_end",       ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdPlateSplWing,           L"id_plate_spl_wing",      L"id_plate_spl_wing",      ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdBoltEnd,                L"id_bolt_end",            L"id_bolt_end",            ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdBoltNumEnd,             L"id_bolt_num_end",        L"id_bolt_num_end",        ValueKind::Int,     WriteRule::Always},
    {&BC::m_nIdBoltWing,               L"id_bolt_wing",           L"id_bolt_wing",           ValueKind::Int,     WriteRule::NonNegative},
    {&BC::m_nIdBoltNumWing,            L"id_bolt_num_wing",       L"id_bolt_num_wing",       ValueKind::Int,     WriteRule::Always},
    {&BC::m_dPosX,                     L"pos_X",                  L"pos_X",                  ValueKind::Double,  WriteRule::Always},
    {&BC::m_dPosY,                     L"pos_Y",                  L"pos_Y",                  ValueKind::Double,  WriteRule::Always},
    {&BC::m_dPosZ,                     L"pos_Z",                  L"pos_Z",                  ValueKind::Double,  WriteRule::Always},
    {&BC::m_dHagoWidthEnd,             L"hago_width_end",         L"hago_width_end",         ValueKind::Double,  WriteRule::Always},
    {&BC::m_dHagoWidthWing,            L"hago_width_wing",        L"hago_width_wing",        ValueKind::Double,  WriteRule::Always},
    {&BC::m_dGusClear,                 L"gus_clear",              L"gus_clear",              ValueKind::Double,  WriteRule::Always},
};

const wchar_t* const CKelStbJointBraceCrossSection::ElementName = L"KelStbJointBraceCrossSection";

namespace {
// Names the class in the messages of Save only; those of Load carry CKelStbJoint, which LoadJoint
// passes for every kind.
constexpr const wchar_t* kClassName = L"CKelStbJointBraceCrossSection";
// Set stores this code. Load does not enforce it: the kind then is whatever text the element
// holds.
constexpr const wchar_t* kKind = L"BRACE_CROSS";

// A cover thickness within this band of zero means the joint has no cover.
constexpr double kCoverBand = 0.0001;

// Both limits count as no cover: 0.0001 gives false, 0.00011 and -6.0 give true. An unset
// thickness is DBL_MIN, a tiny positive number far inside the band, so a new joint has no cover.
bool HasCover(double coverThick) { return coverThick < -kCoverBand || coverThick > kCoverBand; }
}  // namespace

CKelStbJointBraceCrossSection::CKelStbJointBraceCrossSection(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointBraceCrossSection::~CKelStbJointBraceCrossSection() = default;

const wchar_t* CKelStbJointBraceCrossSection::GetElementName() const { return ElementName; }

// The table above is tried first, then the common names. A plate or bolt id that the element lacks
// stays -1 on a new joint, which Save takes as no reference.
bool CKelStbJointBraceCrossSection::Load(kel::XmlReader& reader) { return LoadJoint<BC>(*this, kAttributes, reader); }

// Rows that depend on another field are decided here, since a table rule sees only its own value.
// With id_plate_hago_wing 7 and a count of 2 both are written; with the id at -1 both are left
// out, even if the count still holds 2.
bool CKelStbJointBraceCrossSection::Save(kel::XmlWriter& writer) {
  const bool cover = HasCover(m_dCoverThick);
  const bool hagoWing = m_nIdPlateHagoWing >= 0;
  const bool gusWing = m_nIdPlateGusWing >= 0;
  const bool boltEnd = m_nIdBoltEnd >= 0;
  const bool boltWing = m_nIdBoltWing >= 0;
  // SaveJoint asks this once for each row, in table order. False skips the row silently and is not
  // a write failure. The flags are captured by value, so the answers do not change while the
  // element is being written.
  return SaveJoint<BC>(writer, *this, kAttributes, kClassName, [=](const KelStbAttribute<BC>& row) {
    if (IsRowOf(row, &BC::m_dCoverWidth) || IsRowOf(row, &BC::m_dCoverHeight) ||
        IsRowOf(row, &BC::m_sCoverStrength))
      return cover;
    // The count rows have the rule Always, so without these tests a joint with no such plate or
    // bolt would write its unset count, -2147483648.
    if (IsRowOf(row, &BC::m_nIdPlateHagoNumWing)) return hagoWing;
    if (IsRowOf(row, &BC::m_nIdPlateGusNumWing)) return gusWing;
    if (IsRowOf(row, &BC::m_nIdBoltNumEnd)) return boltEnd;
    if (IsRowOf(row, &BC::m_nIdBoltNumWing)) return boltWing;
    // True only lets the row through; its own rule still applies, so a negative id or an empty
    // goods_name stays out of the file.
    return true;
  });
}

// Can be called again on a joint in use, but it is not a full reset: a null goods name, a cover
// thickness near zero and a null position each leave the earlier value in place.
bool CKelStbJointBraceCrossSection::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace,
                                        const wchar_t* szGoodsName, double coverThick, double coverWidth,
                                        double coverHeight, const wchar_t* szCoverStrength, int idPlateHagoEnd,
                                        int idPlateHagoWing, int idPlateHagoNumWing, int idPlateGusEnd,
                                        int idPlateGusWing, int idPlateGusNumWing, int idPlateSplEnd,
                                        int idPlateSplWing, int idBoltEnd, int idBoltNumEnd, int idBoltWing,
                                        int idBoltNumWing, const double* pPos, double hagoWidthEnd,
                                        double hagoWidthWing, double gusClear) {
  // A cross-section joint has no coordinate run and no stored weight of its own: those three are fixed.
  SetCommon(id, szName, kKind, szAttachFace, -1, 0, 0.0);
  // Null keeps the old text here, whereas a null szName or szAttachFace empties its field in
  // SetCommon.
  SetIfGiven(m_sGoodsName, szGoodsName);
  // A thickness of about zero means no cover: the cover fields keep what they held.
  if (HasCover(coverThick)) {
    // The sizes are replaced together, so width and height always belong to this thickness. After
    // a Set with 6.0, a second one with 0.0 keeps 6.0 and its sizes, and Save still writes them.
    m_dCoverThick = coverThick;
    m_dCoverWidth = coverWidth;
    m_dCoverHeight = coverHeight;
    SetIfGiven(m_sCoverStrength, szCoverStrength);
  }
  // From here on ids and counts are stored as given. A negative id is how a caller says that there
  // is no such plate or bolt.
  m_nIdPlateHagoEnd = idPlateHagoEnd;
  m_nIdPlateHagoWing = idPlateHagoWing;
  // Stored even when the wing id is negative; the getter then still returns it, and only Save
  // hides it.
  m_nIdPlateHagoNumWing = idPlateHagoNumWing;
  m_nIdPlateGusEnd = idPlateGusEnd;
  m_nIdPlateGusWing = idPlateGusWing;
  m_nIdPlateGusNumWing = idPlateGusNumWing;
  // The splice plates have no count, so the NonNegative rule of their rows is all that decides
  // whether they are written.
  m_nIdPlateSplEnd = idPlateSplEnd;
  m_nIdPlateSplWing = idPlateSplWing;
  m_nIdBoltEnd = idBoltEnd;
  m_nIdBoltNumEnd = idBoltNumEnd;
  m_nIdBoltWing = idBoltWing;
  m_nIdBoltNumWing = idBoltNumWing;
  // A missing position is taken as not given rather than read through.
  if (pPos) {
    // The array must hold at least three doubles, in the order X, Y, Z; its length cannot be
    // checked here.
    m_dPosX = pPos[0];
    m_dPosY = pPos[1];
    m_dPosZ = pPos[2];
  }
  // These two widths and the clearance are written on every save, so a value of 0.0 appears in the
  // file too.
  m_dHagoWidthEnd = hagoWidthEnd;
  m_dHagoWidthWing = hagoWidthWing;
  m_dGusClear = gusClear;
  return true;
}

// The side getters answer the unset value for a side other than the end (0) or the wing (1).
int CKelStbJointBraceCrossSection::GetIdPlateSpl(int nFlg) const {
  // A side without a plate normally gives -1 and a wrong side gives INT_MIN. Both are negative, so
  // a caller testing for 0 or more handles the two alike.
  if (nFlg == kEnd) return m_nIdPlateSplEnd;
  return nFlg == kWing ? m_nIdPlateSplWing : INT_MIN;
}

int CKelStbJointBraceCrossSection::GetIdBolt(int nFlg) const {
  if (nFlg == kEnd) return m_nIdBoltEnd;
  return nFlg == kWing ? m_nIdBoltWing : INT_MIN;
}

// INT_MIN is also the unset count, so the result alone does not tell a wrong side from a count
// never given.
int CKelStbJointBraceCrossSection::GetIdBoltNum(int nFlg) const {
  if (nFlg == kEnd) return m_nIdBoltNumEnd;
  return nFlg == kWing ? m_nIdBoltNumWing : INT_MIN;
}

// DBL_MIN is the smallest positive normal double, not a negative number: a test for less than zero
// does not catch a wrong side or an unset width.
double CKelStbJointBraceCrossSection::GetHagoWidth(int nFlg) const {
  if (nFlg == kEnd) return m_dHagoWidthEnd;
  return nFlg == kWing ? m_dHagoWidthWing : DBL_MIN;
}
