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
// The tags of the five part variants are defined here beside the figure's own. A changed string
// alters both what is recognised on load and what is written.
const wchar_t* const CKelStbSecSteelBeamSRCStraight::ElementName = L"StbSecSteelBeam_SRC_Straight";
const wchar_t* const CKelStbSecSteelBeamSRCTaper::ElementName = L"StbSecSteelBeam_SRC_Taper";
const wchar_t* const CKelStbSecSteelBeamSRCJoint::ElementName = L"StbSecSteelBeam_SRC_Joint";
const wchar_t* const CKelStbSecSteelBeamSRCHaunch::ElementName = L"StbSecSteelBeam_SRC_Haunch";
const wchar_t* const CKelStbSecSteelBeamSRCFiveTypes::ElementName = L"StbSecSteelBeam_SRC_FiveTypes";

namespace {
// Used for the log messages of Load and Save only; the constructor deliberately does not receive
// it.
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureBeamSRC";
}  // namespace

// Null in place of a class name keeps the base's Set quiet: with seven records the first five are
// kept and the last two vanish without a log line.
SrcBeamFigure::CKelStbSecSteelFigureBeamSRC(CKelStbManager* pManager)
    : CKelStbSecSteelFigureBeamBase(pManager, nullptr) {}

SrcBeamFigure::~CKelStbSecSteelFigureBeamSRC() = default;

const wchar_t* SrcBeamFigure::GetElementName() const { return ElementName; }

bool SrcBeamFigure::Load(kel::XmlReader& reader) {
  // The callback gets each child's name and lets the base's LoadPart pick the list. Its result
  // tells LoadChildren whether the part was kept, failed or had an unknown name.
  return kel::steel::LoadFigure<SrcBeamFigure>(*this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) { return LoadPart(name, r); });
}

// Offset and level are written by size, not by whether they were given: 0.00005 lies inside the
// band and is left out, while 0.5 is written. An offset of exactly 0.0 in the source file is
// therefore absent after saving, and a new figure starts from that same 0.0.
bool SrcBeamFigure::Save(kel::XmlWriter& writer) {
  return SaveElement<SrcBeamFigure>(writer, *this, kAttributes, kClassName,
      [this](kel::XmlWriter& w) { return SaveParts(w); });
}

// The parts' rows come before the figure's own, so a reader of the dump meets the offset, level
// and joint ids after the parts they belong to.
void SrcBeamFigure::Dump(std::FILE* file) const {
  DumpParts(file);
  WriteTableRows<SrcBeamFigure>(file, *this, kAttributes);
}
