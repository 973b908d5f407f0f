// CKelStbSecSteelColumnSRCAbstract: one steel part of a 2.0 SRC column steel figure.
#include "sections_steel/KelStbSecSteelColumnSRCAbstract.h"

#include <iterator>
#include <vector>

#include "core/KelStbManager.h"
#include "core/KelStbTableRows.h"

using SrcPart = CKelStbSecSteelColumnSRCAbstract;

// The arrangement's attributes, all written always. A box and a pipe share one table; their one "strength"
// is the main strength of shape A.
// field                           1.x name              2.0 name              type               write
const KelStbAttribute<SrcPart> SrcPart::kAttributesH[] = {
    {&SrcPart::m_sType,            L"direction_type",    L"direction_type",    ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sShapeA,          L"shape",             L"shape",             ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthMainA,   L"strength_main",     L"strength_main",     ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthWebA,    L"strength_web",      L"strength_web",      ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_dOffsetA1,        L"offset_X",          L"offset_X",          ValueKind::Double, WriteRule::Always},
    {&SrcPart::m_dOffsetA2,        L"offset_Y",          L"offset_Y",          ValueKind::Double, WriteRule::Always},
};
// The box and pipe table has no row for m_sStrengthWebA: LoadChild copies the one grade there
// after reading, and Save writes "strength" from m_sStrengthMainA alone. m_sType holds
// "encase_type" here but "direction_type" for an H or a T, so its meaning depends on
// m_nArrangement.
const KelStbAttribute<SrcPart> SrcPart::kAttributesBox[] = {
    {&SrcPart::m_sShapeA,          L"shape",             L"shape",             ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sType,            L"encase_type",       L"encase_type",       ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthMainA,   L"strength",          L"strength",          ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_dOffsetA1,        L"offset_X",          L"offset_X",          ValueKind::Double, WriteRule::Always},
    {&SrcPart::m_dOffsetA2,        L"offset_Y",          L"offset_Y",          ValueKind::Double, WriteRule::Always},
};
// Shape A is the X shape and shape B the Y shape, each with its own pair of offsets. No row fills
// m_sType, so it stays empty after a cross has been loaded.
const KelStbAttribute<SrcPart> SrcPart::kAttributesCross[] = {
    {&SrcPart::m_sShapeA,          L"shape_X",           L"shape_X",           ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sShapeB,          L"shape_Y",           L"shape_Y",           ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthMainA,   L"strength_main_X",   L"strength_main_X",   ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthWebA,    L"strength_web_X",    L"strength_web_X",    ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthMainB,   L"strength_main_Y",   L"strength_main_Y",   ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthWebB,    L"strength_web_Y",    L"strength_web_Y",    ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_dOffsetA1,        L"offset_XX",         L"offset_XX",         ValueKind::Double, WriteRule::Always},
    {&SrcPart::m_dOffsetA2,        L"offset_XY",         L"offset_XY",         ValueKind::Double, WriteRule::Always},
    {&SrcPart::m_dOffsetB1,        L"offset_YX",         L"offset_YX",         ValueKind::Double, WriteRule::Always},
    {&SrcPart::m_dOffsetB2,        L"offset_YY",         L"offset_YY",         ValueKind::Double, WriteRule::Always},
};
// Shape A is the H and shape B the T. The T has a single offset, kept in m_dOffsetB2; m_dOffsetB1
// has no row and stays at the 0.0 that LoadChild gives it.
const KelStbAttribute<SrcPart> SrcPart::kAttributesT[] = {
    {&SrcPart::m_sType,            L"direction_type",    L"direction_type",    ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sShapeA,          L"shape_H",           L"shape_H",           ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sShapeB,          L"shape_T",           L"shape_T",           ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthMainA,   L"strength_main_H",   L"strength_main_H",   ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthWebA,    L"strength_web_H",    L"strength_web_H",    ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthMainB,   L"strength_main_T",   L"strength_main_T",   ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_sStrengthWebB,    L"strength_web_T",    L"strength_web_T",    ValueKind::Text,   WriteRule::Always},
    {&SrcPart::m_dOffsetA1,        L"offset_HX",         L"offset_HX",         ValueKind::Double, WriteRule::Always},
    {&SrcPart::m_dOffsetA2,        L"offset_HY",         L"offset_HY",         ValueKind::Double, WriteRule::Always},
    {&SrcPart::m_dOffsetB2,        L"offset_T",          L"offset_T",          ValueKind::Double, WriteRule::Always},
};
// A NotSame or ThreeTypes element loads only with an attribute, so its pos is written also when it was not
// read (a misspelt name): empty then, and the saved file loads again. A Same part writes no pos.
const KelStbAttribute<SrcPart> SrcPart::kAttributesVariant[] = {
    {&SrcPart::m_sPos,             L"pos",               L"pos",               ValueKind::Text,   WriteRule::Always},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelColumnSRCAbstract";

constexpr int kVariantSame = 0;
constexpr int kVariantNotSame = 1;
constexpr int kVariantThreeTypes = 2;
// The arrangement number is the position of the shape child in a kNames row after the variant
// element, and also selects the table in TableOf. A further arrangement needs a name in all three
// rows, a case in TableOf and a higher kArrangementCount.
constexpr int kArrangementBox = 1;
constexpr int kArrangementPipe = 2;
constexpr int kArrangementCount = 5;

// Per variant (Same, NotSame, ThreeTypes): the variant element, then the shape children H, box, pipe, cross, T.
constexpr const wchar_t* kNames[3][1 + kArrangementCount] = {
    {L"StbSecSteelColumn_SRC_Same", L"StbSecColumn_SRC_SameShapeH", L"StbSecColumn_SRC_SameShapeBox",
     L"StbSecColumn_SRC_SameShapePipe", L"StbSecColumn_SRC_SameShapeCross", L"StbSecColumn_SRC_SameShapeT"},
    {L"StbSecSteelColumn_SRC_NotSame", L"StbSecColumn_SRC_NotSameShapeH", L"StbSecColumn_SRC_NotSameShapeBox",
     L"StbSecColumn_SRC_NotSameShapePipe", L"StbSecColumn_SRC_NotSameShapeCross", L"StbSecColumn_SRC_NotSameShapeT"},
    {L"StbSecSteelColumn_SRC_ThreeTypes", L"StbSecColumn_SRC_ThreeTypesShapeH", L"StbSecColumn_SRC_ThreeTypesShapeBox",
     L"StbSecColumn_SRC_ThreeTypesShapePipe", L"StbSecColumn_SRC_ThreeTypesShapeCross",
     L"StbSecColumn_SRC_ThreeTypesShapeT"},
};

// Guards the column index into kNames. Both the initial INT_MIN of m_nArrangement and the -1
// passed to ask for the variant element fall outside the range.
bool HasArrangement(int nArrangement) { return nArrangement >= 0 && nArrangement < kArrangementCount; }

// A start tag named otherwise than GetElementName, logged as SaveStart logs it.
bool StartNamed(kel::XmlWriter& writer, const wchar_t* name, CKelStbManager* manager) {
  if (WriteStartElement(writer, name)) return true;
  if (manager) manager->LogPrintf(L"%s::Save 要素の開始に失敗\n", kClassName);
  return false;
}
}  // namespace

