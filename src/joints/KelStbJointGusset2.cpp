// CKelStbJointGusset2: the gusset joint with a splice plate.
#include "joints/KelStbJointGusset2.h"

using G2 = CKelStbJointGusset2;

// field                          1.x name              2.0 name              type                write
const KelStbAttribute<G2> CKelStbJointGusset2::kAttributes[] = {
    {&G2::m_dThick,               L"thick",             L"thick",             ValueKind::Double,  WriteRule::Always},
    {&G2::m_dWidth,               L"width",             L"width",             ValueKind::Double,  WriteRule::Always},
    {&G2::m_dHeight,              L"height",            L"height",            ValueKind::Double,  WriteRule::Always},
    {&G2::m_dSplThick,            L"spl_thick",         L"spl_thick",         ValueKind::Double,  WriteRule::Always},
    {&G2::m_dSplWidth,            L"spl_width",         L"spl_width",         ValueKind::Double,  WriteRule::Always},
    {&G2::m_dSplHeight,           L"spl_height",        L"spl_height",        ValueKind::Double,  WriteRule::Always},
    {&G2::m_dSplPosX,             L"spl_pos_x",         L"spl_pos_x",         ValueKind::Double,  WriteRule::Always},
    {&G2::m_dSplPosY,             L"spl_pos_y",         L"spl_pos_y",         ValueKind::Double,  WriteRule::Always},
    {&G2::m_dSlopeAngle,          L"slope_angle",       L"slope_angle",       ValueKind::Double,  WriteRule::Always},
    {&G2::m_nIdBolt,              L"id_bolt",           L"id_bolt",           ValueKind::Int,     WriteRule::Always},
    {&G2::m_nIdBoltNum,           L"id_bolt_num",       L"id_bolt_num",       ValueKind::Int,     WriteRule::Always},
    {&G2::m_sStrength,            L"strength",          L"strength",          ValueKind::Text,    WriteRule::Always},
    {&G2::m_sStrengthSpl,         L"strength_spl",      L"strength_spl",      ValueKind::Text,    WriteRule::Always},
    {&G2::m_nSplIdCoord,          L"spl_id_coord",      L"spl_id_coord",      ValueKind::Int,     WriteRule::Always},
    {&G2::m_nSplIdCoordNum,       L"spl_id_coord_num",  L"spl_id_coord_num",  ValueKind::Int,     WriteRule::Always},
    {&G2::m_dSplWeight,           L"spl_weight",        L"spl_weight",        ValueKind::Double,  WriteRule::Always},
};

// Both the pointer and the text are constant, so the name is ready before any run-time
// initialisation of other globals starts.
const wchar_t* const CKelStbJointGusset2::ElementName = L"KelStbJointGusset2";

namespace {
// Given to SaveJoint beside the object. It has the leading C that ElementName lacks, so the two
// texts are not interchangeable.
constexpr const wchar_t* kClassName = L"CKelStbJointGusset2";
}  // namespace

// The fields take their start values from the initialisers in the class. DBL_MIN is the smallest
// positive normal double, about 2.2e-308, not a large negative number, so a size not yet given
// cannot be found with a test for below zero; the ids start at INT_MIN and can.
CKelStbJointGusset2::CKelStbJointGusset2(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointGusset2::~CKelStbJointGusset2() = default;

const wchar_t* CKelStbJointGusset2::GetElementName() const { return ElementName; }

// The explicit G2 ties the member pointers of kAttributes to this class. Nothing is reset here
// before the read, unlike in the CT joint.
bool CKelStbJointGusset2::Load(kel::XmlReader& reader) { return LoadJoint<G2>(*this, kAttributes, reader); }

bool CKelStbJointGusset2::Save(kel::XmlWriter& writer) {
  // Save walks the same table as Load, so an attribute added as a row of kAttributes needs no
  // change in either function.
  return SaveJoint<G2>(writer, *this, kAttributes, kClassName);
}

// Nine doubles stand in a row from thick to slopeAngle, and four ints from idCoord to
// splIdCoordNum. The compiler accepts two swapped neighbours without a word, so check calls
// against this order.
bool CKelStbJointGusset2::Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick,
                              double width, double height, double splThick, double splWidth, double splHeight,
                              double splPosX, double splPosY, double slopeAngle, int idBolt, int idBoltNum,
                              const wchar_t* szStrength, const wchar_t* szStrengthSpl, int idCoord,
                              int idCoordNum, int splIdCoord, int splIdCoordNum, double weight,
                              double splWeight) {
  // The kind is a fixed text here, not an argument. The first coordinate run and weight go to the
  // common part, while splIdCoord, splIdCoordNum and splWeight stay in this class.
  SetCommon(id, szName, L"CG_GUS2", szAttachFace, idCoord, idCoordNum, weight);
  m_dThick = thick;
  m_dWidth = width;
  m_dHeight = height;
  m_dSplThick = splThick;
  m_dSplWidth = splWidth;
  m_dSplHeight = splHeight;
  m_dSplPosX = splPosX;
  m_dSplPosY = splPosY;
  m_dSlopeAngle = slopeAngle;
  m_nIdBolt = idBolt;
  m_nIdBoltNum = idBoltNum;
  // Assigning a null pointer to a std::wstring is undefined, hence the test before each text.
  m_sStrength = szStrength ? szStrength : L"";
  m_sStrengthSpl = szStrengthSpl ? szStrengthSpl : L"";
  m_nSplIdCoord = splIdCoord;
  m_nSplIdCoordNum = splIdCoordNum;
  m_dSplWeight = splWeight;
  // No value is checked on the way in: a thick of -5.0 is stored as it is and the result is still
  // true.
  return true;
}
