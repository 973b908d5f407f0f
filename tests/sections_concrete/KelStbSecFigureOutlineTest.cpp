// Tests of the outlines' own computations: the haunch's deepest position, the chamfer pairs, the equilateral
// triangle's formulas, the pile outlines' size arrays, and the dump rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

#include "sections_concrete/KelStbSecFigPileRCExtendedFoot.h"
#include "sections_concrete/KelStbSecFigPileRCExtendedTop.h"
#include "sections_concrete/KelStbSecFigPileRCExtendedTopFoot.h"
#include "sections_concrete/KelStbSecFigPileRCStraight.h"
#include "sections_concrete/KelStbSecFigPileS.h"
#include "sections_concrete/KelStbSecFigureCircle.h"
#include "sections_concrete/KelStbSecFigureContinuous.h"
#include "sections_concrete/KelStbSecFigureEqiTriangle.h"
#include "sections_concrete/KelStbSecFigureHaunch.h"
#include "sections_concrete/KelStbSecFigureOctagon.h"
#include "sections_concrete/KelStbSecFigureStraight.h"
#include "sections_concrete/KelStbSecFigureTaper.h"
#include "sections_concrete/KelStbSecFigureTaperedRect.h"
#include "sections_concrete/KelStbSecFigureTestSupport.h"
#include "sections_concrete/KelStbSecFigureTriangle.h"

