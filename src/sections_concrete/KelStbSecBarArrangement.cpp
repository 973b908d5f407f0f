// CKelStbSecBarArrangement: the bar arrangement container and the loading that its 2.0 subclasses share.
#include "sections_concrete/KelStbSecBarArrangement.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElementSpelling.h"
#include "core/KelStbManager.h"
#include "core/KelStbVersionSplit.h"
#include "sections_concrete/KelStbSecBarArrangementBeamSameSection.h"
#include "sections_concrete/KelStbSecBarArrangementBeamStartCenterEndSection.h"
#include "sections_concrete/KelStbSecBarArrangementBeamStartEndSection.h"
#include "sections_concrete/KelStbSecBarArrangementCircleColumnNotSame.h"
#include "sections_concrete/KelStbSecBarArrangementCircleColumnSame.h"
#include "sections_concrete/KelStbSecBarArrangementContinuous.h"
#include "sections_concrete/KelStbSecBarArrangementRect.h"
#include "sections_concrete/KelStbSecBarArrangementRectColumnNotSame.h"
#include "sections_concrete/KelStbSecBarArrangementRectColumnSame.h"
#include "sections_concrete/KelStbSecBarArrangementThreeWay.h"
#include "sections_concrete/KelStbSecBarArrangementTriangle.h"

// Reads, holds, writes and dumps an owned list of bar sets of mixed kinds. A table pairs the
// element names of each kind with a factory; loading looks a child's name up there, makes the
// object, lets it load itself and appends it only on success. Load takes the 1.x names and the
// whole table, while LoadWithAttributes gives subclasses attributes, 2.0 names and a chosen part
// of the table; both go through LoadBarSets and, on failure, FinishElement. The AddBarSet
// overloads fill the same list from code. Saving, dumping and searching walk it in order, so the
// order of insertion decides the output and which set counts as first.
const wchar_t* const CKelStbSecBarArrangement::ElementName = L"StbSecBar_Arrangement";

namespace {
// Passed on as the class name by the base's own Load and Save, so a subclass that falls back to
// them for a 1.x document goes under this name, not its own.
constexpr const wchar_t* kClassName = L"CKelStbSecBarArrangement";

// Gives each bar set class a plain function of one common signature, so that its address fits
// BarSetKind::create. C must derive from CKelStbSecBarArrangementAbstract and be constructible
// from the manager alone.
template <class C>
std::unique_ptr<CKelStbSecBarArrangementAbstract> Create(CKelStbManager* pManager) {
  return std::make_unique<C>(pManager);
}

// Brings the reader to the end of the element at that depth that it stands in (or on), so that a parent that
// goes on after a failed child does not read the rest of the child as its own content.
void FinishElement(kel::XmlReader& reader, int depth) {
  // A failure may leave the reader on an attribute; the depth and node type tested below must be
  // those of the element.
  reader.MoveToElement();
  if (reader.GetDepth() == depth) {
    const kel::XmlNodeType here = reader.GetNodeType();
    // Already at the end: reading on from here would swallow the siblings that the parent still
    // has to see.
    if (here == kel::XmlNodeType::EndElement) return;
    // An empty element has no end tag of its own, so the loop below would run on to the end tag of
    // an enclosing element.
    if (here == kel::XmlNodeType::Element && reader.IsEmptyElement()) return;
  }
  kel::XmlNodeType type = kel::XmlNodeType::None;
  // With depth 3, end tags at depth 4 and deeper are passed over and the first one at 3 or less
  // stops the loop. A read result other than Ok also ends it, so broken or exhausted input cannot
  // keep it running.
  while (reader.Read(&type) == kel::XmlReadResult::Ok)
    if (type == kel::XmlNodeType::EndElement && reader.GetDepth() <= depth) return;
}
}  // namespace

