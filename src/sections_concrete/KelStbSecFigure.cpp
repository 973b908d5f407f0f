// CKelStbSecFigure: the figure container of a section's outline.
#include "sections_concrete/KelStbSecFigure.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecFigPileRCExtendedFoot.h"
#include "sections_concrete/KelStbSecFigPileRCExtendedTop.h"
#include "sections_concrete/KelStbSecFigPileRCExtendedTopFoot.h"
#include "sections_concrete/KelStbSecFigPileRCStraight.h"
#include "sections_concrete/KelStbSecFigureCircle.h"
#include "sections_concrete/KelStbSecFigureContinuous.h"
#include "sections_concrete/KelStbSecFigureEqiTriangle.h"
#include "sections_concrete/KelStbSecFigureHaunch.h"
#include "sections_concrete/KelStbSecFigureOctagon.h"
#include "sections_concrete/KelStbSecFigureStraight.h"
#include "sections_concrete/KelStbSecFigureTaper.h"
#include "sections_concrete/KelStbSecFigureTaperedRect.h"
#include "sections_concrete/KelStbSecFigureTriangle.h"

namespace {
// Passed to the shared load and save helpers and put in front of the unknown-child log text.
constexpr const wchar_t* kClassName = L"CKelStbSecFigure";
constexpr const wchar_t* kElementName13 = L"StbSecFigure";
// The 2.0 element names by parent kind.
constexpr const wchar_t* kElementNames20[] = {L"StbSecFigureFoundation_RC", L"StbSecFigureColumn_RC",
                                              L"StbSecFigureBeam_RC", L"StbSecFigurePile_RC",
                                              L"StbSecFigurePile_S"};
constexpr const wchar_t* kNoElementName = L"要素名出力に失敗";
// The RC pile section's element name: under it a 1.x "StbSecStraight" is a straight RC pile.
constexpr const wchar_t* kPileRcParentTag = L"StbSecPile_RC";

using Rect = CKelStbSecFigureRect;
using Segment = CKelStbSecFigPileS;

// The steel pile segment type whose element name this is; false for any other name.
bool FindSegmentType(const std::wstring& name, Segment::enSegmentType& type) {
  // The name is compared with what each kind would write, so the search follows ElementNameOf
  // without a second list. The type is assigned only on a match; callers must not read it after
  // false.
  for (Segment::enSegmentType candidate :
       {Segment::SEGMENT_STRAIGHT, Segment::SEGMENT_ROTATIONAL, Segment::SEGMENT_TAPER}) {
    if (!IsSameName(name, Segment::ElementNameOf(candidate))) continue;
    type = candidate;
    return true;
  }
  return false;
}
}  // namespace

// The tag is copied, so the caller's text need not outlive the figure. A null tag becomes empty
// and then never matches the RC pile tag in Load13.
CKelStbSecFigure::CKelStbSecFigure(CKelStbManager* pManager, const wchar_t* parentTag, enSecFigType parentKind)
    : CKelStbElement(pManager), m_nParentKind(parentKind), m_sParentTag(parentTag ? parentTag : L"") {}

CKelStbSecFigure::~CKelStbSecFigure() = default;

const wchar_t* CKelStbSecFigure::GetElementName() const {
  // The version is tested before the kind, because 1.x has one name for every parent; a kind
  // outside the range matters only in 2.0.
  if (!kel::members::IsVersion20(m_pManager)) return kElementName13;
  // Guards the array index below, which relies on the name table being in the order of the enum
  // values 0 to 4.
  if (m_nParentKind < SFT_FOUNDATION_RC || m_nParentKind > SFT_PILE_S) return kNoElementName;
  return kElementNames20[m_nParentKind];
}