const wchar_t* GetSecColumnSRCElementName(int nVariant, int nArrangement) {
  // Any variant other than 1 or 2, the unset INT_MIN included, takes row 0, so the row index stays
  // within kNames. LoadEx and Save repeat this rule in their "same" tests; the three must agree,
  // or a part would get the name of one variant and the attributes of another.
  const int row = nVariant == kVariantNotSame || nVariant == kVariantThreeTypes ? nVariant : kVariantSame;
  // Column 0 is the variant element, so the shape children are shifted by one: variant 1 with
  // arrangement 1 reads kNames[1][2], "StbSecColumn_SRC_NotSameShapeBox", while variant 1 with -1
  // reads kNames[1][0], "StbSecSteelColumn_SRC_NotSame".
  return kNames[row][HasArrangement(nArrangement) ? 1 + nArrangement : 0];
}

SrcPart::CKelStbSecSteelColumnSRCAbstract(CKelStbManager* pManager) : CKelStbElement(pManager) {}

const wchar_t* SrcPart::GetElementName() const { return GetSecColumnSRCElementName(kVariantSame, -1); }

// LoadChild, Save and Dump all take their table from here, so the attributes read, written and
// dumped for an arrangement are the same and in one order.
KelStbAttributeTable<SrcPart> SrcPart::TableOf(int nArrangement) {
  switch (nArrangement) {
    case 0: return kAttributesH;
    case kArrangementBox:
    case kArrangementPipe: return kAttributesBox;
    case 3: return kAttributesCross;
    case 4: return kAttributesT;
    default: return {};
  }
}

bool SrcPart::Load(kel::XmlReader& reader) { return LoadEx(reader, kVariantSame); }