namespace {

// The array starts as -1, so an entry the outline leaves unwritten can be told from one it sets to
// 0. All four entries come back whatever the count says, which lets a test check the unused tail
// as well. The outline's own return value goes out through count.
std::vector<double> SizeOf(const CKelStbSecFigureAbstract& outline, int& count) {
  double sizes[4] = {-1, -1, -1, -1};
  count = outline.GetSize(sizes);
  return std::vector<double>(sizes, sizes + 4);
}

// Same idea as SizeOf, with room for four pairs of values. The count is in pairs, not in doubles:
// a full array of eight goes with a count of 4, and -1 means the outline has no chamfers and left
// the array alone.
std::vector<double> ChamferOf(const CKelStbSecFigureAbstract& outline, int& count) {
  double chamfers[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  count = outline.GetChamfer(chamfers);
  return std::vector<double>(chamfers, chamfers + 8);
}

// The size of a haunch is one width and one depth, taken from the same position except when depths
// tie. A tie within 0.0001 moves the width on to the later position but keeps the depth already
// found.
TEST(SecFigureOutline, HaunchSizeIsTheDeepestPositionAndTheLaterWidthOnTies) {
  struct Case {
    double depthStart, depthCenter, depthEnd;
    double width, depth;  // the size expected; widths are 1 (start), 2 (centre), 3 (end)
  };
  // In the third row 900.00005 lies within the tolerance of 900, so the depth stays 900 while the
  // width moves on to 3. In the last row 900.0002 is 0.0002 deeper than the centre, which is
  // outside the tolerance, so the end supplies both values.
  const Case cases[] = {
      {900, 700, 900, 3, 900},          // the end ties with the start
      {700, 900, 800, 2, 900},
      {900, 900.00005, 900, 3, 900},    // all tie within 0.0001: the start's depth, the end's width
      {600, 700, 800, 3, 800},
      {900, 800, 700, 1, 900},
      {700, 900, 900.0002, 3, 900.0002},
  };
  auto manager = MakeVersionManager(STB_VERSION_20);
  for (const Case& c : cases) {
    CKelStbSecFigureHaunch haunch(manager.get());
    haunch.Set(1, c.depthStart, 2, c.depthCenter, 3, c.depthEnd);
    int count = 0;
    const std::vector<double> size = SizeOf(haunch, count);
    EXPECT_EQ(count, 2);
    // The comparison is exact, so a tie that took over the later depth, 900.00005 instead of 900,
    // would fail here. The three depths are printed because the widths are the same in each row.
    EXPECT_EQ(size[0], c.width) << c.depthStart << " " << c.depthCenter << " " << c.depthEnd;
    EXPECT_EQ(size[1], c.depth) << c.depthStart << " " << c.depthCenter << " " << c.depthEnd;
    // Still the filler from SizeOf: the haunch must not write past the two values it counts.
    EXPECT_EQ(size[2], -1);
  }
}

TEST(SecFigureOutline, ChamferPairs) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  int count = 0;

  CKelStbSecFigureOctagon octagon(manager.get());
  // Each of the eight chamfer values is different, so a swapped pair or a swapped x and y shows
  // up. The outline hands the pairs back in its own order: fourth, third, first, second.
  octagon.Set(2000, 1800, 900, 10, 11, 20, 21, 30, 31, 40, 41);
  EXPECT_EQ(ChamferOf(octagon, count), (std::vector<double>{40, 41, 30, 31, 10, 11, 20, 21}));
  EXPECT_EQ(count, 4);
  EXPECT_EQ(SizeOf(octagon, count), (std::vector<double>{2000, 1800, 900, -1}));
  EXPECT_EQ(count, 3);

  CKelStbSecFigureTriangle triangle(manager.get(), CKelStbSecFigureRect::SFRT_OTHER);
  triangle.Set(3000, 2000, 0);
  // The triangle is described as a rectangle with one corner cut off over its full width and
  // depth. The second pair therefore equals the sides, 3000 and 2000, and the other three corners
  // are zero pairs that still count.
  EXPECT_EQ(ChamferOf(triangle, count), (std::vector<double>{0, 0, 3000, 2000, 0, 0, 0, 0}));
  EXPECT_EQ(count, 4);
  // The triangle always counts its depth, the rectangle only outside the band.
  EXPECT_EQ(SizeOf(triangle, count), (std::vector<double>{3000, 2000, 0, -1}));
  EXPECT_EQ(count, 3);
  CKelStbSecFigureRect rect(manager.get(), CKelStbSecFigureRect::SFRT_FOUNDATION_RECT);
  // A depth of 0.00005 is small enough to be treated as none, so the third entry keeps its filler
  // and the count drops to 2.
  rect.Set(3000, 2000, 0.00005);
  EXPECT_EQ(SizeOf(rect, count), (std::vector<double>{3000, 2000, -1, -1}));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(ChamferOf(rect, count), std::vector<double>(8, -1));
  // A plain rectangle answers -1, which differs from the triangle's zero pairs: callers must not
  // read the array at all in this case.
  EXPECT_EQ(count, -1);
}

// An outline asked for its sizes or chamfers without an array writes nothing and answers that it has none.
TEST(SecFigureOutline, NoArrayGivesNoValues) {
  // Declared before the outlines, so it is destroyed after them; they are built on its raw
  // pointer.
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbManager* m = manager.get();
  std::vector<std::unique_ptr<CKelStbSecFigureAbstract>> outlines;
  outlines.push_back(std::make_unique<CKelStbSecFigureRect>(m, CKelStbSecFigureRect::SFRT_FOUNDATION_RECT));
  outlines.push_back(std::make_unique<CKelStbSecFigureTriangle>(m, CKelStbSecFigureRect::SFRT_OTHER));
  outlines.push_back(std::make_unique<CKelStbSecFigureCircle>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigureStraight>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigureTaper>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigureHaunch>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigureTaperedRect>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigureEqiTriangle>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigureOctagon>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigureContinuous>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigPileRCStraight>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigPileRCExtendedFoot>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigPileRCExtendedTop>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigPileRCExtendedTopFoot>(m));
  outlines.push_back(std::make_unique<CKelStbSecFigPileS>(m, CKelStbSecFigPileS::SEGMENT_STRAIGHT));
  for (const std::unique_ptr<CKelStbSecFigureAbstract>& outline : outlines) {
    // The kind names the failing outline, since the expectations below share one line for the
    // whole list.
    SCOPED_TRACE(static_cast<int>(outline->GetKind()));
    // The two queries say "none" differently: 0 for sizes, -1 for chamfers. The 0 also holds for
    // outlines that count 1 when given an array, such as the pile with an extended foot.
    EXPECT_EQ(outline->GetSize(nullptr), 0);
    EXPECT_EQ(outline->GetChamfer(nullptr), -1);
  }
}

// With a base of 100 and a chamfer of 20, the size is 100 + 20 = 120 wide and 120 * sqrt(3) / 2 =
// 103.92 high. The first two chamfer pairs are half the base and 100 * sqrt(3) / 2, the last two
// are half the chamfer and 20 * sqrt(3) / 2.
TEST(SecFigureOutline, EquilateralTriangleFormulas) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecFigureEqiTriangle triangle(manager.get());
  triangle.Set(100, 20, 80);
  int count = 0;
  EXPECT_EQ(SizeOf(triangle, count), (std::vector<double>{120.0, 103.92304845413261, 80, -1}));
  EXPECT_EQ(count, 3);
  // The vectors are compared bit for bit, and the expected values carry the rounding of the
  // calculation, as in 50.000000000000014. An equivalent formula that yields exactly 50 would fail
  // here.
  EXPECT_EQ(ChamferOf(triangle, count),
            (std::vector<double>{50.000000000000014, 86.60254037844386, 50.000000000000014, 86.60254037844386,
                                 10.000000000000002, 17.32050807568877, 10.000000000000002, 17.32050807568877}));
  EXPECT_EQ(count, 4);
}

