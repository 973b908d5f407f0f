// CKelStbSecBarArrangementFoundationRC: the bar arrangement of an RC foundation section.
#include "sections_concrete/KelStbSecBarArrangementFoundationRC.h"

#include "core/KelStbDumpLines.h"
#include "core/KelStbVersionSplit.h"

using FoundationRC = CKelStbSecBarArrangementFoundationRC;

// The attributes exist in 2.0 only.
//   field                               1.x name 2.0 name               type               write
const KelStbAttribute<FoundationRC> FoundationRC::kAttributes[] = {
    {&FoundationRC::m_dDepthCoverTop,    nullptr, L"depth_cover_top",    ValueKind::Double, WriteRule::WhenSet},
    {&FoundationRC::m_dDepthCoverBottom, nullptr, L"depth_cover_bottom", ValueKind::Double, WriteRule::WhenSet},
    {&FoundationRC::m_dDepthCoverSide,   nullptr, L"depth_cover_side",   ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const FoundationRC::ElementName20 = L"StbSecBarArrangementFoundation_RC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBarArrangementFoundationRC";

// Same order as kAttributes: row 0 is the top cover, 1 the bottom, 2 the side. Dump picks the
// column by this number, so the two lists must change together.
enum Row { kRowDepthCoverTop, kRowDepthCoverBottom, kRowDepthCoverSide };

// The foundation sets among the kinds.
constexpr std::size_t kFirstKind = 7;
// Kinds 7 to 10 of BarSetKinds(). They are positions in the base's list, so a kind inserted before
// them there shifts kFirstKind.
constexpr std::size_t kKindCount = 4;
}  // namespace

const wchar_t* FoundationRC::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : CKelStbSecBarArrangement::GetElementName();
}

bool FoundationRC::Load(kel::XmlReader& reader) {
  // Cover depths have no 1.x name in the table, so in 1.x the base reads the element alone and the
  // own fields keep what they hold.
  if (!kel::members::IsVersion20(m_pManager)) return CKelStbSecBarArrangement::Load(reader);
  // The base calls back for the attributes, which need this class's table, and takes only the
  // foundation sets out of its kinds as children.
  return LoadWithAttributes(
      reader, kClassName, BarSetKinds().subspan(kFirstKind, kKindCount),
      [this](kel::XmlReader& r) { return LoadAttributes<FoundationRC>(*this, kAttributes, r, kClassName); });
}

bool FoundationRC::Save(kel::XmlWriter& writer) {
  if (!kel::members::IsVersion20(m_pManager)) return CKelStbSecBarArrangement::Save(writer);
  // Writing the bar sets through a callback keeps them between the attributes and the end tag.
  return SaveElement<FoundationRC>(writer, *this, kAttributes, kClassName,
                                   [this](kel::XmlWriter& w) { return SaveBarSets(w); });
}

void FoundationRC::Dump(std::FILE* file) const {
  if (kel::members::IsVersion20(m_pManager)) {
    kel::members::DumpLines<FoundationRC> lines(kAttributes, m_pManager, ElementName20);
    lines.Double(kRowDepthCoverTop, m_dDepthCoverTop);
    lines.Double(kRowDepthCoverBottom, m_dDepthCoverBottom);
    lines.Double(kRowDepthCoverSide, m_dDepthCoverSide);
    // Hands the collected cells to the file, ahead of the bar sets' rows.
    lines.Write(file);
  }
  // Outside the version test, because the bar sets are dumped in 1.x too.
  DumpBarSets(file);
}