bool SrcPart::LoadEx(kel::XmlReader& reader, int nVariant) {
  // Asked while the reader still stands on the element itself; the attribute calls below move it
  // away, which is why MoveToElement comes before the children are read.
  const bool empty = reader.IsEmptyElement();
  m_sPos.clear();
  // The variant is kept also when no shape child follows, so that the element is written back as it was read.
  m_nVariant = nVariant;
  const bool same = nVariant != kVariantNotSame && nVariant != kVariantThreeTypes;
  const bool hasAttributes = reader.MoveToFirstAttribute();
  // The position is already cleared and the variant recorded at this point, so a part that fails
  // here does not keep the pos of an earlier load.
  if (!hasAttributes && !same) return false;
  if (hasAttributes) {
    // A Same part has no position: its pos is passed over without a log line.
    const KelStbAttributeHook samePos = [](const std::wstring& name, const std::wstring&) {
      return IsSameName(name, L"pos");
    };
    // A Same part is read with an empty table, so no attribute can fill a field and m_sPos stays
    // empty; the hook only deals with pos. The other variants need no hook, as pos has a row in
    // their table.
    const bool read = same ? LoadAttributes<SrcPart>(*this, {}, reader, kClassName, L"Load", samePos)
                           : LoadAttributes<SrcPart>(*this, kAttributesVariant, reader, kClassName);
    if (!read) return false;
  }
  // A self-closed element has no children and no end tag to read up to, so it ends here, after its
  // attributes. It still counts as loaded: m_nVariant is set and Save can write it.
  if (empty) {
    LogEmptyContainer(m_pManager, kClassName);
    return true;
  }
  reader.MoveToElement();
  // The child's name is compared with the five shape names of this variant only, and the index
  // that matches becomes the arrangement. Inside a NotSame element
  // "StbSecColumn_SRC_NotSameShapeCross" gives 3, while "StbSecColumn_SRC_SameShapeCross" matches
  // none and is Unknown.
  return LoadChildren(reader, m_pManager, kClassName, [this, nVariant](const std::wstring& name, kel::XmlReader& r) {
    for (int arrangement = 0; arrangement < kArrangementCount; ++arrangement)
      if (IsSameName(name, GetSecColumnSRCElementName(nVariant, arrangement)))
        return LoadChild(r, nVariant, arrangement) ? ChildResult::Loaded : ChildResult::Failed;
    return ChildResult::Unknown;
  });
}

bool SrcPart::LoadChild(kel::XmlReader& reader, int nVariant, int nArrangement) {
  m_nVariant = nVariant;
  m_nArrangement = nArrangement;
  // The tables fill different fields, so what a previous child left must go first: an H read after
  // a cross would otherwise keep the cross's shape_Y and Y grades in the B fields.
  for (std::wstring* text : {&m_sShapeA, &m_sShapeB, &m_sStrengthMainA, &m_sStrengthWebA, &m_sStrengthMainB,
                             &m_sStrengthWebB, &m_sType})
    text->clear();
  // The offsets start as DBL_MIN, but once a child is read an offset missing from it counts as
  // 0.0, and Save writes it, since each row has WriteRule::Always.
  m_dOffsetA1 = m_dOffsetA2 = m_dOffsetB1 = m_dOffsetB2 = 0.0;
  if (!LoadAttributes<SrcPart>(*this, TableOf(nArrangement), reader, kClassName, L"LoadChild")) return false;
  // A box or a pipe has one grade for the whole shape.
  if (nArrangement == kArrangementBox || nArrangement == kArrangementPipe) m_sStrengthWebA = m_sStrengthMainA;
  ReadEndElement(reader);
  return true;
}

bool SrcPart::Save(kel::XmlWriter& writer) {
  // The names come from the recorded variant and arrangement, not from GetElementName, which
  // always gives the Same name. A part that was never loaded has INT_MIN for both and is written
  // as a bare "StbSecSteelColumn_SRC_Same".
  if (!StartNamed(writer, GetSecColumnSRCElementName(m_nVariant, -1), m_pManager)) return false;
  const bool same = m_nVariant != kVariantNotSame && m_nVariant != kVariantThreeTypes;
  if (!same && !SaveAttributes<SrcPart>(writer, *this, kAttributesVariant, kClassName)) return false;
  if (HasArrangement(m_nArrangement)) {
    // The shape child is started inside the still open variant element, after the latter's
    // attributes, because XML allows no attribute once content has begun. The SaveEnd in this
    // block closes the child, the last one the variant element. A failing write returns at once
    // and leaves the started elements open.
    if (!StartNamed(writer, GetSecColumnSRCElementName(m_nVariant, m_nArrangement), m_pManager)) return false;
    if (!SaveAttributes<SrcPart>(writer, *this, TableOf(m_nArrangement), kClassName)) return false;
    if (!SaveEnd(writer, *this, kClassName)) return false;
  }
  return SaveEnd(writer, *this, kClassName);
}

void SrcPart::Dump(std::FILE* file) const {
  if (!HasArrangement(m_nArrangement)) return;
  std::vector<std::wstring> header{GetSecColumnSRCElementName(m_nVariant, m_nArrangement)};
  // The first value is empty to stand under the element name in the header, so both rows have one
  // cell more than the table has rows: 7 for an H, 6 for a box or pipe, 11 for a cross or T.
  std::vector<std::wstring> values{std::wstring()};
  for (const KelStbAttribute<SrcPart>& row : TableOf(m_nArrangement)) {
    header.emplace_back(row.name20);
    // The cast is there only to reach the field through SlotOf; the value is read and the part
    // stays unchanged.
    values.push_back(kel::engine::UnsetColumnText(kel::engine::SlotOf(const_cast<SrcPart&>(*this), row.field)));
  }
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}
