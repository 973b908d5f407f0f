// CKelStbSecSteelFigureBeamSRC: the 2.0 steel figure of an SRC beam section, and its part variants' names.
#include "sections_steel/KelStbSecSteelFigureBeamSRC.h"

#include "core/KelStbTableRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

using SrcBeamFigure = CKelStbSecSteelFigureBeamSRC;

// field                                 1.x name           2.0 name           type               write
const KelStbAttribute<SrcBeamFigure> SrcBeamFigure::kAttributes[] = {
    {&SrcBeamFigure::m_dOffset,          L"offset",         L"offset",         ValueKind::Double, WriteRule::OutsideBand},
    {&SrcBeamFigure::m_dLevel,           L"level",          L"level",          ValueKind::Double, WriteRule::OutsideBand},
    {&SrcBeamFigure::m_nJointIdStart,    L"joint_id_start", L"joint_id_start", ValueKind::Int,    WriteRule::WhenSet},
    {&SrcBeamFigure::m_nJointIdEnd,      L"joint_id_end",   L"joint_id_end",   ValueKind::Int,    WriteRule::WhenSet},
};

const wchar_t* const SrcBeamFigure::ElementName = L"StbSecSteelFigureBeam_SRC";
const wchar_t* const CKelStbSecSteelBeamSRCStraight::ElementName = L"StbSecSteelBeam_SRC_Straight";
const wchar_t* const CKelStbSecSteelBeamSRCTaper::ElementName = L"StbSecSteelBeam_SRC_Taper";
const wchar_t* const CKelStbSecSteelBeamSRCJoint::ElementName = L"StbSecSteelBeam_SRC_Joint";
const wchar_t* const CKelStbSecSteelBeamSRCHaunch::ElementName = L"StbSecSteelBeam_SRC_Haunch";
const wchar_t* const CKelStbSecSteelBeamSRCFiveTypes::ElementName = L"StbSecSteelBeam_SRC_FiveTypes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureBeamSRC";
}  // namespace

SrcBeamFigure::CKelStbSecSteelFigureBeamSRC(CKelStbManager* pManager) : CKelStbElement(pManager) {}

SrcBeamFigure::~CKelStbSecSteelFigureBeamSRC() = default;

const wchar_t* SrcBeamFigure::GetElementName() const { return ElementName; }

bool SrcBeamFigure::Load(kel::XmlReader& reader) {
  return kel::steel::LoadFigure<SrcBeamFigure>(*this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) { return m_parts.LoadChild(name, r, m_pManager); });
}

bool SrcBeamFigure::Save(kel::XmlWriter& writer) {
  return SaveElement<SrcBeamFigure>(writer, *this, kAttributes, kClassName,
      [this](kel::XmlWriter& w) { return m_parts.Save(w); });
}

bool SrcBeamFigure::Set(const std::vector<stStbSecSteelBeam>* pRecords, int nKind, int nJointIdStart,
                        int nJointIdEnd) {
  m_nJointIdStart = nJointIdStart;
  m_nJointIdEnd = nJointIdEnd;
  return m_parts.Set(m_pManager, pRecords, nKind, nullptr);
}

bool SrcBeamFigure::AddStraight(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_straights, m_pManager, record);
}

bool SrcBeamFigure::AddTaper(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_tapers, m_pManager, record);
}

bool SrcBeamFigure::AddJoint(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_joints, m_pManager, record);
}

bool SrcBeamFigure::AddHaunch(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_haunches, m_pManager, record);
}

bool SrcBeamFigure::AddFiveTypes(const stStbSecSteelBeam& record) {
  return m_parts.AddTo(m_parts.m_fiveTypes, m_pManager, record);
}

CKelStbSecSteelBeamSAbstract* SrcBeamFigure::FindByPos(const wchar_t* szPos) const {
  return m_parts.FindByPos(szPos);
}

void SrcBeamFigure::Dump(std::FILE* file) const {
  m_parts.Dump(file);
  WriteTableRows<SrcBeamFigure>(file, *this, kAttributes);
}
