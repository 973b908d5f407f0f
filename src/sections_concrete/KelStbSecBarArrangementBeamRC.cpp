// CKelStbSecBarArrangementBeamRC: the bar arrangement of an RC beam section.
#include "sections_concrete/KelStbSecBarArrangementBeamRC.h"

#include "core/KelStbVersionSplit.h"

using BeamRC = CKelStbSecBarArrangementBeamRC;

// The attributes exist in 2.0 only.
//   field                         1.x name 2.0 name               type               write
const KelStbAttribute<BeamRC> BeamRC::kAttributes[] = {
    {&BeamRC::m_dDepthCoverLeft,   nullptr, L"depth_cover_left",   ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dDepthCoverRight,  nullptr, L"depth_cover_right",  ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dDepthCoverTop,    nullptr, L"depth_cover_top",    ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dDepthCoverBottom, nullptr, L"depth_cover_bottom", ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dInterval,         nullptr, L"interval",           ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dCenterTop,        nullptr, L"center_top",         ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dCenterBottom,     nullptr, L"center_bottom",      ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dCenterSide,       nullptr, L"center_side",        ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dCenterInterval,   nullptr, L"center_interval",    ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dLengthBarStart,   nullptr, L"length_bar_start",   ValueKind::Double, WriteRule::WhenSet},
    {&BeamRC::m_dLengthBarEnd,     nullptr, L"length_bar_end",     ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const BeamRC::ElementName20 = L"StbSecBarArrangementBeam_RC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBarArrangementBeamRC";

// The beam sets among the kinds.
constexpr std::size_t kFirstKind = 4;
// Indexes 4, 5 and 6 of BarSetKinds: same section, start-centre-end and start-end. Both constants
// depend on the order of that table.
constexpr std::size_t kKindCount = 3;
}  // namespace

const wchar_t* BeamRC::GetElementName() const {
  // Asked of the manager at each call rather than stored, so the name follows the document version
  // in force at that moment.
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : CKelStbSecBarArrangement::GetElementName();
}

// The 1.x branch accepts all bar set kinds and leaves the cover, centre and length fields as they
// were.
bool BeamRC::Load(kel::XmlReader& reader) {
  if (!kel::members::IsVersion20(m_pManager)) return CKelStbSecBarArrangement::Load(reader);
  // The lambda binds the attribute table to this object, and the base decides when to run it:
  // before the children, and only if the element has attributes. Passing just the beam part of the
  // table makes a column or foundation set an unknown child here.
  return LoadWithAttributes(
      reader, kClassName, BarSetKinds().subspan(kFirstKind, kKindCount),
      [this](kel::XmlReader& r) { return LoadAttributes<BeamRC>(*this, kAttributes, r, kClassName); });
}

// Must choose the version by the same test as GetElementName and Load, so that name, attributes
// and content belong together. In 1.x the own fields are not written, even when they hold values.
bool BeamRC::Save(kel::XmlWriter& writer) {
  if (!kel::members::IsVersion20(m_pManager)) return CKelStbSecBarArrangement::Save(writer);
  // A field still at DBL_MIN counts as unset and is left out by its WhenSet rule. The restriction
  // to beam kinds applies to loading only; SaveBarSets writes whatever the list holds.
  return SaveElement<BeamRC>(writer, *this, kAttributes, kClassName,
                             [this](kel::XmlWriter& w) { return SaveBarSets(w); });
}