// LoadContainer hands each child to the lambda, which picks a reader by version first and by
// parent kind second. Every reader consumes its child, through a successful load or through
// ReadEndElement, so the next child starts at the right place.
bool CKelStbSecFigure::Load(kel::XmlReader& reader) {
  // The loaders' results are not examined: a child that fails has been skipped whole, and the next child is
  // read.
  const KelStbChildLoader loader = [this](const std::wstring& name, kel::XmlReader& child) {
    if (!kel::members::IsVersion20(m_pManager)) {
      Load13(name, child);
      return ChildResult::Loaded;
    }
    // The 2.0 readers are separate because each parent accepts only its own outline elements; one
    // that belongs to another parent ends in SkipUnknown.
    switch (m_nParentKind) {
      case SFT_FOUNDATION_RC:
        Load20FondRc(name, child);
        return ChildResult::Loaded;
      case SFT_COLUMN_RC:
        Load20ColRc(name, child);
        return ChildResult::Loaded;
      case SFT_BEAM_RC:
        Load20BeamRc(name, child);
        return ChildResult::Loaded;
      case SFT_PILE_RC:
        Load20PileRc(name, child);
        return ChildResult::Loaded;
      case SFT_PILE_S:
        Load20PileS(name, child);
        return ChildResult::Loaded;
    }
    // Reached only by a parent kind outside the five cases. The child has not been consumed here,
    // and Failed is what makes the load report false.
    return ChildResult::Failed;
  };
  return LoadContainer(reader, m_pManager, kClassName, loader);
}

// Apart from the steel segments and the straight element, the parent kind is not consulted: any
// 1.x outline name is accepted under any parent. When several outlines follow each other, the last
// one that loads is held.
bool CKelStbSecFigure::Load13(const std::wstring& name, kel::XmlReader& reader) {
  // A steel pile section writes its segments in every version; a 1.x document reads them back, so that they
  // survive a save and a load.
  Segment::enSegmentType segment;
  // The kind is tested first, so segment names under any other parent fall through to the
  // unknown-child path. The segment variable is filled only when FindSegmentType returns true.
  if (m_nParentKind == SFT_PILE_S && FindSegmentType(name, segment)) return LoadSegment(segment, reader);
  // The 1.x name does not tell which sort of rectangle it is, so the type is SFRT_OTHER; the 2.0
  // readers pass the specific type instead.
  if (IsSameName(name, Rect::ElementName13))
    return LoadOutline(std::make_unique<Rect>(m_pManager, Rect::SFRT_OTHER), reader);
  if (IsSameName(name, CKelStbSecFigureCircle::ElementName13))
    return LoadOutline(std::make_unique<CKelStbSecFigureCircle>(m_pManager), reader);
  // One 1.x name serves two outlines, so the parent tag decides: under "StbSecPile_RC" it becomes
  // the pile with its diameter, under any other tag, an empty one included, the beam's straight
  // outline. The parent kind plays no part in this choice.
  if (IsSameName(name, CKelStbSecFigureStraight::ElementName13)) {
    if (IsSameName(m_sParentTag, kPileRcParentTag))
      return LoadOutline(std::make_unique<CKelStbSecFigPileRCStraight>(m_pManager), reader);
    return LoadOutline(std::make_unique<CKelStbSecFigureStraight>(m_pManager), reader);
  }
  if (IsSameName(name, CKelStbSecFigureTaper::ElementName13))
    return LoadOutline(std::make_unique<CKelStbSecFigureTaper>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureHaunch::ElementName13))
    return LoadOutline(std::make_unique<CKelStbSecFigureHaunch>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureTaperedRect::ElementName13))
    return LoadOutline(std::make_unique<CKelStbSecFigureTaperedRect>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureTriangle::ElementName13))
    return LoadOutline(std::make_unique<CKelStbSecFigureTriangle>(m_pManager, Rect::SFRT_OTHER), reader);
  // Two spellings are accepted on reading and lead to the same class.
  if (IsSameName(name, CKelStbSecFigureEqiTriangle::ElementName13) ||
      IsSameName(name, CKelStbSecFigureEqiTriangle::ElementNameAlias13))
    return LoadOutline(std::make_unique<CKelStbSecFigureEqiTriangle>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureOctagon::ElementName13))
    return LoadOutline(std::make_unique<CKelStbSecFigureOctagon>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureContinuous::ElementName13))
    return LoadOutline(std::make_unique<CKelStbSecFigureContinuous>(m_pManager), reader);
  return SkipUnknown(L"Load13", name, reader);
}

