// CKelStbPlate: one diaphragm or rib plate.
#include "joints/KelStbPlate.h"

#include "joints/KelStbPlateWeight.h"

using PL = CKelStbPlate;

// field                            1.x name               2.0 name               type                write
const KelStbAttribute<PL> CKelStbPlate::kAttributes[] = {
    {&PL::m_id,                     L"id",                 L"id",                 ValueKind::Int,     WriteRule::Always},
    {&PL::m_dThick,                 L"thick",              L"thick",              ValueKind::Double,  WriteRule::Always},
    {&PL::m_dWidth,                 L"width",              L"width",              ValueKind::Double,  WriteRule::Always},
    {&PL::m_dHeight,                L"height",             L"height",             ValueKind::Double,  WriteRule::Always},
    {&PL::m_sStrength,              L"strength",           L"strength",           ValueKind::Text,    WriteRule::Always},
    {&PL::m_nCutType,               L"cuttype",            L"cuttype",            ValueKind::Int,     WriteRule::Always},
    {&PL::m_dCutLen,                L"cutlen",             L"cutlen",             ValueKind::Double,  WriteRule::Always},
    {&PL::m_nKind,                  L"kind",               L"kind",               ValueKind::Int,     WriteRule::Always},
    {&PL::m_nIdCoord,               L"id_coord",           L"id_coord",           ValueKind::Int,     WriteRule::Always},
    {&PL::m_nIdCoordNum,            L"id_coord_num",       L"id_coord_num",       ValueKind::Int,     WriteRule::Always},
};

// Set at compile time from a literal, so it is already valid when the plate list's Names, in
// another source file, copies it as the child element name.
const wchar_t* const CKelStbPlate::ElementName = L"KelStbDiaRibPlate";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbPlate";
// A plate of this kind has no weight of its own.
constexpr int kWeightlessKind = 1;
}  // namespace

CKelStbPlate::CKelStbPlate(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbPlate::~CKelStbPlate() = default;

const wchar_t* CKelStbPlate::GetElementName() const { return ElementName; }

// Load and Save go through the same kAttributes table, so a row added there is both read and
// written and the two cannot drift apart.
bool CKelStbPlate::Load(kel::XmlReader& reader) { return LoadLeaf<PL>(*this, kAttributes, reader, kClassName); }

bool CKelStbPlate::Save(kel::XmlWriter& writer) { return SaveElement<PL>(writer, *this, kAttributes, kClassName); }

// Values are stored without a check, so INT_MIN and DBL_MIN pass through and leave a field in the
// same state as after construction.
bool CKelStbPlate::Set(int id, double thick, double width, double height, const wchar_t* szStrength, int cutType,
                       double cutLen, int kind, int idCoord, int idCoordNum) {
  m_id = id;
  m_dThick = thick;
  m_dWidth = width;
  m_dHeight = height;
  // A std::wstring must not be assigned from a null pointer, hence the switch to an empty text.
  m_sStrength = szStrength ? szStrength : L"";
  m_nCutType = cutType;
  m_dCutLen = cutLen;
  m_nKind = kind;
  m_nIdCoord = idCoord;
  m_nIdCoordNum = idCoordNum;
  return true;
}

// Thickness 10, width 200, height 300 and a kind other than 1: 300 * 200 * 10 = 600000, / 1000 *
// 7.85 = 4710, / 1000 / 1000 = 0.00471. The cut type and cut length take no part. A kind still at
// INT_MIN is not 1, so such a plate is weighed too, but a thickness still at DBL_MIN counts as
// near zero and gives 0.0.
double CKelStbPlate::GetWeight() const {
  if (m_nKind == kWeightlessKind) return 0.0;
  // The height goes in the width place and the width in the height place.
  return GetWeightPL(m_dThick, m_dHeight, m_dWidth);
}