// The order is a contract: subclasses cut their part out by index, as the RC beam container does
// with entries 4 to 6. A kind inserted before those shifts the part, so such constants must change
// with it. The indexes are not the SEC_BAR_ARRANGEMENT_ENUM values, where the beam kinds are 5 to
// 7.
std::span<const CKelStbSecBarArrangement::BarSetKind> CKelStbSecBarArrangement::BarSetKinds() {
  using RectColumnSame = CKelStbSecBarArrangementRectColumnSame;
  using RectColumnNotSame = CKelStbSecBarArrangementRectColumnNotSame;
  using CircleColumnSame = CKelStbSecBarArrangementCircleColumnSame;
  using CircleColumnNotSame = CKelStbSecBarArrangementCircleColumnNotSame;
  using BeamSame = CKelStbSecBarArrangementBeamSameSection;
  using BeamStartCenterEnd = CKelStbSecBarArrangementBeamStartCenterEndSection;
  using BeamStartEnd = CKelStbSecBarArrangementBeamStartEndSection;
  // Static, because the returned span only refers to the array and must stay valid after the call.
  static const BarSetKind kinds[] = {
      {RectColumnSame::ElementName13, RectColumnSame::ElementName20, &Create<RectColumnSame>},
      {RectColumnNotSame::ElementName13, RectColumnNotSame::ElementName20, &Create<RectColumnNotSame>},
      {CircleColumnSame::ElementName13, CircleColumnSame::ElementName20, &Create<CircleColumnSame>},
      {CircleColumnNotSame::ElementName13, CircleColumnNotSame::ElementName20, &Create<CircleColumnNotSame>},
      {BeamSame::ElementName13, BeamSame::ElementName20, &Create<BeamSame>},
      {BeamStartCenterEnd::ElementName13, BeamStartCenterEnd::ElementName20, &Create<BeamStartCenterEnd>},
      {BeamStartEnd::ElementName13, BeamStartEnd::ElementName20, &Create<BeamStartEnd>},
      {CKelStbSecBarArrangementRect::ElementName13, CKelStbSecBarArrangementRect::ElementName20,
       &Create<CKelStbSecBarArrangementRect>},
      {CKelStbSecBarArrangementTriangle::ElementName13, CKelStbSecBarArrangementTriangle::ElementName20,
       &Create<CKelStbSecBarArrangementTriangle>, CKelStbSecBarArrangementTriangle::StandardName20},
      {CKelStbSecBarArrangementThreeWay::ElementName13, CKelStbSecBarArrangementThreeWay::ElementName20,
       &Create<CKelStbSecBarArrangementThreeWay>},
      {CKelStbSecBarArrangementContinuous::ElementName13, CKelStbSecBarArrangementContinuous::ElementName20,
       &Create<CKelStbSecBarArrangementContinuous>},
  };
  return kinds;
}

CKelStbSecBarArrangement::CKelStbSecBarArrangement(CKelStbManager* pManager) : CKelStbElement(pManager) {}

// Destroys the bar sets with the container, so pointers obtained from GetAt or FindByPos must not
// be used after it.
CKelStbSecBarArrangement::~CKelStbSecBarArrangement() = default;

const wchar_t* CKelStbSecBarArrangement::GetElementName() const { return ElementName; }

bool CKelStbSecBarArrangement::Load(kel::XmlReader& reader) {
  reader.MoveToElement();
  // Tested before any child is read: without an end tag to stop at, the child loop would take the
  // following siblings for children.
  if (reader.IsEmptyElement()) {
    LogEmptyContainer(m_pManager, kClassName);
    return true;
  }
  // Taken while the reader is still on the start tag, since after a failed child its position no
  // longer tells which element has to be finished.
  const int depth = reader.GetDepth();
  if (LoadBarSets(reader, kClassName, BarSetKinds(), false)) return true;
  FinishElement(reader, depth);
  return false;
}

bool CKelStbSecBarArrangement::LoadWithAttributes(kel::XmlReader& reader, const wchar_t* className,
                                                  std::span<const BarSetKind> kinds,
                                                  const std::function<bool(kel::XmlReader&)>& readAttributes) {
  reader.MoveToElement();
  const int depth = reader.GetDepth();
  // Remembered now, because reading the attributes moves the reader away from the start tag.
  const bool empty = reader.IsEmptyElement();
  // Serves only as a test for the presence of attributes; the reader goes back to the element so
  // that readAttributes starts from there. Without attributes the callback is not called, and the
  // fields it would set keep their values.
  if (reader.MoveToFirstAttribute()) {
    reader.MoveToElement();
    // The sets are cleared only later, in LoadBarSets, so a failure here leaves those held before
    // the call in place.
    if (!readAttributes(reader)) {
      FinishElement(reader, depth);
      return false;
    }
  }
  if (empty) {
    LogEmptyContainer(m_pManager, className);
    return true;
  }
  reader.MoveToElement();
  if (LoadBarSets(reader, className, kinds, true)) return true;
  FinishElement(reader, depth);
  return false;
}