bool CKelStbSecFigure::Load20FondRc(const std::wstring& name, kel::XmlReader& reader) {
  if (IsSameName(name, Rect::ElementName20(Rect::SFRT_FOUNDATION_RECT)))
    return LoadOutline(std::make_unique<Rect>(m_pManager, Rect::SFRT_FOUNDATION_RECT), reader);
  if (IsSameName(name, CKelStbSecFigureTaperedRect::ElementName20))
    return LoadOutline(std::make_unique<CKelStbSecFigureTaperedRect>(m_pManager), reader);
  // The 2.0 triangle name comes from the rectangle class's names by type, yet the object built is
  // the triangle class. The same type goes to its constructor.
  if (IsSameName(name, Rect::ElementName20(Rect::SFRT_FOUNDATION_TRIANGLE)))
    return LoadOutline(std::make_unique<CKelStbSecFigureTriangle>(m_pManager, Rect::SFRT_FOUNDATION_TRIANGLE),
                       reader);
  if (IsSameName(name, CKelStbSecFigureEqiTriangle::ElementName20))
    return LoadOutline(std::make_unique<CKelStbSecFigureEqiTriangle>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureOctagon::ElementName20))
    return LoadOutline(std::make_unique<CKelStbSecFigureOctagon>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureContinuous::ElementName20))
    return LoadOutline(std::make_unique<CKelStbSecFigureContinuous>(m_pManager), reader);
  return SkipUnknown(L"Load20FondRc", name, reader);
}

bool CKelStbSecFigure::Load20ColRc(const std::wstring& name, kel::XmlReader& reader) {
  if (IsSameName(name, Rect::ElementName20(Rect::SFRT_COLUMN_RC_RECT)))
    return LoadOutline(std::make_unique<Rect>(m_pManager, Rect::SFRT_COLUMN_RC_RECT), reader);
  if (IsSameName(name, CKelStbSecFigureCircle::ElementName20))
    return LoadOutline(std::make_unique<CKelStbSecFigureCircle>(m_pManager), reader);
  return SkipUnknown(L"Load20ColRc", name, reader);
}

// A straight beam has one outline and replaces what is held. Taper and haunch beams may spread
// over several elements, so those go through LoadBeamPositions, which keeps adding to the outline
// held.
bool CKelStbSecFigure::Load20BeamRc(const std::wstring& name, kel::XmlReader& reader) {
  if (IsSameName(name, CKelStbSecFigureStraight::ElementName20))
    return LoadOutline(std::make_unique<CKelStbSecFigureStraight>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigureTaper::ElementName20))
    return LoadBeamPositions<CKelStbSecFigureTaper>(reader);
  if (IsSameName(name, CKelStbSecFigureHaunch::ElementName20))
    return LoadBeamPositions<CKelStbSecFigureHaunch>(reader);
  return SkipUnknown(L"Load20BeamRc", name, reader);
}

bool CKelStbSecFigure::Load20PileRc(const std::wstring& name, kel::XmlReader& reader) {
  if (IsSameName(name, CKelStbSecFigPileRCStraight::ElementName20))
    return LoadOutline(std::make_unique<CKelStbSecFigPileRCStraight>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigPileRCExtendedFoot::ElementName))
    return LoadOutline(std::make_unique<CKelStbSecFigPileRCExtendedFoot>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigPileRCExtendedTop::ElementName))
    return LoadOutline(std::make_unique<CKelStbSecFigPileRCExtendedTop>(m_pManager), reader);
  if (IsSameName(name, CKelStbSecFigPileRCExtendedTopFoot::ElementName))
    return LoadOutline(std::make_unique<CKelStbSecFigPileRCExtendedTopFoot>(m_pManager), reader);
  return SkipUnknown(L"Load20PileRc", name, reader);
}

// Same segment path as the 1.x reader, but with no other outline accepted beside the segments.
bool CKelStbSecFigure::Load20PileS(const std::wstring& name, kel::XmlReader& reader) {
  Segment::enSegmentType segment;
  if (FindSegmentType(name, segment)) return LoadSegment(segment, reader);
  return SkipUnknown(L"Load20PileS", name, reader);
}

