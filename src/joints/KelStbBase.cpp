// CKelStbBase: one column base plate.
#include "joints/KelStbBase.h"

// field                               1.x name        2.0 name        type                write
const KelStbAttribute<CKelStbBase> CKelStbBase::kAttributes[] = {
    {&CKelStbBase::m_id,               L"id",          L"id",          ValueKind::Int,     WriteRule::Always},
    {&CKelStbBase::m_dThick,           L"thick",       L"thick",       ValueKind::Double,  WriteRule::Always},
    {&CKelStbBase::m_dLengthX,         L"length_X",    L"length_X",    ValueKind::Double,  WriteRule::Always},
    {&CKelStbBase::m_dLengthY,         L"length_Y",    L"length_Y",    ValueKind::Double,  WriteRule::Always},
    {&CKelStbBase::m_dCorner1X,        L"corner1_X",   L"corner1_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner1Y,        L"corner1_Y",   L"corner1_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner2X,        L"corner2_X",   L"corner2_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner2Y,        L"corner2_Y",   L"corner2_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner3X,        L"corner3_X",   L"corner3_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner3Y,        L"corner3_Y",   L"corner3_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner4X,        L"corner4_X",   L"corner4_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dCorner4Y,        L"corner4_Y",   L"corner4_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dHenshinX,        L"henshin_X",   L"henshin_X",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_dHenshinY,        L"henshin_Y",   L"henshin_Y",   ValueKind::Double,  WriteRule::WhenSet},
    {&CKelStbBase::m_sStrength,        L"strength",    L"strength",    ValueKind::Text,    WriteRule::WhenSet},
    {&CKelStbBase::m_nIdBolt,          L"id_bolt",     L"id_bolt",     ValueKind::Int,     WriteRule::WhenSet},
    {&CKelStbBase::m_nIdBoltNum,       L"id_bolt_num", L"id_bolt_num", ValueKind::Int,     WriteRule::WhenSet},
    {&CKelStbBase::m_nTemp,            L"temp",        L"temp",        ValueKind::Int,     WriteRule::WhenSet},
};

const wchar_t* const CKelStbBase::ElementName = L"KelStbBase";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbBase";

// The corner fields in stored order, X and Y of corner 1 to 4.
constexpr double CKelStbBase::* kCorners[4][2] = {
    {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
}  // namespace

CKelStbBase::CKelStbBase(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbBase::~CKelStbBase() = default;

const wchar_t* CKelStbBase::GetElementName() const { return ElementName; }

bool CKelStbBase::Load(kel::XmlReader& reader) { return LoadLeaf<CKelStbBase>(*this, kAttributes, reader, kClassName); }

bool CKelStbBase::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbBase>(writer, *this, kAttributes, kClassName);
}