bool CKelStbSecBarArrangement::LoadBarSets(kel::XmlReader& reader, const wchar_t* className,
                                           std::span<const BarSetKind> kinds, bool is20) {
  // Loading replaces rather than merges. The old sets are gone even if the first child then fails,
  // and pointers to them are invalid.
  m_barSets.clear();
  // Called for a child element with its name; the result tells LoadChildren whether the child was
  // taken, failed or is not one of the given kinds. The first matching table entry wins.
  return LoadChildren(reader, m_pManager, className, [this, kinds, is20](const std::wstring& name, kel::XmlReader& r) {
    for (const BarSetKind& kind : kinds) {
      // The 2.0 comparison also gets the alternative schema name, which in the table only the
      // triangle kind has; for the other kinds it is null.
      if (is20 ? !KelStbElementSpelling::Matches(name, kind.name20, kind.standard20) : !IsSameName(name, kind.name13))
        continue;
      std::unique_ptr<CKelStbSecBarArrangementAbstract> barSet = kind.create(m_pManager);
      // The set is appended only after its own Load succeeds; on failure the unique_ptr deletes
      // the half-read object, and the sets read before it remain.
      if (!barSet->Load(r)) return ChildResult::Failed;
      m_barSets.push_back(std::move(barSet));
      return ChildResult::Loaded;
    }
    return ChildResult::Unknown;
  });
}

bool CKelStbSecBarArrangement::Save(kel::XmlWriter& writer) {
  // The empty attribute list gives a start tag without attributes; the callback supplies the
  // content between the tags.
  return SaveElement<CKelStbSecBarArrangement>(writer, *this, {}, kClassName,
                                               [this](kel::XmlWriter& w) { return SaveBarSets(w); });
}

bool CKelStbSecBarArrangement::SaveBarSets(kel::XmlWriter& writer) const { return SaveList(writer, m_barSets); }

void CKelStbSecBarArrangement::DumpBarSets(std::FILE* file) const {
  for (const std::unique_ptr<CKelStbSecBarArrangementAbstract>& barSet : m_barSets) barSet->Dump(file);
}

void CKelStbSecBarArrangement::Dump(std::FILE* file) const { DumpBarSets(file); }

// Duplicate positions are not prevented by loading or adding, so a later set with the same
// position can be reached only through GetAt.
CKelStbSecBarArrangementAbstract* CKelStbSecBarArrangement::FindByPos(const wchar_t* szPos) const {
  if (!szPos) return nullptr;
  for (const std::unique_ptr<CKelStbSecBarArrangementAbstract>& barSet : m_barSets)
    if (IsSameName(barSet->GetPos(), szPos)) return barSet.get();
  return nullptr;
}

SEC_BAR_ARRANGEMENT_ENUM CKelStbSecBarArrangement::GetKind() const {
  return m_barSets.empty() ? NONE_SBA : m_barSets.front()->GetKind();
}

CKelStbSecBarArrangementAbstract* CKelStbSecBarArrangement::GetAt(const int& nIndex) const {
  // The negative test must come before the cast below, which would turn -1 into a huge unsigned
  // index. With three sets, 0 to 2 pass and 3 gives null.
  if (nIndex < 0 || nIndex >= GetCount()) return nullptr;
  return m_barSets[static_cast<std::size_t>(nIndex)].get();
}

// The AddBarSet overloads cover five of the eleven kinds; sets of the other kinds enter the list
// only by loading.
bool CKelStbSecBarArrangement::AddBarSet(
    const wchar_t* szDMain, const wchar_t* szD2ndMain, const wchar_t* szDAxial, const wchar_t* szDBand,
    const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
    const wchar_t* szStrengthAxial, const wchar_t* szStrengthBand, const wchar_t* szStrengthBarSpacing, int nMainX1st,
    int nMainY1st, int nMainTotal, double dPitchBand, int nBandDirectionX, int nBandDirectionY, int nMainX2nd,
    int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd, int n2ndMainY1st, int n2ndMainY2nd, int nAxial,
    double dPitchBarSpacing, int nBarSpacingX, int nBarSpacingY) {
  auto barSet = std::make_unique<CKelStbSecBarArrangementRectColumnSame>(m_pManager);
  // Set takes its arguments in another order than this method: the band designation comes second
  // and the remaining texts follow the first counts. Many neighbours share a type, so the compiler
  // would not notice two swapped ones.
  if (!barSet->Set(szDMain, szDBand, nMainX1st, nMainY1st, nMainTotal, dPitchBand, nBandDirectionX, nBandDirectionY,
                   szD2ndMain, szDAxial, szDBarSpacing, szStrengthMain, szStrength2ndMain, szStrengthAxial,
                   szStrengthBand, szStrengthBarSpacing, nMainX2nd, nMainY2nd, n2ndMainX1st, n2ndMainX2nd,
                   n2ndMainY1st, n2ndMainY2nd, nAxial, dPitchBarSpacing, nBarSpacingX, nBarSpacingY))
    return false;
  // Reached only when Set accepted the values; otherwise the new set is discarded and the list is
  // unchanged.
  m_barSets.push_back(std::move(barSet));
  return true;
}

