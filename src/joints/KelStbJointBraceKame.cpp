// CKelStbJointBraceKame: the kame brace joint.
#include "joints/KelStbJointBraceKame.h"

using BK = CKelStbJointBraceKame;

// field                            1.x name               2.0 name               type                write
const KelStbAttribute<BK> CKelStbJointBraceKame::kAttributes[] = {
    {&BK::m_dThick,                 L"thick",              L"thick",              ValueKind::Double,  WriteRule::Always},
    {&BK::m_sStrength,              L"strength",           L"strength",           ValueKind::Text,    WriteRule::Always},
    {&BK::m_nIdBolt,                L"id_bolt",            L"id_bolt",            ValueKind::Int,     WriteRule::Always},
    {&BK::m_nIdBoltNum,             L"id_bolt_num",        L"id_bolt_num",        ValueKind::Int,     WriteRule::Always},
    {&BK::m_dBoltOffset,            L"bolt_offset",        L"bolt_offset",        ValueKind::Double,  WriteRule::Always},
};

const wchar_t* const CKelStbJointBraceKame::ElementName = L"KelStbJointBraceKame";

namespace {
// Appears in the messages of Save; LoadJoint reports under the base class name instead.
constexpr const wchar_t* kClassName = L"CKelStbJointBraceKame";
constexpr const wchar_t* kKind = L"BRACE_KAME";
}  // namespace

CKelStbJointBraceKame::CKelStbJointBraceKame(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointBraceKame::~CKelStbJointBraceKame() = default;

const wchar_t* CKelStbJointBraceKame::GetElementName() const { return ElementName; }

bool CKelStbJointBraceKame::Load(kel::XmlReader& reader) { return LoadJoint<BK>(*this, kAttributes, reader); }

// No row filter is passed and all five rows have the rule Always, so the plate and bolt attributes
// follow the common ones on every save, even when id_bolt is negative.
bool CKelStbJointBraceKame::Save(kel::XmlWriter& writer) {
  return SaveJoint<BK>(writer, *this, kAttributes, kClassName);
}

// The order differs from SetCommon: thick comes before the coordinate run, and the grade after the
// weight. The two id and count pairs are all plain ints, so swapping them still compiles.
bool CKelStbJointBraceKame::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                                int idCoord, int idCoordNum, double weight, const wchar_t* szStrength, int idBolt,
                                int idBoltNum, double boltOffset) {
  // The kind is fixed here, so callers cannot pass another one.
  SetCommon(id, szName, kKind, szAttachFace, idCoord, idCoordNum, weight);
  m_dThick = thick;
  // A null grade clears the old one, unlike the cover grade of the cross-section joint, which
  // keeps it.
  m_sStrength = szStrength ? szStrength : L"";
  // Neither the id nor the count is checked against the other or against existing bolts.
  m_nIdBolt = idBolt;
  m_nIdBoltNum = idBoltNum;
  m_dBoltOffset = boltOffset;
  return true;
}