TEST(SecFigureOutline, PileOutlinesClearTheirSizesAndCountOne) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecFigPileRCExtendedFoot foot(manager.get());
  foot.Set(1000, 1500, 2000, 12);
  CKelStbSecFigPileRCExtendedTop top(manager.get());
  top.Set(1200, 1000, 10);
  CKelStbSecFigPileRCExtendedTopFoot topFoot(manager.get());
  topFoot.Set(1200, 1000, 1500, 10, 2000, 12);
  CKelStbSecFigPileS rotational(manager.get(), CKelStbSecFigPileS::SEGMENT_ROTATIONAL);
  rotational.Set(1, 3000, 600, 12, L"S", 800);
  // The sizes do not follow the argument order of Set: the extended top is set as 1200, 1000 but
  // reported as 1000, 1200, shaft first. Its angle of 10 is not reported. The zeros replace the -1
  // filler, which shows that these outlines clear all four entries before filling in their own.
  const std::pair<const CKelStbSecFigureAbstract*, std::vector<double>> cases[] = {
      {&foot, {1000, 1500, 2000, 12}},
      {&top, {1000, 1200, 0, 0}},
      {&topFoot, {1000, 1200, 1500, 0}},
      {&rotational, {600, 800, 0, 0}},
  };
  for (const auto& [outline, sizes] : cases) {
    int count = 0;
    EXPECT_EQ(SizeOf(*outline, count), sizes);
    // The count is 1 however many diameters were written, so it cannot be used as the number of
    // valid entries. It has to be checked before ChamferOf, which overwrites it.
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ChamferOf(*outline, count), std::vector<double>(8, -1));
  }
}

// AddLengthPile adds to the length already set, 10 + 5 = 15, and leaves the diameter as it was.
TEST(SecFigureOutline, SegmentLengthAddsUp) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecFigPileS segment(manager.get(), CKelStbSecFigPileS::SEGMENT_STRAIGHT);
  segment.Set(1, 10, 500, 9, L"A");
  segment.AddLengthPile(5);
  EXPECT_EQ(segment.GetLengthPile(), 15);
  EXPECT_EQ(segment.GetD(), 500);
  // A straight segment is set without a second diameter, and DBL_MIN stands for that. It is a tiny
  // positive number, so a test for zero or for a negative value would not detect it.
  EXPECT_EQ(segment.GetD2(), DBL_MIN);
}