bool CKelStbSecBarArrangement::AddBarSet(
    const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st, int nMainBottom1st, int nStirrup,
    double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb, const wchar_t* szDBarSpacing,
    const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain, const wchar_t* szStrengthStirrup,
    const wchar_t* szStrengthWeb, const wchar_t* szStrengthBarSpacing, int nMainTop2nd, int nMainTop3rd,
    int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st, int n2ndMainTop2nd, int n2ndMainTop3rd,
    int n2ndMainBottom1st, int n2ndMainBottom2nd, int n2ndMainBottom3rd, int nWeb, int nBarSpacing,
    double dPitchBarSpacing) {
  auto barSet = std::make_unique<CKelStbSecBarArrangementBeamSameSection>(m_pManager);
  // Here the order of the arguments is the same as in Set.
  if (!barSet->Set(szDMain, szDStirrup, nMainTop1st, nMainBottom1st, nStirrup, dPitchStirrup, szD2ndMain, szDWeb,
                   szDBarSpacing, szStrengthMain, szStrength2ndMain, szStrengthStirrup, szStrengthWeb,
                   szStrengthBarSpacing, nMainTop2nd, nMainTop3rd, nMainBottom2nd, nMainBottom3rd, n2ndMainTop1st,
                   n2ndMainTop2nd, n2ndMainTop3rd, n2ndMainBottom1st, n2ndMainBottom2nd, n2ndMainBottom3rd, nWeb,
                   nBarSpacing, dPitchBarSpacing))
    return false;
  m_barSets.push_back(std::move(barSet));
  return true;
}

// Differs from the overload above by the leading szPos, so one text more or less in a call selects
// another kind of beam set.
bool CKelStbSecBarArrangement::AddBarSet(
    const wchar_t* szPos, const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st, int nMainBottom1st,
    int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb,
    const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
    const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb, const wchar_t* szStrengthBarSpacing,
    int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st,
    int n2ndMainTop2nd, int n2ndMainTop3rd, int n2ndMainBottom1st, int n2ndMainBottom2nd, int n2ndMainBottom3rd,
    int nWeb, int nBarSpacing, double dPitchBarSpacing) {
  auto barSet = std::make_unique<CKelStbSecBarArrangementBeamStartCenterEndSection>(m_pManager);
  if (!barSet->Set(szPos, szDMain, szDStirrup, nMainTop1st, nMainBottom1st, nStirrup, dPitchStirrup, szD2ndMain,
                   szDWeb, szDBarSpacing, szStrengthMain, szStrength2ndMain, szStrengthStirrup, szStrengthWeb,
                   szStrengthBarSpacing, nMainTop2nd, nMainTop3rd, nMainBottom2nd, nMainBottom3rd, n2ndMainTop1st,
                   n2ndMainTop2nd, n2ndMainTop3rd, n2ndMainBottom1st, n2ndMainBottom2nd, n2ndMainBottom3rd, nWeb,
                   nBarSpacing, dPitchBarSpacing))
    return false;
  m_barSets.push_back(std::move(barSet));
  return true;
}

bool CKelStbSecBarArrangement::AddBarSet(const wchar_t* szPos, const double* pDiameter, const int* pCount,
                                         const wchar_t* szStrength) {
  auto barSet = std::make_unique<CKelStbSecBarArrangementRect>(m_pManager);
  // This Set takes plain values, so a null pointer is turned into the marker for an unset value: a
  // null diameter with a count of 5 is passed as DBL_MIN and 5. DBL_MIN is the smallest positive
  // normal double, not a negative number, so a diameter of 0 stays distinct from an unset one.
  if (!barSet->Set(szPos, pDiameter ? *pDiameter : DBL_MIN, pCount ? *pCount : INT_MIN, szStrength)) return false;
  m_barSets.push_back(std::move(barSet));
  return true;
}

// The additional pitch pointer selects this overload and with it the strip footing kind instead of
// the rectangular one.
bool CKelStbSecBarArrangement::AddBarSet(const wchar_t* szPos, const double* pDiameter, const int* pCount,
                                         const double* pPitch, const wchar_t* szStrength) {
  auto barSet = std::make_unique<CKelStbSecBarArrangementContinuous>(m_pManager);
  // Unlike the rectangular set, this one receives the pointers themselves, null included, and
  // takes the strength before the count and pitch.
  if (!barSet->Set(szPos, pDiameter, szStrength, pCount, pPitch)) return false;
  m_barSets.push_back(std::move(barSet));
  return true;
}