// Takes ownership of a fresh, empty outline. It is loaded before it is installed, so a failing
// child destroys only the new object, and the held outline and segments stay untouched.
bool CKelStbSecFigure::LoadOutline(std::unique_ptr<CKelStbSecFigureAbstract> outline, kel::XmlReader& reader) {
  if (!outline->Load(reader)) {
    ReadEndElement(reader);
    return false;
  }
  Install(std::move(outline));
  return true;
}

// With two taper elements, the first finds no taper held and creates one, and the second is read
// into that same object. A haunch after them fails the cast and replaces the taper through
// LoadOutline.
template <class C>
bool CKelStbSecFigure::LoadBeamPositions(kel::XmlReader& reader) {
  // Only an outline of the element's own class takes a further position; any other is replaced.
  C* held = dynamic_cast<C*>(m_pFigure.get());
  if (!held) return LoadOutline(std::make_unique<C>(m_pManager), reader);
  if (held->Load(reader)) return true;
  ReadEndElement(reader);
  return false;
}

// Segments are appended instead of installed, since Install would drop the ones read before. The
// fold runs after each append so that the size and kind queries already answer for the segments
// read so far.
bool CKelStbSecFigure::LoadSegment(Segment::enSegmentType type, kel::XmlReader& reader) {
  auto segment = std::make_unique<Segment>(m_pManager, type);
  if (!segment->Load(reader)) {
    ReadEndElement(reader);
    return false;
  }
  m_segments.push_back(std::move(segment));
  FoldSegments();
  return true;
}

// Returns true because an unknown child is no failure. The child is skipped even without a manager
// to log to; otherwise the reader would stay inside it.
bool CKelStbSecFigure::SkipUnknown(const wchar_t* loader, const std::wstring& name, kel::XmlReader& reader) {
  if (m_pManager) m_pManager->LogPrintf(L"%s::%s 未対応の子要素[%s]\n", kClassName, loader, name.c_str());
  ReadEndElement(reader);
  return true;
}

// The segments must go too: Save and Dump prefer a non-empty list over m_pFigure, so leftovers
// would hide the new outline. A null outline empties the figure.
void CKelStbSecFigure::Install(std::unique_ptr<CKelStbSecFigureAbstract> outline) {
  m_segments.clear();
  m_pFigure = std::move(outline);
}

// Rebuilds the query outline from the whole list. Straight 6000 then straight 5000 gives one
// straight segment of 11000 with the first one's diameter, thickness and strength. Straight 6000,
// taper 1000, straight 5000 restarts at the taper and ends as a taper of 6000. An empty list
// leaves no outline.
void CKelStbSecFigure::FoldSegments() {
  std::unique_ptr<Segment> folded;
  for (const std::unique_ptr<Segment>& segment : m_segments) {
    // A leading straight segment has nothing to join, so it is copied below like the other kinds.
    if (folded && segment->GetType() == Segment::SEGMENT_STRAIGHT) {
      folded->AddLengthPile(segment->GetLengthPile());
      continue;
    }
    // A copy, not the list's own object, because AddLengthPile changes it and Save must still
    // write each segment with its own length.
    folded = std::make_unique<Segment>(m_pManager, segment->GetType());
    folded->Set(segment->GetIdOrder(), segment->GetLengthPile(), segment->GetD(), segment->GetT(),
                segment->GetStrength().c_str(), segment->GetD2());
  }
  // Assigned directly, since Install would clear the very segments just folded.
  m_pFigure = std::move(folded);
}

// The segments come first because m_pFigure then holds only their fold, and writing that would
// merge them into one element. A figure with neither still gets its start and end. A failed write
// returns at once, leaving the element unclosed.
bool CKelStbSecFigure::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!m_segments.empty()) {
    if (!SaveList(writer, m_segments)) return false;
  } else if (m_pFigure && !m_pFigure->Save(writer)) {
    return false;
  }
  return SaveEnd(writer, *this, kClassName);
}