// A dump is two lines: the element name with its attribute names, then the values, with an empty
// first column under the element name. Lengths show one decimal, id_order shows none, and a
// missing number shows as (省略).
TEST(SecFigureOutline, DumpRows) {
  struct Case {
    int version;
    const wchar_t* tag;
    CKelStbSecFigure::enSecFigType kind;
    const char* children;
    // The complete expected text, including both line ends.
    const wchar_t* rows;
  };
  const Case cases[] = {
      // The taper and the haunch show their 1.x attribute names in 2.0 too.
      {STB_VERSION_20, kBeamTag, CKelStbSecFigure::SFT_BEAM_RC,
       "<StbSecBeam_RC_Taper pos=\"START\" width=\"400\" depth=\"800\"/>",
       L"StbSecBeam_RC_Taper,width_start,depth_start,width_end,depth_end\n,400.0,800.0,(省略),(省略)\n"},
      {STB_VERSION_20, kBeamTag, CKelStbSecFigure::SFT_BEAM_RC,
       "<StbSecBeam_RC_Haunch pos=\"CENTER\" width=\"400\" depth=\"800\"/>",
       L"StbSecBeam_RC_Haunch,width_start,depth_start,width_center,depth_center,width_end,depth_end\n"
       L",(省略),(省略),400.0,800.0,(省略),(省略)\n"},
      {STB_VERSION_14, kFoundationTag, CKelStbSecFigure::SFT_FOUNDATION_RC,
       "<StbSecTriangle DX=\"3000\" DY=\"2000\"/>", L"StbSecTriangle,DX,DY,depth\n,3000.0,2000.0,(省略)\n"},
      {STB_VERSION_20, kFoundationTag, CKelStbSecFigure::SFT_FOUNDATION_RC,
       "<StbSecFoundation_RC_EquiTriangle width_base=\"100\" width_chamfer=\"20\" depth=\"80\"/>",
       L"StbSecFoundation_RC_EquiTriangle,width_base,width_chamfer,depth\n,100.0,20.0,80.0\n"},
      {STB_VERSION_14, kFoundationTag, CKelStbSecFigure::SFT_FOUNDATION_RC,
       "<StbSecContinuous B=\"1200\" depth_base=\"500\" depth_tip=\"300\"/>",
       L"StbSecContinuous,B,depth_base,depth_tip,type\n,1200.0,500.0,300.0,(省略)\n"},
      {STB_VERSION_20, kFoundationTag, CKelStbSecFigure::SFT_FOUNDATION_RC,
       "<StbSecFoundation_RC_TaperedRect width_X=\"3000\" width_Y=\"2500\" depth_base=\"900\" depth_tip=\"600\"/>",
       L"StbSecFoundation_RC_TaperedRect,width_X,width_Y,depth_base,depth_tip\n,3000.0,2500.0,900.0,600.0\n"},
      {STB_VERSION_14, kFoundationTag, CKelStbSecFigure::SFT_FOUNDATION_RC, "<StbSecOctagon DX=\"2000\"/>",
       L"StbSecOctagon,DX,DY,CX1,CY1,CX2,CY2,CX3,CY3,CX4,CY4,depth\n"
       L",2000.0,(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略)\n"},
      {STB_VERSION_14, kPileRcTag, CKelStbSecFigure::SFT_PILE_RC, "<StbSecStraight D=\"900.5\"/>",
       L"StbSecStraight,D\n,900.5\n"},
      {STB_VERSION_20, kPileRcTag, CKelStbSecFigure::SFT_PILE_RC,
       "<StbSecPile_RC_ExtendedTop D_axial=\"1000\"/>",
       L"StbSecPile_RC_ExtendedTop,D_extended_top,D_axial,angle_extended_top_taper\n,(省略),1000.0,(省略)\n"},
      // The segment's strength shows as it is, an empty one as an empty column.
      {STB_VERSION_20, kPileSTag, CKelStbSecFigure::SFT_PILE_S,
       "<StbSecPile_S_Taper id_order=\"2\" length_pile=\"3\" D1=\"500\" D2=\"700\" t=\"12\"/>",
       L"StbSecPile_S_Taper,id_order,length_pile,D1,D2,t,strength\n,2,3.0,500.0,700.0,12.0,\n"},
  };
  for (const Case& c : cases) {
    // Names the failing case by its XML, as the cases share the expectations below.
    SCOPED_TRACE(c.children);
    FigureUnderTest t(c.version, c.tag, c.kind);
    // A failed load ends the whole test, so the later cases do not run; a wrong dump text lets the
    // loop go on.
    ASSERT_TRUE(t.Load(c.children));
    EXPECT_EQ(t.DumpText(), c.rows);
  }
}

}  // namespace
