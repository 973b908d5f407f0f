// CKelStbJointBraceSecSteel: the section-steel brace joint.
#include "joints/KelStbJointBraceSecSteel.h"

using SS = CKelStbJointBraceSecSteel;

// The four lengths are spelled "..._lenght" in the file, in reading and in writing.
// field                            1.x name               2.0 name               type                write
const KelStbAttribute<SS> CKelStbJointBraceSecSteel::kAttributes[] = {
    {&SS::m_dThick,                 L"thick",              L"thick",              ValueKind::Double,  WriteRule::Always},
    {&SS::m_dWeldAngle,             L"weld_angle",         L"weld_angle",         ValueKind::Double,  WriteRule::Always},
    {&SS::m_dSteelAngle,            L"steel_angle",        L"steel_angle",        ValueKind::Double,  WriteRule::Always},
    {&SS::m_dCutAngle,              L"cut_angle",          L"cut_angle",          ValueKind::Double,  WriteRule::Always},
    {&SS::m_dWeldLength,            L"weld_lenght",        L"weld_lenght",        ValueKind::Double,  WriteRule::Always},
    {&SS::m_dSteelLength,           L"steel_lenght",       L"steel_lenght",       ValueKind::Double,  WriteRule::Always},
    {&SS::m_dWeldSteelLength,       L"weld_steel_lenght",  L"weld_steel_lenght",  ValueKind::Double,  WriteRule::Always},
    {&SS::m_dCutLength,             L"cut_lenght",         L"cut_lenght",         ValueKind::Double,  WriteRule::Always},
    {&SS::m_sStrength,              L"strength",           L"strength",           ValueKind::Text,    WriteRule::Always},
    {&SS::m_nIdBolt,                L"id_bolt",            L"id_bolt",            ValueKind::Int,     WriteRule::Always},
    {&SS::m_nIdBoltNum,             L"id_bolt_num",        L"id_bolt_num",        ValueKind::Int,     WriteRule::Always},
    {&SS::m_dBoltOffset,            L"bolt_offset",        L"bolt_offset",        ValueKind::Double,  WriteRule::Always},
    {&SS::m_nIdPlateSpl,            L"id_plate_spl",       L"id_plate_spl",       ValueKind::Int,     WriteRule::Always},
    {&SS::m_dGusClear,              L"gus_clear",          L"gus_clear",          ValueKind::Double,  WriteRule::Always},
};

// Holds only the address of a literal, so it is set before any dynamic initialiser runs and can be
// read from other static objects.
const wchar_t* const CKelStbJointBraceSecSteel::ElementName = L"KelStbJointBraceSecSteel";

namespace {
// The unnamed namespace keeps this name local, since the sibling joint sources define a kClassName
// of their own with another value.
constexpr const wchar_t* kClassName = L"CKelStbJointBraceSecSteel";
// Used by the shorter Set alone. Load and Save never compare the stored kind with it.
constexpr const wchar_t* kKind = L"BRACE_SECSTEEL";
}  // namespace

// The fields keep their in-class defaults. DBL_MIN is the smallest positive normal double, not a
// negative one, so a test for an unset length or angle has to compare with DBL_MIN itself; a test
// for below zero would miss it.
CKelStbJointBraceSecSteel::CKelStbJointBraceSecSteel(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointBraceSecSteel::~CKelStbJointBraceSecSteel() = default;

const wchar_t* CKelStbJointBraceSecSteel::GetElementName() const { return ElementName; }

// The same table serves Load, LoadAttributeValue and Save, so a new row reaches all three. The
// array size in the header and both forms of Set have to be changed by hand.
bool CKelStbJointBraceSecSteel::Load(kel::XmlReader& reader) { return LoadJoint<SS>(*this, kAttributes, reader); }

bool CKelStbJointBraceSecSteel::LoadAttribute(kel::XmlReader& reader) {
  std::wstring name;
  std::wstring value;
  // Both strings are filled here before either is used; on failure no field has been touched.
  if (!ReadAttribute(reader, name, value)) return false;
  // This call gives no result back, so a name that nobody knows still ends in true and does not
  // stop the caller.
  LoadAttributeValue(name, value);
  return true;
}

void CKelStbJointBraceSecSteel::LoadAttributeValue(const std::wstring& name, const std::wstring& value) {
  // The kind's own table goes first, and a stored value ends the search. For example, "cut_angle"
  // has a row here, while "weight" has none and goes on to the common attributes.
  if (StoreAttribute<SS>(*this, kAttributes, name, value)) return;
  LoadCommonAttribute(name, value);
}

bool CKelStbJointBraceSecSteel::Save(kel::XmlWriter& writer) {
  // Zero counts as a real plate id. With the default -1 the two splice rows drop out and 12 of the
  // 14 rows remain; with 0 all 14 are written.
  const bool hasSplice = m_nIdPlateSpl >= 0;
  return SaveJoint<SS>(writer, *this, kAttributes, kClassName, [hasSplice](const KelStbAttribute<SS>& row) {
    // Rows are told apart by the member they point to, so renaming an attribute in the table does
    // not break the filter. The clearance follows the plate id and not its own value: a gusClear
    // of 5.0 with plate id -1 is left out and does not survive a save and reload.
    if (IsRowOf(row, &SS::m_nIdPlateSpl) || IsRowOf(row, &SS::m_dGusClear)) return hasSplice;
    return true;
  });
}

bool CKelStbJointBraceSecSteel::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                                    double weldAngle, double steelAngle, double cutAngle, double weldLength,
                                    double steelLength, double weldSteelLength, double cutLength,
                                    const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset,
                                    int idCoord, int idCoordNum, double weight, int idPlateSpl, double gusClear) {
  // The extra szKind argument picks the 21-parameter form, so this does not call itself. Seven of
  // the eight doubles from thick to cutLength have a neighbour of the same type on both sides or
  // at the end, so a swapped pair would still compile.
  return Set(id, szName, kKind, szAttachFace, thick, weldAngle, steelAngle, cutAngle, weldLength, steelLength,
             weldSteelLength, cutLength, szStrength, idBolt, idBoltNum, boltOffset, idCoord, idCoordNum, weight,
             idPlateSpl, gusClear);
}

bool CKelStbJointBraceSecSteel::Set(int id, const wchar_t* szName, const wchar_t* szKind,
                                    const wchar_t* szAttachFace, double thick, double weldAngle, double steelAngle,
                                    double cutAngle, double weldLength, double steelLength, double weldSteelLength,
                                    double cutLength, const wchar_t* szStrength, int idBolt, int idBoltNum,
                                    double boltOffset, int idCoord, int idCoordNum, double weight, int idPlateSpl,
                                    double gusClear) {
  SetCommon(id, szName, szKind, szAttachFace, idCoord, idCoordNum, weight);
  m_dThick = thick;
  m_dWeldAngle = weldAngle;
  m_dSteelAngle = steelAngle;
  m_dCutAngle = cutAngle;
  m_dWeldLength = weldLength;
  m_dSteelLength = steelLength;
  m_dWeldSteelLength = weldSteelLength;
  m_dCutLength = cutLength;
  // Building a std::wstring from a null pointer is undefined, hence the test.
  m_sStrength = szStrength ? szStrength : L"";
  m_nIdBolt = idBolt;
  m_nIdBoltNum = idBoltNum;
  m_dBoltOffset = boltOffset;
  // Any negative id is kept as given and makes the next Save leave out both splice attributes.
  m_nIdPlateSpl = idPlateSpl;
  m_dGusClear = gusClear;
  return true;
}
