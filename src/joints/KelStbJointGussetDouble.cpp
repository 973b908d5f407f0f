// CKelStbJointGussetDouble: the gusset joint with a pair of plates.
#include "joints/KelStbJointGussetDouble.h"

using GD = CKelStbJointGussetDouble;

// field                        1.x name           2.0 name           type                write
const KelStbAttribute<GD> CKelStbJointGussetDouble::kAttributes[] = {
    {&GD::m_dThick,             L"thick",          L"thick",          ValueKind::Double,  WriteRule::Always},
    {&GD::m_sStrength,          L"strength",       L"strength",       ValueKind::Text,    WriteRule::Always},
    {&GD::m_dPlDist,            L"pl_dist",        L"pl_dist",        ValueKind::Double,  WriteRule::Always},
    {&GD::m_nIdCoord2,          L"id_coord2",      L"id_coord2",      ValueKind::Int,     WriteRule::Always},
    {&GD::m_nIdCoordNum2,       L"id_coord_num2",  L"id_coord_num2",  ValueKind::Int,     WriteRule::Always},
    {&GD::m_dWeight2,           L"weight2",        L"weight2",        ValueKind::Double,  WriteRule::Always},
    {&GD::m_nIdBolt,            L"id_bolt",        L"id_bolt",        ValueKind::Int,     WriteRule::Always},
    {&GD::m_nIdBoltNum,         L"id_bolt_num",    L"id_bolt_num",    ValueKind::Int,     WriteRule::Always},
    {&GD::m_dBoltOffset,        L"bolt_offset",    L"bolt_offset",    ValueKind::Double,  WriteRule::Always},
};

// The element name is separate from the kind text "CG_GUS_DBL" that Set gives the joint.
const wchar_t* const CKelStbJointGussetDouble::ElementName = L"KelStbJointGussetDouble";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointGussetDouble";
}  // namespace

// Numbers start at DBL_MIN or INT_MIN and the grade starts empty, so a joint that was never filled
// can be told from one holding zeros.
CKelStbJointGussetDouble::CKelStbJointGussetDouble(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointGussetDouble::~CKelStbJointGussetDouble() = default;

const wchar_t* CKelStbJointGussetDouble::GetElementName() const { return ElementName; }

// Resets nothing itself before handing over to LoadJoint with the table that Save also uses.
bool CKelStbJointGussetDouble::Load(kel::XmlReader& reader) { return LoadJoint<GD>(*this, kAttributes, reader); }

bool CKelStbJointGussetDouble::Save(kel::XmlWriter& writer) {
  // The nine rows are all marked Always, so no kind or value is tested here as it is in the CT
  // joint.
  return SaveJoint<GD>(writer, *this, kAttributes, kClassName);
}

// The two coordinate runs are far apart in the list: idCoord and idCoordNum come before the first
// weight, idCoord2 and idCoordNum2 after plDist.
bool CKelStbJointGussetDouble::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                                   int idCoord, int idCoordNum, double weight, const wchar_t* szStrength,
                                   double plDist, int idCoord2, int idCoordNum2, double weight2, int idBolt,
                                   int idBoltNum, double boltOffset) {
  // The first run and weight become common joint values; the second set is held in this class
  // under names ending in 2.
  SetCommon(id, szName, L"CG_GUS_DBL", szAttachFace, idCoord, idCoordNum, weight);
  m_dThick = thick;
  // The null test is needed because a std::wstring cannot be assigned from a null pointer.
  m_sStrength = szStrength ? szStrength : L"";
  m_dPlDist = plDist;
  m_nIdCoord2 = idCoord2;
  m_nIdCoordNum2 = idCoordNum2;
  // Taken as given: it is neither derived from the first weight nor added to it.
  m_dWeight2 = weight2;
  m_nIdBolt = idBolt;
  m_nIdBoltNum = idBoltNum;
  m_dBoltOffset = boltOffset;
  return true;
}
