// CKelStbSecSteelFigureBeamS: the 2.0 steel figure of a steel beam section.
#include "sections_steel/KelStbSecSteelFigureBeamS.h"

#include "core/KelStbTableRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

// field                                               1.x name            2.0 name            type             write
const KelStbAttribute<CKelStbSecSteelFigureBeamS> CKelStbSecSteelFigureBeamS::kAttributes[] = {
    {&CKelStbSecSteelFigureBeamS::m_nJointIdStart,   L"joint_id_start",  L"joint_id_start",  ValueKind::Int,  WriteRule::WhenSet},
    {&CKelStbSecSteelFigureBeamS::m_nJointIdEnd,     L"joint_id_end",    L"joint_id_end",    ValueKind::Int,  WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecSteelFigureBeamS::ElementName = L"StbSecSteelFigureBeam_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureBeamS";
}  // namespace

CKelStbSecSteelFigureBeamS::CKelStbSecSteelFigureBeamS(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbSecSteelFigureBeamS::~CKelStbSecSteelFigureBeamS() = default;

const wchar_t* CKelStbSecSteelFigureBeamS::GetElementName() const { return ElementName; }

bool CKelStbSecSteelFigureBeamS::Load(kel::XmlReader& reader) {
  return kel::steel::LoadFigure<CKelStbSecSteelFigureBeamS>(*this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) { return m_parts.LoadChild(name, r, m_pManager); });
}

bool CKelStbSecSteelFigureBeamS::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecSteelFigureBeamS>(writer, *this, kAttributes, kClassName,
      [this](kel::XmlWriter& w) { return m_parts.Save(w); });
}

bool CKelStbSecSteelFigureBeamS::Set(const std::vector<stStbSecSteelBeam>* pRecords, int nKind, int nJointIdStart,
                                     int nJointIdEnd) {
  m_nJointIdStart = nJointIdStart;
  m_nJointIdEnd = nJointIdEnd;
  return m_parts.Set(m_pManager, pRecords, nKind, kClassName);
}

bool CKelStbSecSteelFigureBeamS::AddStraight(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_straights, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddTaper(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_tapers, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddJoint(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_joints, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddHaunch(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_haunches, m_pManager, record);
}

bool CKelStbSecSteelFigureBeamS::AddFiveTypes(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_fiveTypes, m_pManager, record);
}

CKelStbSecSteelBeamSAbstract* CKelStbSecSteelFigureBeamS::FindByPos(const wchar_t* szPos) const {
  return m_parts.FindByPos(szPos);
}

void CKelStbSecSteelFigureBeamS::Dump(std::FILE* file) const {
  m_parts.Dump(file);
  WriteTableRows<CKelStbSecSteelFigureBeamS>(file, *this, kAttributes);
}
