// CKelStbJointGusset1: the gusset joint with one plate.
#include "joints/KelStbJointGusset1.h"

using G1 = CKelStbJointGusset1;

// field                          1.x name             2.0 name             type                write
const KelStbAttribute<G1> CKelStbJointGusset1::kAttributes[] = {
    {&G1::m_dThick,               L"thick",            L"thick",            ValueKind::Double,  WriteRule::Always},
    {&G1::m_dWidth,               L"width",            L"width",            ValueKind::Double,  WriteRule::Always},
    {&G1::m_dHeight,              L"height",           L"height",           ValueKind::Double,  WriteRule::Always},
    {&G1::m_dJunctionPos,         L"junction_pos",     L"junction_pos",     ValueKind::Double,  WriteRule::Always},
    {&G1::m_dJunctionPos2,        L"junction_pos2",    L"junction_pos2",    ValueKind::Double,  WriteRule::Always},
    {&G1::m_dJunctionWidth,       L"junction_width",   L"junction_width",   ValueKind::Double,  WriteRule::Always},
    {&G1::m_dJunctionHeight,      L"junction_height",  L"junction_height",  ValueKind::Double,  WriteRule::Always},
    {&G1::m_dSlopeAngle,          L"slope_angle",      L"slope_angle",      ValueKind::Double,  WriteRule::Always},
    {&G1::m_dEdgeAngle,           L"edge_angle",       L"edge_angle",       ValueKind::Double,  WriteRule::Always},
    {&G1::m_sKatabaType,          L"kataba_type",      L"kataba_type",      ValueKind::Text,    WriteRule::Always},
    {&G1::m_nIdBolt,              L"id_bolt",          L"id_bolt",          ValueKind::Int,     WriteRule::Always},
    {&G1::m_nIdBoltNum,           L"id_bolt_num",      L"id_bolt_num",      ValueKind::Int,     WriteRule::Always},
    {&G1::m_dBoltOffset,          L"bolt_offset",      L"bolt_offset",      ValueKind::Double,  WriteRule::Always},
    {&G1::m_sStrength,            L"strength",         L"strength",         ValueKind::Text,    WriteRule::Always},
};

// GetElementName hands out this same pointer; it refers to a literal, so callers must not free it.
const wchar_t* const CKelStbJointGusset1::ElementName = L"KelStbJointGusset1";

namespace {
// There is no kind constant beside it, because this joint serves more than one kind and Set takes
// the text from its caller.
constexpr const wchar_t* kClassName = L"CKelStbJointGusset1";
}  // namespace

// Until Load or Set runs, the numbers hold DBL_MIN or INT_MIN and the two texts are empty. Zero is
// therefore a given value, not a sign of an unset one.
CKelStbJointGusset1::CKelStbJointGusset1(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointGusset1::~CKelStbJointGusset1() = default;

const wchar_t* CKelStbJointGusset1::GetElementName() const { return ElementName; }

// Names are matched through kAttributes, so a field without a row there is never filled from a
// file, even if Set stores it.
bool CKelStbJointGusset1::Load(kel::XmlReader& reader) { return LoadJoint<G1>(*this, kAttributes, reader); }

bool CKelStbJointGusset1::Save(kel::XmlWriter& writer) {
  // No row filter is passed, unlike in a joint with an optional splice plate. All 14 rows are
  // marked Always, so fields that were never given are written too, with their unset markers.
  return SaveJoint<G1>(writer, *this, kAttributes, kClassName);
}

// The parameter order differs from the section-steel joint: here the strength follows the bolt
// data, and the coordinate ids and weight come last. Check the positions when copying a call from
// one joint to the other.
bool CKelStbJointGusset1::Set(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                              double thick, double width, double height, double junctionPos,
                              double junctionPos2, double junctionWidth, double junctionHeight,
                              double slopeAngle, double edgeAngle, const wchar_t* szKatabaType, int idBolt,
                              int idBoltNum, double boltOffset, const wchar_t* szStrength, int idCoord,
                              int idCoordNum, double weight) {
  // The base keeps these seven values; the rest of the method fills only this class's own 14
  // fields.
  SetCommon(id, szName, szKind, szAttachFace, idCoord, idCoordNum, weight);
  m_dThick = thick;
  m_dWidth = width;
  m_dHeight = height;
  // The two junction positions are independent fields; neither is derived from the other, and
  // their order is not checked.
  m_dJunctionPos = junctionPos;
  m_dJunctionPos2 = junctionPos2;
  m_dJunctionWidth = junctionWidth;
  m_dJunctionHeight = junctionHeight;
  m_dSlopeAngle = slopeAngle;
  m_dEdgeAngle = edgeAngle;
  // A null text clears what an earlier Load or Set left, rather than keeping it.
  m_sKatabaType = szKatabaType ? szKatabaType : L"";
  // The ids are stored as plain numbers, without looking up the bolt they refer to, so the joint
  // can be set before that bolt exists.
  m_nIdBolt = idBolt;
  m_nIdBoltNum = idBoltNum;
  m_dBoltOffset = boltOffset;
  m_sStrength = szStrength ? szStrength : L"";
  // Every path ends here, so the result tells nothing about whether the values make sense.
  return true;
}
