// CKelStbSecBarArrangementColumnRC: the bar arrangement of an RC column section.
#include "sections_concrete/KelStbSecBarArrangementColumnRC.h"

#include "core/KelStbDumpLines.h"
#include "core/KelStbUtil.h"
#include "core/KelStbVersionSplit.h"

using ColumnRC = CKelStbSecBarArrangementColumnRC;

// The attributes exist in 2.0 only.
//   field                           1.x name 2.0 name                type               write
const KelStbAttribute<ColumnRC> ColumnRC::kAttributes[] = {
    {&ColumnRC::m_dDepthCoverStartX, nullptr, L"depth_cover_start_X", ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dDepthCoverEndX,   nullptr, L"depth_cover_end_X",   ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dDepthCoverStartY, nullptr, L"depth_cover_start_Y", ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dDepthCoverEndY,   nullptr, L"depth_cover_end_Y",   ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dInterval,         nullptr, L"interval",            ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_sKindCorner,       nullptr, L"kind_corner",         ValueKind::Text,   WriteRule::WhenSet},
    {&ColumnRC::m_nIsSpiral,         nullptr, L"isSpiral",            ValueKind::Bool,   WriteRule::WhenSet},
    {&ColumnRC::m_dCenterStartX,     nullptr, L"center_start_X",      ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dCenterEndX,       nullptr, L"center_end_X",        ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dCenterStartY,     nullptr, L"center_start_Y",      ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dCenterEndY,       nullptr, L"center_end_Y",        ValueKind::Double, WriteRule::WhenSet},
    {&ColumnRC::m_dCenterInterval,   nullptr, L"center_interval",     ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const ColumnRC::ElementName20 = L"StbSecBarArrangementColumn_RC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBarArrangementColumnRC";

// The rows stand in the order of kAttributes, entry by entry: kRowIsSpiral is 6, and
// kAttributes[6] is isSpiral. Dump finds a column by this number, so an attribute added to the
// table needs its row at the same place here and its own line in Dump.
enum Row { kRowDepthCoverStartX, kRowDepthCoverEndX, kRowDepthCoverStartY, kRowDepthCoverEndY, kRowInterval,
           kRowKindCorner, kRowIsSpiral, kRowCenterStartX, kRowCenterEndX, kRowCenterStartY, kRowCenterEndY,
           kRowCenterInterval };

// The column sets among the kinds: the rectangular and circular ones.
constexpr std::size_t kFirstKind = 0;
// Kinds 0 to 3 of BarSetKinds(). The two numbers are positions in the base's list, so they must
// follow when kinds are added or moved there.
constexpr std::size_t kKindCount = 4;
}  // namespace

const wchar_t* ColumnRC::GetElementName() const {
  return kel::members::IsVersion20(m_pManager) ? ElementName20 : CKelStbSecBarArrangement::GetElementName();
}

bool ColumnRC::Load(kel::XmlReader& reader) {
  // The table has no 1.x names, so a 1.x element has nothing to offer the own fields, and the base
  // reads it alone.
  if (!kel::members::IsVersion20(m_pManager)) return CKelStbSecBarArrangement::Load(reader);
  // The base drives the reading and gets the attribute step as a callback, because only this class
  // knows its table. The subspan narrows the kinds accepted as children to the column sets.
  return LoadWithAttributes(
      reader, kClassName, BarSetKinds().subspan(kFirstKind, kKindCount),
      [this](kel::XmlReader& r) { return LoadAttributes<ColumnRC>(*this, kAttributes, r, kClassName); });
}

bool ColumnRC::Save(kel::XmlWriter& writer) {
  if (!kel::members::IsVersion20(m_pManager)) return CKelStbSecBarArrangement::Save(writer);
  // The bar sets are written by a callback so that they land inside the element, after its
  // attributes and before the end tag.
  return SaveElement<ColumnRC>(writer, *this, kAttributes, kClassName,
                               [this](kel::XmlWriter& w) { return SaveBarSets(w); });
}

void ColumnRC::Dump(std::FILE* file) const {
  if (kel::members::IsVersion20(m_pManager)) {
    // The values are collected first; the file is handed over only at Write.
    kel::members::DumpLines<ColumnRC> lines(kAttributes, m_pManager, ElementName20);
    lines.Double(kRowDepthCoverStartX, m_dDepthCoverStartX);
    lines.Double(kRowDepthCoverEndX, m_dDepthCoverEndX);
    lines.Double(kRowDepthCoverStartY, m_dDepthCoverStartY);
    lines.Double(kRowDepthCoverEndY, m_dDepthCoverEndY);
    lines.Double(kRowInterval, m_dInterval);
    lines.Plain(kRowKindCorner, m_sKindCorner);
    // An unset flag is not 0, so it shows as "TRUE".
    lines.Plain(kRowIsSpiral, BoolToText(m_nIsSpiral));
    lines.Double(kRowCenterStartX, m_dCenterStartX);
    lines.Double(kRowCenterEndX, m_dCenterEndX);
    lines.Double(kRowCenterStartY, m_dCenterStartY);
    lines.Double(kRowCenterEndY, m_dCenterEndY);
    lines.Double(kRowCenterInterval, m_dCenterInterval);
    // This must come before DumpBarSets, or the attribute rows would follow the bar sets they
    // belong to.
    lines.Write(file);
  }
  // Runs for both versions; in 1.x these rows are the whole dump.
  DumpBarSets(file);
}