// The new outline is filled completely before Install, so nothing of the previous outline carries
// over: a null width is stored as DBL_MIN, not as the earlier width. The other Set operations for
// single outlines work the same way.
bool CKelStbSecFigure::SetRect(const double* widthX, const double* widthY, const double* depth,
                               CKelStbSecFigureRect::enSecFigRectType type) {
  auto outline = std::make_unique<Rect>(m_pManager, type);
  using kel::sections::ValueOf;
  outline->Set(ValueOf(widthX), ValueOf(widthY), ValueOf(depth));
  Install(std::move(outline));
  return true;
}

bool CKelStbSecFigure::SetStraight(const double* width, const double* depth) {
  auto outline = std::make_unique<CKelStbSecFigureStraight>(m_pManager);
  using kel::sections::ValueOf;
  outline->Set(ValueOf(width), ValueOf(depth));
  Install(std::move(outline));
  return true;
}

bool CKelStbSecFigure::SetOctagon(const double* widthX, const double* widthY, const double* depth,
                                  const double* chamfer1X, const double* chamfer1Y, const double* chamfer2X,
                                  const double* chamfer2Y, const double* chamfer3X, const double* chamfer3Y,
                                  const double* chamfer4X, const double* chamfer4Y) {
  auto outline = std::make_unique<CKelStbSecFigureOctagon>(m_pManager);
  using kel::sections::ValueOf;
  // The chamfers go in as x and y pairs, corner 1 to corner 4; the order of these arguments must
  // match the outline's Set.
  outline->Set(ValueOf(widthX), ValueOf(widthY), ValueOf(depth), ValueOf(chamfer1X), ValueOf(chamfer1Y),
               ValueOf(chamfer2X), ValueOf(chamfer2Y), ValueOf(chamfer3X), ValueOf(chamfer3Y), ValueOf(chamfer4X),
               ValueOf(chamfer4Y));
  Install(std::move(outline));
  return true;
}

bool CKelStbSecFigure::SetContinuous(const double* width, const double* depthBase, const double* depthTip,
                                     const wchar_t* type) {
  auto outline = std::make_unique<CKelStbSecFigureContinuous>(m_pManager);
  using kel::sections::ValueOf;
  // The type text goes on as a pointer, so a null one is left for the outline's Set to handle.
  outline->Set(ValueOf(width), ValueOf(depthBase), ValueOf(depthTip), type);
  Install(std::move(outline));
  return true;
}

bool CKelStbSecFigure::SetPileRCStraight(const double* d) {
  auto outline = std::make_unique<CKelStbSecFigPileRCStraight>(m_pManager);
  outline->Set(kel::sections::ValueOf(d));
  Install(std::move(outline));
  return true;
}

// Unlike LoadSegment, which appends, this leaves exactly one segment however many were held
// before.
bool CKelStbSecFigure::SetPileS(int idOrder, double lengthPile, double d, double t, const wchar_t* strength) {
  auto segment = std::make_unique<Segment>(m_pManager, Segment::SEGMENT_STRAIGHT);
  segment->Set(idOrder, lengthPile, d, t, strength);
  // Clears the old segments before the new one is appended; the null outline is replaced by the
  // fold below.
  Install(nullptr);
  m_segments.push_back(std::move(segment));
  FoldSegments();
  return true;
}

// For steel piles this reads the fold, so the diameters are those of the last segment that started
// it anew.
int CKelStbSecFigure::GetSize(double* sizes) const {
  if (!sizes || !m_pFigure) return 0;
  return m_pFigure->GetSize(sizes);
}

// The null test comes before the outline is asked, and -1 rather than 0 marks the lack of
// chamfers.
int CKelStbSecFigure::GetChamfer(double* chamfers) const {
  if (!chamfers || !m_pFigure) return -1;
  return m_pFigure->GetChamfer(chamfers);
}

SEC_FIGURE_ENUM CKelStbSecFigure::GetKind() const { return m_pFigure ? m_pFigure->GetKind() : NONE_SF; }

// Each segment gets its own header and value rows, so the dump shows the lengths as read, not the
// folded total that the queries see.
void CKelStbSecFigure::Dump(std::FILE* file) const {
  if (!m_segments.empty()) {
    for (const std::unique_ptr<Segment>& segment : m_segments) segment->Dump(file);
    return;
  }
  if (m_pFigure) m_pFigure->Dump(file);
}
