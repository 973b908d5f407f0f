// Tests of the concrete figure: which outline each child becomes under each owner and version, how the
// outline is written back, the beam positions and steel pile segments, and bad input.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "sections_concrete/KelStbSecFigureTestSupport.h"

namespace {

using Figure = CKelStbSecFigure;

// One row of the load and save test: the figure to build, the XML it reads, and what its outline,
// sizes and saved text must be afterwards. A new outline or version needs only a new row in the
// table, no new test code.
struct RoundTrip {
  // Selects the naming scheme. The 1.x rows use the plain StbSecFigure names, the 2.0 rows the
  // names that carry their owner, and the same sizes can appear under different attribute names,
  // such as DX and width_X.
  int version;
  // Tag of the section that owns the figure. In 1.x it settles what StbSecStraight means: under
  // the RC pile tag the element is read by its D, elsewhere by width and depth.
  const wchar_t* tag;
  // In the 2.0 rows this goes together with the owner's names. In 1.x it does not decide: the
  // StbSections row passes the RC pile kind and still gets the beam outline 300 x 600.
  Figure::enSecFigType kind;
  const char* children;       // the content of the figure element read
  SEC_FIGURE_ENUM outline;    // GetKind afterwards
  // Holds only as many values as GetSize reports, so the length is part of the expectation. A
  // value that counts but was not given appears as DBL_MIN: the 2.0 triangle without a depth
  // expects {3000, 2000, DBL_MIN}, yet saves the depth as 0.000000.
  std::vector<double> size;   // the values GetSize counts
  // Compared character by character, so attribute order, the six decimals and the blank before the
  // closing slash all matter. Attributes missing from the input may still be written, as zero or
  // as an empty string.
  const char* saved;          // the figure saved, on one line
};

// Sizes are not always plain copies of the attributes. An equilateral triangle with base 100 and
// chamfer 20 gives 100 + 20 = 120 and the height 120 * sqrt(3) / 2 = 103.923. Tapers and haunches
// report a single position: the 1.x haunch, 900 deep at the start and 800 at the end, gives the
// start's 500 x 900, while the 2.0 haunch, 900 deep at both ends, gives the end's 450 x 900.
// Extended RC piles report only D_axial, and a rotational steel pile only D1.
const RoundTrip kRoundTrips[] = {
    // 1.x: one figure name for every owner; any outline under any owner.
    {STB_VERSION_14, kColumnTag, Figure::SFT_COLUMN_RC, "<StbSecRect DX=\"600\" DY=\"700\"/>", SF_RECT, {600, 700},
     "<StbSecFigure><StbSecRect DX=\"600.000000\" DY=\"700.000000\" depth=\"0.000000\" /></StbSecFigure>"},
    {STB_VERSION_13, kColumnTag, Figure::SFT_COLUMN_RC, "<stbseccircle d=\"500\"/>", SF_CIRCLE, {500},
     "<StbSecFigure><StbSecCircle D=\"500.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kColumnTag, Figure::SFT_COLUMN_RC, "<StbSecOctagon DX=\"2000\" DY=\"1800\" depth=\"900\"/>",
     SF_OCTAGON, {2000, 1800, 900},
     "<StbSecFigure><StbSecOctagon DX=\"2000.000000\" DY=\"1800.000000\" CX1=\"0.000000\" CY1=\"0.000000\" "
     "CX2=\"0.000000\" CY2=\"0.000000\" CX3=\"0.000000\" CY3=\"0.000000\" CX4=\"0.000000\" CY4=\"0.000000\" "
     "depth=\"900.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kBeamTag, Figure::SFT_BEAM_RC, "<StbSecStraight width=\"400\" depth=\"700\"/>", SF_STRAIGHT,
     {400, 700}, "<StbSecFigure><StbSecStraight width=\"400.000000\" depth=\"700.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kBeamTag, Figure::SFT_BEAM_RC,
     "<StbSecTaper depth_end=\"600\" width_start=\"400\" depth_start=\"800\" width_end=\"350\"/>", SF_TAPER,
     {400, 800},
     "<StbSecFigure><StbSecTaper width_start=\"400.000000\" depth_start=\"800.000000\" width_end=\"350.000000\" "
     "depth_end=\"600.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kBeamTag, Figure::SFT_BEAM_RC,
     "<StbSecHaunch width_start=\"500\" depth_start=\"900\" width_center=\"400\" depth_center=\"700\" "
     "width_end=\"450\" depth_end=\"800\"/>",
     SF_HAUNCH, {500, 900},
     "<StbSecFigure><StbSecHaunch width_start=\"500.000000\" depth_start=\"900.000000\" "
     "width_center=\"400.000000\" depth_center=\"700.000000\" width_end=\"450.000000\" depth_end=\"800.000000\" "
     "/></StbSecFigure>"},
    {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecTapered_Rect DX=\"3000\" DY=\"2500\" depth_base=\"900\" depth_tip=\"600\"/>", SF_TAPERED_RECT,
     {3000, 2500, 900, 600},
     "<StbSecFigure><StbSecTapered_Rect DX=\"3000.000000\" DY=\"2500.000000\" depth_base=\"900.000000\" "
     "depth_tip=\"600.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecTriangle DX=\"3000\" DY=\"2000\" depth=\"800\"/>", SF_TRIANGLE, {3000, 2000, 800},
     "<StbSecFigure><StbSecTriangle DX=\"3000.000000\" DY=\"2000.000000\" depth=\"800.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecEqui_Triangle B=\"100\" C=\"20\" depth=\"80\"/>", SF_EQUI_TRIANGLE, {120.0, 103.92304845413261, 80},
     "<StbSecFigure><StbSecEqiTriangle B=\"100.000000\" C=\"20.000000\" depth=\"80.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecEqiTriangle B=\"100\" C=\"20\" depth=\"80\"/>", SF_EQUI_TRIANGLE, {120.0, 103.92304845413261, 80},
     "<StbSecFigure><StbSecEqiTriangle B=\"100.000000\" C=\"20.000000\" depth=\"80.000000\" /></StbSecFigure>"},
    {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecContinuous B=\"1200\" depth_base=\"500\" depth_tip=\"300\"/>", SF_CONTINUOUS, {1200, 500, 300},
     "<StbSecFigure><StbSecContinuous B=\"1200.000000\" depth_base=\"500.000000\" depth_tip=\"300.000000\" "
     "type=\"\" /></StbSecFigure>"},
    // "StbSecStraight" is a straight RC pile under the RC pile section (its tag compared ignoring case).
    {STB_VERSION_14, kPileRcTag, Figure::SFT_PILE_RC, "<StbSecStraight D=\"900.5\"/>", SF_STRAIGHT, {900.5},
     "<StbSecFigure><StbSecStraight D=\"900.500000\" /></StbSecFigure>"},
    {STB_VERSION_13, L"stbsecpile_rc", Figure::SFT_PILE_RC, "<StbSecStraight D=\"1000\"/>", SF_STRAIGHT, {1000},
     "<StbSecFigure><StbSecStraight D=\"1000.000000\" /></StbSecFigure>"},

    // A figure made by the catalogue carries the catalogue's tag: the tag, not the kind, decides in 1.x.
    {STB_VERSION_14, L"StbSections", Figure::SFT_PILE_RC, "<StbSecStraight width=\"300\" depth=\"600\"/>",
     SF_STRAIGHT, {300, 600},
     "<StbSecFigure><StbSecStraight width=\"300.000000\" depth=\"600.000000\" /></StbSecFigure>"},

    // 2.0: the figure and outline names of the owner.
    {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC,
     "<StbSecColumn_RC_Rect width_X=\"600\" width_Y=\"700\"/>", SF_RECT, {600, 700},
     "<StbSecFigureColumn_RC><StbSecColumn_RC_Rect width_X=\"600.000000\" width_Y=\"700.000000\" />"
     "</StbSecFigureColumn_RC>"},
    // The column rectangle reads a depth but does not write it.
    {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC,
     "<StbSecColumn_RC_Rect width_X=\"600\" width_Y=\"700\" depth=\"50\"/>", SF_RECT, {600, 700, 50},
     "<StbSecFigureColumn_RC><StbSecColumn_RC_Rect width_X=\"600.000000\" width_Y=\"700.000000\" />"
     "</StbSecFigureColumn_RC>"},
    {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC, "<StbSecColumn_RC_Circle D=\"800\"/>", SF_CIRCLE, {800},
     "<StbSecFigureColumn_RC><StbSecColumn_RC_Circle D=\"800.000000\" /></StbSecFigureColumn_RC>"},
    // A footing outline under a column is not read in 2.0.
    {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC,
     "<StbSecFoundation_RC_Octagon width_X=\"1\" width_Y=\"1\" depth=\"1\"/>", NONE_SF, {},
     "<StbSecFigureColumn_RC />"},
    {STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC, "<StbSecBeam_RC_Straight width=\"400\" depth=\"700\"/>",
     SF_STRAIGHT, {400, 700},
     "<StbSecFigureBeam_RC><StbSecBeam_RC_Straight width=\"400.000000\" depth=\"700.000000\" />"
     "</StbSecFigureBeam_RC>"},
    // The positions of a taper or haunch go into one outline, written back one element per position.
    {STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC,
     "<StbSecBeam_RC_Taper pos=\"START\" width=\"400\" depth=\"800\"/>"
     "<StbSecBeam_RC_Taper pos=\"END\" width=\"400\" depth=\"600\"/>",
     SF_TAPER, {400, 800},
     "<StbSecFigureBeam_RC><StbSecBeam_RC_Taper pos=\"START\" width=\"400.000000\" depth=\"800.000000\" />"
     "<StbSecBeam_RC_Taper pos=\"END\" width=\"400.000000\" depth=\"600.000000\" /></StbSecFigureBeam_RC>"},
    {STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC,
     "<StbSecBeam_RC_Haunch pos=\"END\" width=\"450\" depth=\"900\"/>"
     "<StbSecBeam_RC_Haunch pos=\"center\" width=\"400\" depth=\"700\"/>"
     "<StbSecBeam_RC_Haunch pos=\"START\" width=\"500\" depth=\"900\"/>",
     SF_HAUNCH, {450, 900},
     "<StbSecFigureBeam_RC><StbSecBeam_RC_Haunch pos=\"START\" width=\"500.000000\" depth=\"900.000000\" />"
     "<StbSecBeam_RC_Haunch pos=\"CENTER\" width=\"400.000000\" depth=\"700.000000\" />"
     "<StbSecBeam_RC_Haunch pos=\"END\" width=\"450.000000\" depth=\"900.000000\" /></StbSecFigureBeam_RC>"},
    {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecFoundation_RC_Rect width_X=\"2000\" width_Y=\"2000\" depth=\"1500\"/>", SF_RECT, {2000, 2000, 1500},
     "<StbSecFigureFoundation_RC><StbSecFoundation_RC_Rect width_X=\"2000.000000\" width_Y=\"2000.000000\" "
     "depth=\"1500.000000\" /></StbSecFigureFoundation_RC>"},
    {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecFoundation_RC_TaperedRect width_X=\"3000\" width_Y=\"2500\" depth_base=\"900\" depth_tip=\"600\"/>",
     SF_TAPERED_RECT, {3000, 2500, 900, 600},
     "<StbSecFigureFoundation_RC><StbSecFoundation_RC_TaperedRect width_X=\"3000.000000\" width_Y=\"2500.000000\" "
     "depth_base=\"900.000000\" depth_tip=\"600.000000\" /></StbSecFigureFoundation_RC>"},
    {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecFoundation_RC_Triangle width_X=\"3000\" width_Y=\"2000\"/>", SF_TRIANGLE, {3000, 2000, DBL_MIN},
     "<StbSecFigureFoundation_RC><StbSecFoundation_RC_Triangle width_X=\"3000.000000\" width_Y=\"2000.000000\" "
     "depth=\"0.000000\" /></StbSecFigureFoundation_RC>"},
    {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecFoundation_RC_EquiTriangle width_base=\"100\" width_chamfer=\"20\" depth=\"80\"/>", SF_EQUI_TRIANGLE,
     {120.0, 103.92304845413261, 80},
     "<StbSecFigureFoundation_RC><StbSecFoundation_RC_EquiTriangle width_base=\"100.000000\" "
     "width_chamfer=\"20.000000\" depth=\"80.000000\" /></StbSecFigureFoundation_RC>"},
    {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecFoundation_RC_Octagon width_X=\"2000\" width_Y=\"1800\" width_chamfer1_X=\"1\" width_chamfer1_Y=\"2\" "
     "width_chamfer2_X=\"3\" width_chamfer2_Y=\"4\" width_chamfer3_X=\"5\" width_chamfer3_Y=\"6\" "
     "width_chamfer4_X=\"7\" width_chamfer4_Y=\"8\" depth=\"900\"/>",
     SF_OCTAGON, {2000, 1800, 900},
     "<StbSecFigureFoundation_RC><StbSecFoundation_RC_Octagon width_X=\"2000.000000\" width_Y=\"1800.000000\" "
     "width_chamfer1_X=\"1.000000\" width_chamfer1_Y=\"2.000000\" width_chamfer2_X=\"3.000000\" "
     "width_chamfer2_Y=\"4.000000\" width_chamfer3_X=\"5.000000\" width_chamfer3_Y=\"6.000000\" "
     "width_chamfer4_X=\"7.000000\" width_chamfer4_Y=\"8.000000\" depth=\"900.000000\" />"
     "</StbSecFigureFoundation_RC>"},
    {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC,
     "<StbSecFoundation_RC_Continuous width=\"1200\" depth_base=\"500\" depth_tip=\"300\" type=\"T\"/>",
     SF_CONTINUOUS, {1200, 500, 300},
     "<StbSecFigureFoundation_RC><StbSecFoundation_RC_Continuous width=\"1200.000000\" depth_base=\"500.000000\" "
     "depth_tip=\"300.000000\" type=\"T\" /></StbSecFigureFoundation_RC>"},
    // Decimals of RC pile outlines are kept.
    {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC, "<StbSecPile_RC_Straight D=\"900.7\"/>", SF_STRAIGHT, {900.7},
     "<StbSecFigurePile_RC><StbSecPile_RC_Straight D=\"900.700000\" /></StbSecFigurePile_RC>"},
    {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC,
     "<StbSecPile_RC_ExtendedFoot D_axial=\"1000\" D_extended_foot=\"1500\" length_extended_foot=\"2000\" "
     "angle_extended_foot_taper=\"12.5\"/>",
     SF_PILE_RC_EXTENDED_FOOT, {1000},
     "<StbSecFigurePile_RC><StbSecPile_RC_ExtendedFoot D_axial=\"1000.000000\" D_extended_foot=\"1500.000000\" "
     "length_extended_foot=\"2000.000000\" angle_extended_foot_taper=\"12.500000\" /></StbSecFigurePile_RC>"},
    {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC,
     "<StbSecPile_RC_ExtendedTop D_extended_top=\"1200\" D_axial=\"1000\"/>", SF_PILE_RC_EXTENDED_TOP, {1000},
     "<StbSecFigurePile_RC><StbSecPile_RC_ExtendedTop D_extended_top=\"1200.000000\" D_axial=\"1000.000000\" "
     "angle_extended_top_taper=\"0.000000\" /></StbSecFigurePile_RC>"},
    {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC,
     "<StbSecPile_RC_ExtendedTopFoot D_extended_top=\"1200\" D_axial=\"1000\" D_extended_foot=\"1500\" "
     "angle_extended_top_taper=\"10\" length_extended_foot=\"2000\" angle_extended_foot_taper=\"12\"/>",
     SF_PILE_RC_EXTENDED_TOP_FOOT, {1000},
     "<StbSecFigurePile_RC><StbSecPile_RC_ExtendedTopFoot D_extended_top=\"1200.000000\" D_axial=\"1000.000000\" "
     "D_extended_foot=\"1500.000000\" angle_extended_top_taper=\"10.000000\" length_extended_foot=\"2000.000000\" "
     "angle_extended_foot_taper=\"12.000000\" /></StbSecFigurePile_RC>"},
    {STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S,
     "<StbSecPile_S_Straight id_order=\"1\" length_pile=\"10000\" D=\"500\" t=\"9\" strength=\"SKK400\"/>",
     SF_STRAIGHT, {500},
     "<StbSecFigurePile_S><StbSecPile_S_Straight id_order=\"1\" length_pile=\"10000.000000\" D=\"500.000000\" "
     "t=\"9.000000\" strength=\"SKK400\" /></StbSecFigurePile_S>"},
    {STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S,
     "<StbSecPile_S_Rotational id_order=\"1\" length_pile=\"3000\" D1=\"600\" D2=\"800\" t=\"12\"/>", SF_STRAIGHT,
     {600},
     "<StbSecFigurePile_S><StbSecPile_S_Rotational id_order=\"1\" length_pile=\"3000.000000\" D1=\"600.000000\" "
     "D2=\"800.000000\" t=\"12.000000\" strength=\"\" /></StbSecFigurePile_S>"},
};

// Each row gets a figure of its own, so nothing read for one row can reach the next. The checks
// follow the figure's own path: load, query the kind and sizes, then save from the same object.
TEST(SecFigure, ReadsTheOutlinesOfItsOwnerAndWritesThemBack) {
  for (const RoundTrip& c : kRoundTrips) {
    // Names the row in a failure message, since the expectations below are shared by the whole
    // table.
    SCOPED_TRACE(c.children);
    FigureUnderTest t(c.version, c.tag, c.kind);
    // A failed ASSERT leaves the whole test, not just this row, so the rows after it are not
    // checked in that run.
    ASSERT_TRUE(t.Load(c.children));
    EXPECT_EQ(t.figure->GetKind(), c.outline);
    const std::vector<double> size = t.Size();
    // Must stay an ASSERT: the loop below indexes c.size by the length of size, and would read
    // past its end if the figure returned more values than expected.
    ASSERT_EQ(size.size(), c.size.size());
    // Compared as doubles within a few units in the last place, because the triangle height comes
    // out of a calculation. The streamed index tells which value differs.
    for (size_t i = 0; i < size.size(); ++i) EXPECT_DOUBLE_EQ(size[i], c.size[i]) << i;
    EXPECT_EQ(t.Saved(), c.saved);
  }
}

// Counterpart of the RC pile rows above, which read the same element name by its D. Under a beam D
// is an attribute the outline does not know: it is logged and passed over, the load still
// succeeds, and the sizes are the width and depth, 300 and 600, not 900.
TEST(SecFigure, StraightUnderABeamIsTheBeamOutline) {
  FigureUnderTest t(STB_VERSION_14, kBeamTag, Figure::SFT_BEAM_RC);
  ASSERT_TRUE(t.Load("<StbSecStraight D=\"900\" width=\"300\" depth=\"600\"/>"));
  EXPECT_EQ(t.Size(), (std::vector<double>{300, 600}));
  // The class name in the text proves which outline took the element; the pile outline logs under
  // another name.
  EXPECT_TRUE(t.log.Holds(L"CKelStbSecFigureStraight::Load 未対応の属性[D]\n"));
}

// Every case uses the beam's tag and only version and kind vary, so the test shows that the name
// follows those two. In 1.x the kind makes no difference; in 2.0 it picks the owner's name.
TEST(SecFigure, ElementNameByVersionAndOwner) {
  struct Case {
    int version;
    Figure::enSecFigType kind;
    const wchar_t* name;
  };
  // The cast value 5 stands for a kind without a name. The figure then returns a fixed message
  // text instead of a null pointer, so callers get a readable string but no usable element name.
  const Case cases[] = {
      {STB_VERSION_13, Figure::SFT_BEAM_RC, L"StbSecFigure"},
      {STB_VERSION_14, Figure::SFT_PILE_S, L"StbSecFigure"},
      {STB_VERSION_20, Figure::SFT_FOUNDATION_RC, L"StbSecFigureFoundation_RC"},
      {STB_VERSION_20, Figure::SFT_BEAM_RC, L"StbSecFigureBeam_RC"},
      {STB_VERSION_20, Figure::SFT_PILE_S, L"StbSecFigurePile_S"},
      {STB_VERSION_20, static_cast<Figure::enSecFigType>(5), L"要素名出力に失敗"},
  };
  for (const Case& c : cases) {
    FigureUnderTest t(c.version, kBeamTag, c.kind);
    // STREQ compares the characters; a plain EXPECT_EQ on these pointers would compare addresses.
    EXPECT_STREQ(t.figure->GetElementName(), c.name);
  }
}

// In 2.0 the kind chooses which reader gets a child element. With kind -1 there is none to choose,
// so the load fails, unlike an unknown child under a valid kind, which is only logged. The beam
// tag does not help, since it is not consulted as a fallback.
TEST(SecFigure, ChildOfAnOwnerOutsideTheKindsFailsTheLoadIn20) {
  FigureUnderTest t(STB_VERSION_20, kBeamTag, static_cast<Figure::enSecFigType>(-1));
  EXPECT_FALSE(LoadElementText(*t.figure, "<F><StbSecBeam_RC_Straight width=\"1\"/></F>"));
  // Without children no choice has to be made, so the same bad kind goes unnoticed and the load
  // succeeds.
  EXPECT_TRUE(LoadElementText(*t.figure, "<F/>"));
}

// A taper element's values go by its own "pos", whatever the order of its attributes.
TEST(SecFigure, TaperPositionsDoNotDependOnAttributeOrder) {
  // One set of position elements and the four numbers the saved taper must show for them.
  struct Case {
    const char* children;
    std::vector<double> values;  // width and depth at the start, then at the end
  };
  // The third case runs like this: MIDDLE is not START, so 1 and 2 go to the end. The next element
  // has no position and stays at the end, where it replaces only the width, giving 3 and 2. The
  // last case shows that a taper that has seen no position at all also fills the end. DBL_MIN
  // marks values that were never given.
  const Case cases[] = {
      {"<StbSecBeam_RC_Taper width=\"400\" depth=\"800\" pos=\"START\"/>"
       "<StbSecBeam_RC_Taper depth=\"600\" pos=\"END\" width=\"350\"/>",
       {400, 800, 350, 600}},
      {"<StbSecBeam_RC_Taper pos=\"start\" width=\"400\" depth=\"800\"/>", {400, 800, DBL_MIN, DBL_MIN}},
      // Any word but START fills the end; an element without "pos" keeps the position read before.
      {"<StbSecBeam_RC_Taper pos=\"MIDDLE\" width=\"1\" depth=\"2\"/>"
       "<StbSecBeam_RC_Taper width=\"3\"/>",
       {DBL_MIN, DBL_MIN, 3, 2}},
      {"<StbSecBeam_RC_Taper width=\"5\" depth=\"6\"/>", {DBL_MIN, DBL_MIN, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    FigureUnderTest t(STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC);
    // ASSERT rather than EXPECT, because the saved text means nothing if the load failed.
    ASSERT_TRUE(t.Load(c.children));
    ASSERT_EQ(t.figure->GetKind(), SF_TAPER);
    // The values are checked through the saved text, since GetSize reports only one width and
    // depth of a taper and could not show both positions.
    const std::string saved = t.Saved();
    std::string expected = "<StbSecFigureBeam_RC>";
    // Both positions are expected in every case, START first, even when only one was read. The
    // second case reads only the start and still gets an END element with zeros.
    const char* words[] = {"START", "END"};
    for (int i = 0; i < 2; ++i) {
      // Turns a value into the form the figure writes. The DBL_MIN that marks a missing value
      // becomes 0.000000, and std::to_string gives the same six decimals, so 400 becomes
      // 400.000000.
      auto text = [](double v) { return std::to_string(v == DBL_MIN ? 0.0 : v); };
      // The values lie in pairs: i = 0 takes entries 0 and 1 for the start, i = 1 takes entries 2
      // and 3 for the end.
      expected += std::string("<StbSecBeam_RC_Taper pos=\"") + words[i] + "\" width=\"" + text(c.values[i * 2]) +
                  "\" depth=\"" + text(c.values[i * 2 + 1]) + "\" />";
    }
    EXPECT_EQ(saved, expected + "</StbSecFigureBeam_RC>");
  }
}

// In 2.0 several child elements may feed one outline, but only while they are of the same class. A
// child of another class starts a new outline, and the later one wins, whichever classes are
// involved in these cases.
TEST(SecFigure, BeamPositionsGoOnlyIntoAnOutlineOfTheirOwnClass) {
  struct Case {
    const char* children;
    SEC_FIGURE_ENUM kind;
    std::vector<double> size;
  };
  // Each case ends with a different class from the one it began with. The expected sizes are those
  // of the last class only: 300 x 500 for the haunch, not the 400 x 800 that the taper had read.
  const Case cases[] = {
      // A haunch element after a taper starts a haunch; the taper's values are gone.
      {"<StbSecBeam_RC_Taper pos=\"START\" width=\"400\" depth=\"800\"/>"
       "<StbSecBeam_RC_Haunch pos=\"END\" width=\"300\" depth=\"500\"/>",
       SF_HAUNCH, {300, 500}},
      {"<StbSecBeam_RC_Straight width=\"300\" depth=\"600\"/>"
       "<StbSecBeam_RC_Taper pos=\"START\" width=\"400\" depth=\"800\"/>",
       SF_TAPER, {400, 800}},
      // A straight element replaces the taper.
      {"<StbSecBeam_RC_Taper pos=\"START\" width=\"400\" depth=\"800\"/>"
       "<StbSecBeam_RC_Taper pos=\"END\" width=\"400\" depth=\"600\"/>"
       "<StbSecBeam_RC_Straight width=\"300\" depth=\"650\"/>",
       SF_STRAIGHT, {300, 650}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    FigureUnderTest t(STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC);
    ASSERT_TRUE(t.Load(c.children));
    EXPECT_EQ(t.figure->GetKind(), c.kind);
    // Whole vectors are compared exactly. That is sound here because the numbers are whole and
    // come straight from the attributes.
    EXPECT_EQ(t.Size(), c.size);
  }
  // The haunch started anew holds only what its own elements gave.
  FigureUnderTest t(STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC);
  // The first case is loaded again because the sizes alone do not show what the other positions
  // hold.
  ASSERT_TRUE(t.Load(cases[0].children));
  // The start and center must be zero. If the taper's start had been carried over, 400 and 800
  // would stand at START. All three positions are written although only END was read.
  EXPECT_EQ(t.Saved(),
            "<StbSecFigureBeam_RC><StbSecBeam_RC_Haunch pos=\"START\" width=\"0.000000\" depth=\"0.000000\" />"
            "<StbSecBeam_RC_Haunch pos=\"CENTER\" width=\"0.000000\" depth=\"0.000000\" />"
            "<StbSecBeam_RC_Haunch pos=\"END\" width=\"300.000000\" depth=\"500.000000\" /></StbSecFigureBeam_RC>");
}

// A steel pile may consist of several segments along its length. The figure keeps all of them for
// saving, yet answers GetKind and GetSize as if there were one outline, so both sides are checked:
// the folded sizes and the full list.
TEST(SecFigure, SteelPileSegmentsAreKeptOneByOneAndFoldedForTheQueries) {
  struct Case {
    std::string children;
    // The whole array is compared here because the second entry matters too. It can hold a second
    // diameter that the count returned by GetSize leaves out, as the single size 600 of the
    // rotational pile in the first table shows.
    std::vector<double> sizes;  // the whole array GetSize writes
    int elements;               // segments written back
  };
  // The segments differ in order number, length and strength, so that a lost, merged or swapped
  // segment shows in the saved text.
  const std::string straight10 =
      "<StbSecPile_S_Straight id_order=\"1\" length_pile=\"10\" D=\"500\" t=\"9\" strength=\"A\"/>";
  const std::string taper3 =
      "<StbSecPile_S_Taper id_order=\"2\" length_pile=\"3\" D1=\"500\" D2=\"700\" t=\"12\" strength=\"B\"/>";
  const std::string straight4 =
      "<StbSecPile_S_Straight id_order=\"3\" length_pile=\"4\" D=\"700\" t=\"9\" strength=\"C\"/>";
  const std::string rotational =
      "<StbSecPile_S_Rotational id_order=\"2\" length_pile=\"2\" D1=\"600\" D2=\"800\" t=\"9\" strength=\"R\"/>";
  // Two straight segments of 500 and 700 fold to the first one's 500, which is also the longer,
  // with no second diameter. Once a segment with D1 and D2 is present, its pair is reported: the
  // rotational one gives 600 and 800 although it comes second and is only 2 long against 10.
  const Case cases[] = {
      {(straight10 + taper3 + straight4), {500, 700, 0, 0}, 3},
      {(straight10 + straight4), {500, DBL_MIN, 0, 0}, 2},
      {(straight10 + rotational), {600, 800, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    FigureUnderTest t(STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S);
    ASSERT_TRUE(t.Load(c.children));
    // The kind stays straight even when a taper or rotational segment is among them, so callers
    // cannot tell the segment types apart by GetKind.
    EXPECT_EQ(t.figure->GetKind(), SF_STRAIGHT);
    EXPECT_EQ(t.SizeArray(), c.sizes);
    // Written back as read, in order.
    const std::string saved = t.Saved();
    // The opening tag is exactly 20 characters long; a longer or shorter figure name would need
    // another count here.
    EXPECT_EQ(saved.substr(0, 20), "<StbSecFigurePile_S>");
    int elements = 0;
    // Counts start tags by the prefix that the segment names share. The figure's own tag does not
    // contain it, and starting one character after each hit keeps the search from finding the same
    // tag again.
    for (size_t at = saved.find("<StbSecPile_S_"); at != std::string::npos; at = saved.find("<StbSecPile_S_", at + 1))
      ++elements;
    EXPECT_EQ(elements, c.elements);
  }
  // The count above does not prove order or values, so the mixed pile is loaded once more and its
  // complete text is compared.
  FigureUnderTest t(STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S);
  ASSERT_TRUE(t.Load(straight10 + taper3 + straight4));
  EXPECT_EQ(t.Saved(),
            "<StbSecFigurePile_S><StbSecPile_S_Straight id_order=\"1\" length_pile=\"10.000000\" D=\"500.000000\" "
            "t=\"9.000000\" strength=\"A\" /><StbSecPile_S_Taper id_order=\"2\" length_pile=\"3.000000\" "
            "D1=\"500.000000\" D2=\"700.000000\" t=\"12.000000\" strength=\"B\" /><StbSecPile_S_Straight "
            "id_order=\"3\" length_pile=\"4.000000\" D=\"700.000000\" t=\"9.000000\" strength=\"C\" />"
            "</StbSecFigurePile_S>");
  // The dump repeats a heading line for each segment, because the columns change between D and the
  // pair D1, D2. Value lines begin with a comma, which puts the values under the attribute names,
  // and carry one decimal where the XML has six.
  EXPECT_EQ(t.DumpText(),
            L"StbSecPile_S_Straight,id_order,length_pile,D,t,strength\n,1,10.0,500.0,9.0,A\n"
            L"StbSecPile_S_Taper,id_order,length_pile,D1,D2,t,strength\n,2,3.0,500.0,700.0,12.0,B\n"
            L"StbSecPile_S_Straight,id_order,length_pile,D,t,strength\n,3,4.0,700.0,9.0,C\n");
  // A set segment replaces everything read before.
  ASSERT_TRUE(t.figure->SetPileS(1, 12000, 400, 6, nullptr));
  // The three segments read earlier must be gone, and a null strength is written as an empty
  // attribute, not left out.
  EXPECT_EQ(t.Saved(),
            "<StbSecFigurePile_S><StbSecPile_S_Straight id_order=\"1\" length_pile=\"12000.000000\" D=\"400.000000\" "
            "t=\"6.000000\" strength=\"\" /></StbSecFigurePile_S>");
  // The folded sizes must follow the new segment too: 400 and no second diameter, instead of the
  // 500 and 700 from before.
  EXPECT_EQ(t.SizeArray(), (std::vector<double>{400, DBL_MIN, 0, 0}));
}

// A child that cannot be read must do no harm beyond itself: the load still succeeds, the outline
// read so far stays, and reading goes on after the child's own end tag. Each case therefore places
// a good outline before or after the bad one.
TEST(SecFigure, FailedChildIsSkippedWholeAndTheOutlineStays) {
  struct Case {
    int version;
    const wchar_t* tag;
    Figure::enSecFigType kind;
    const char* children;
    SEC_FIGURE_ENUM outline;
    std::vector<double> size;
  };
  // Elements nested in a failed or unknown child must not be taken as outlines: the circle with D
  // 1 inside the bad rectangle is ignored and the one with 500 counts. The octagon inside an
  // octagon checks that skipping goes by depth; stopping at the first end tag of that name would
  // leave the reader inside the outer element.
  const Case cases[] = {
      // An outline without attributes fails; the one before it stays, the one after it is read.
      {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC,
       "<StbSecColumn_RC_Rect width_X=\"600\" width_Y=\"700\"/><StbSecColumn_RC_Circle/>", SF_RECT, {600, 700}},
      {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC,
       "<StbSecColumn_RC_Rect><StbSecColumn_RC_Circle D=\"1\"/></StbSecColumn_RC_Rect>"
       "<StbSecColumn_RC_Circle D=\"500\"/>",
       SF_CIRCLE, {500}},
      {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC,
       "<StbSecOctagon><StbSecOctagon><StbSecRect DX=\"1\"/></StbSecOctagon></StbSecOctagon>"
       "<StbSecRect DX=\"5\" DY=\"6\" depth=\"7\"/>",
       SF_RECT, {5, 6, 7}},
      // A failed position element keeps the taper it would have gone into.
      {STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC,
       "<StbSecBeam_RC_Taper pos=\"START\" width=\"400\" depth=\"800\"/>"
       "<StbSecBeam_RC_Taper><StbSecBeam_RC_Straight width=\"1\" depth=\"1\"/></StbSecBeam_RC_Taper>",
       SF_TAPER, {400, 800}},
      {STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S,
       "<StbSecPile_S_Straight><x/></StbSecPile_S_Straight>"
       "<StbSecPile_S_Straight id_order=\"1\" length_pile=\"1\" D=\"300\" t=\"1\" strength=\"\"/>",
       SF_STRAIGHT, {300}},
      // Unknown children are logged and skipped with their subtree.
      {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC,
       "<Foo><StbSecPile_RC_Straight D=\"1\"/></Foo><StbSecPile_RC_Straight D=\"2\"/>", SF_STRAIGHT, {2}},
  };
  CapturedOutput quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    FigureUnderTest t(c.version, c.tag, c.kind);
    // The figure ends at its own end tag, so that the element after it is read.
    const std::string name = FigureUnderTest::ToUtf8(t.figure->GetElementName());
    // The After element is the marker that shows where the reader stands once the figure has been
    // loaded.
    const std::string xml = "<S><" + name + ">" + c.children + "</" + name + "><After/></S>";
    kel::XmlReader reader;
    // The reader is set up by hand here, instead of through t.Load, because its position after the
    // load is what has to be checked.
    reader.OpenMemory(xml.data(), xml.size());
    kel::XmlNodeType type = kel::XmlNodeType::None;
    // Reads past S to the first node at depth 1, which is the figure's start tag; the load has to
    // begin there. The loop body is empty because the work is done in its condition.
    while (reader.Read(&type) == kel::XmlReadResult::Ok && reader.GetDepth() < 1) {}
    ASSERT_TRUE(t.figure->Load(reader));
    std::wstring next;
    // Goes on to the next start tag, passing over end tags. Had the load stopped too early, this
    // would find a child of the figure; had it gone too far, After would already be behind the
    // reader.
    while (reader.Read(&type) == kel::XmlReadResult::Ok && type != kel::XmlNodeType::Element) {}
    ASSERT_TRUE(GetLocalName(reader, next));
    EXPECT_EQ(next, L"After");
    EXPECT_EQ(t.figure->GetKind(), c.outline);
    EXPECT_EQ(t.Size(), c.size);
  }
}

// Covers a figure that has nothing to report, in two ways: no outline at all, and an outline asked
// for values without an array to put them in.
TEST(SecFigure, WithoutAnOutlineNothingIsWrittenForIt) {
  FigureUnderTest t(STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC);
  // The self-closing element has no end tag to wait for, so the load has to end at once and still
  // count as a success.
  ASSERT_TRUE(LoadElementText(*t.figure, "<StbSecFigureColumn_RC/>"));
  EXPECT_TRUE(t.log.Holds(L"CKelStbSecFigure::Load 空要素のため終了\n"));
  EXPECT_EQ(t.figure->GetKind(), NONE_SF);
  // Filled with -1, a value no size would have, so that a write into the array can be noticed.
  double values[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  // The two queries report nothing differently: GetSize returns 0 and GetChamfer returns -1.
  // Callers must not test both in the same way.
  EXPECT_EQ(t.figure->GetSize(values), 0);
  EXPECT_EQ(t.figure->GetChamfer(values), -1);
  EXPECT_EQ(values[0], -1);
  EXPECT_EQ(t.Saved(), "<StbSecFigureColumn_RC />");
  EXPECT_EQ(t.DumpText(), L"");
  // No array is no values.
  ASSERT_TRUE(t.figure->SetOctagon(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr));
  // An outline does exist now, an octagon set from null pointers only, so these results come from
  // the missing array and not from a missing outline. They are the same as before.
  EXPECT_EQ(t.figure->GetSize(nullptr), 0);
  EXPECT_EQ(t.figure->GetChamfer(nullptr), -1);
}

// One figure goes through all the steps, so their order matters: each set operation has to remove
// the outline left by the one before. The figure belongs to a foundation, yet the beam and pile
// outlines are accepted as well, so these operations do not check the owner.
TEST(SecFigure, SetOperationsReplaceTheOutline) {
  FigureUnderTest t(STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC);
  const double w[] = {2000, 1800, 900, 1, 2, 3, 4, 5, 6, 7, 8};
  // The depth is the third argument but the last attribute written. With w holding 2000, 1800, 900
  // and then 1 to 8, the 900 ends up behind the eight chamfer values.
  ASSERT_TRUE(t.figure->SetOctagon(&w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8], &w[9], &w[10]));
  EXPECT_EQ(t.figure->GetKind(), SF_OCTAGON);
  EXPECT_EQ(t.Saved(),
            "<StbSecFigure><StbSecOctagon DX=\"2000.000000\" DY=\"1800.000000\" CX1=\"1.000000\" CY1=\"2.000000\" "
            "CX2=\"3.000000\" CY2=\"4.000000\" CX3=\"5.000000\" CY3=\"6.000000\" CX4=\"7.000000\" CY4=\"8.000000\" "
            "depth=\"900.000000\" /></StbSecFigure>");
  // A null depth shortens the result: GetSize counts two values, and nothing remains of the
  // octagon's 900.
  ASSERT_TRUE(t.figure->SetRect(&w[0], &w[1], nullptr, CKelStbSecFigureRect::SFRT_FOUNDATION_RECT));
  EXPECT_EQ(t.figure->GetKind(), SF_RECT);
  EXPECT_EQ(t.Size(), (std::vector<double>{2000, 1800}));
  // The third entry, 900, is passed as the second argument and becomes depth_base. The null tip
  // depth is written as zero and the null type as an empty string.
  ASSERT_TRUE(t.figure->SetContinuous(&w[0], &w[2], nullptr, nullptr));
  EXPECT_EQ(t.Saved(),
            "<StbSecFigure><StbSecContinuous B=\"2000.000000\" depth_base=\"900.000000\" depth_tip=\"0.000000\" "
            "type=\"\" /></StbSecFigure>");
  ASSERT_TRUE(t.figure->SetStraight(&w[1], &w[2]));
  EXPECT_EQ(t.figure->GetKind(), SF_STRAIGHT);
  EXPECT_EQ(t.Size(), (std::vector<double>{1800, 900}));
  // A pile outline without a diameter is not written: its element without attributes would not load.
  ASSERT_TRUE(t.figure->SetPileRCStraight(nullptr));
  // The missing diameter still takes its place in the array, marked by DBL_MIN.
  EXPECT_EQ(t.SizeArray(), (std::vector<double>{DBL_MIN, 0, 0, 0}));
  EXPECT_EQ(t.Saved(), "<StbSecFigure />");
}

// The 2.0 column rectangle has no depth attribute to write, while the 1.x rectangle in the first
// table writes a depth of zero. Whoever changes the shared rectangle code has to keep this
// difference.
TEST(SecFigure, ColumnRectangleSetWritesNoDepth) {
  FigureUnderTest t(STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC);
  const double widths[] = {600, 700};
  ASSERT_TRUE(t.figure->SetRect(&widths[0], &widths[1], nullptr, CKelStbSecFigureRect::SFRT_COLUMN_RC_RECT));
  EXPECT_EQ(t.Size(), (std::vector<double>{600, 700}));
  EXPECT_EQ(t.Saved(),
            "<StbSecFigureColumn_RC><StbSecColumn_RC_Rect width_X=\"600.000000\" width_Y=\"700.000000\" />"
            "</StbSecFigureColumn_RC>");
  // The dump, unlike the saved element, does list the depth column and fills it with a word for an
  // omitted value.
  EXPECT_EQ(t.DumpText(), L"StbSecColumn_RC_Rect,width_X,width_Y,depth\n,600.0,700.0,(省略)\n");
}

// Fixes the exact wording and origin of each message. None of these inputs makes the load fail;
// they are reported and passed over.
TEST(SecFigure, LogTexts) {
  struct Case {
    int version;
    const wchar_t* tag;
    Figure::enSecFigType kind;
    const char* children;
    // The only line the log may hold after the load.
    const wchar_t* logged;
  };
  // The class name in a message is that of the code that logs it, which need not match the
  // element: the 2.0 triangle reports its unknown attribute under the rectangle's name. The
  // attributes are often right for the other version, such as width_X in 1.x or CX1 in 2.0, so the
  // rows also show that the two sets of names are not mixed.
  const Case cases[] = {
      {STB_VERSION_14, kColumnTag, Figure::SFT_COLUMN_RC, "<StbSecBar DX=\"1\"/>",
       L"CKelStbSecFigure::Load13 未対応の子要素[StbSecBar]\n"},
      {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC, "<StbSecRect DX=\"1\"/>",
       L"CKelStbSecFigure::Load20FondRc 未対応の子要素[StbSecRect]\n"},
      {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC, "<StbSecFoundation_RC_Octagon depth=\"1\"/>",
       L"CKelStbSecFigure::Load20ColRc 未対応の子要素[StbSecFoundation_RC_Octagon]\n"},
      {STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC, "<StbSecTaper width_start=\"1\"/>",
       L"CKelStbSecFigure::Load20BeamRc 未対応の子要素[StbSecTaper]\n"},
      {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC, "<StbSecStraight D=\"1\"/>",
       L"CKelStbSecFigure::Load20PileRc 未対応の子要素[StbSecStraight]\n"},
      {STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S, "<StbSecPile_S_Bent D=\"1\"/>",
       L"CKelStbSecFigure::Load20PileS 未対応の子要素[StbSecPile_S_Bent]\n"},
      {STB_VERSION_14, kColumnTag, Figure::SFT_COLUMN_RC, "text", L"type=3 value=text\n"},
      // The outlines' texts for attributes they do not accept.
      {STB_VERSION_14, kColumnTag, Figure::SFT_COLUMN_RC, "<StbSecRect width_X=\"1\"/>",
       L"CKelStbSecFigureRect::Load13 未対応の属性[width_X]\n"},
      {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC, "<StbSecFoundation_RC_Triangle DX=\"1\"/>",
       L"CKelStbSecFigureRect::Load20 未対応の属性[DX]\n"},
      {STB_VERSION_20, kColumnTag, Figure::SFT_COLUMN_RC, "<StbSecColumn_RC_Circle R=\"1\"/>",
       L"CKelStbSecFigureCircle::Load 未対応の属性[R]\n"},
      {STB_VERSION_14, kBeamTag, Figure::SFT_BEAM_RC, "<StbSecTaper pos=\"START\"/>",
       L"CKelStbSecFigureTaper::Load13 未対応の属性[pos]\n"},
      {STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC, "<StbSecBeam_RC_Taper width_start=\"1\"/>",
       L"CKelStbSecFigureTaper::Load20 未対応の属性[width_start]\n"},
      {STB_VERSION_14, kBeamTag, Figure::SFT_BEAM_RC, "<StbSecHaunch width=\"1\"/>",
       L"CKelStbSecFigureHaunch::Load13 未対応の属性[width]\n"},
      {STB_VERSION_20, kBeamTag, Figure::SFT_BEAM_RC, "<StbSecBeam_RC_Haunch depth_center=\"1\"/>",
       L"CKelStbSecFigureHaunch::Load20 未対応の属性[depth_center]\n"},
      {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC, "<StbSecEqiTriangle width_base=\"1\"/>",
       L"CKelStbSecFigureEqiTriangle::Load13 未対応の属性[width_base]\n"},
      {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC, "<StbSecFoundation_RC_Octagon CX1=\"1\"/>",
       L"CKelStbSecFigureOctagon::Load20 未対応の属性[CX1]\n"},
      {STB_VERSION_20, kFoundationTag, Figure::SFT_FOUNDATION_RC, "<StbSecFoundation_RC_TaperedRect DX=\"1\"/>",
       L"CKelStbSecFigureTaperedRect::Load20 未対応の属性[DX]\n"},
      {STB_VERSION_14, kFoundationTag, Figure::SFT_FOUNDATION_RC, "<StbSecContinuous width=\"1\"/>",
       L"CKelStbSecFigureContinuous::Load13 未対応の属性[width]\n"},
      // The pile outlines' texts have no blank before the Japanese words.
      {STB_VERSION_14, kPileRcTag, Figure::SFT_PILE_RC, "<StbSecStraight width=\"1\"/>",
       L"CKelStbSecFigPileRCStraight::Load未対応の属性[width]\n"},
      {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC, "<StbSecPile_RC_ExtendedFoot D=\"1\"/>",
       L"CKelStbSecFigPileRCExtendedFoot::Load未対応の属性[D]\n"},
      {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC, "<StbSecPile_RC_ExtendedTop D=\"1\"/>",
       L"CKelStbSecFigPileRCExtendedTop::Load未対応の属性[D]\n"},
      {STB_VERSION_20, kPileRcTag, Figure::SFT_PILE_RC, "<StbSecPile_RC_ExtendedTopFoot D=\"1\"/>",
       L"CKelStbSecFigPileRCExtendedTopFoot::Load未対応の属性[D]\n"},
      // A straight segment has no D1 or D2, the others no D.
      {STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S, "<StbSecPile_S_Straight D1=\"1\"/>",
       L"CKelStbSecFigPileS::Load未対応の属性[D1]\n"},
      {STB_VERSION_20, kPileSTag, Figure::SFT_PILE_S, "<StbSecPile_S_Rotational D=\"1\"/>",
       L"CKelStbSecFigPileS::Load未対応の属性[D]\n"},
  };
  CapturedOutput quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.children);
    FigureUnderTest t(c.version, c.tag, c.kind);
    ASSERT_TRUE(t.Load(c.children));
    // The whole log is compared, so an extra message fails the test as much as a wrong one. The
    // bad elements still carry an attribute, and so do not run into the failure of an element
    // without any.
    EXPECT_EQ(t.log.lines, std::vector<std::wstring>{c.logged});
  }
}

// Makes one attribute write fail in the middle of a save and checks that the failure reaches the
// caller and is logged with the attribute's name.
TEST(SecFigure, FailedAttributeWriteIsReportedAndTheElementClosed) {
  struct Case {
    int version;
    // Puts the outline into the figure by a set operation. The unwritable character could not come
    // in through a load, because a conforming XML parser rejects it.
    std::function<void(CKelStbSecFigure&)> set;
    Figure::enSecFigType kind;
    const wchar_t* logged;
  };
  // Captured by reference in the cases below, and its address is passed on, so it has to outlive
  // them.
  const double one = 1;
  // The control character 1 is not allowed in XML 1.0, which is why the writer refuses the value.
  // It sits in the last attribute of each element, so the numbers before it have already been
  // written when the failure occurs. The same outline is used for both versions because each has
  // its own save path and message.
  const Case cases[] = {
      {STB_VERSION_14, [&one](Figure& f) { f.SetContinuous(&one, &one, &one, L"bad\x01"); }, Figure::SFT_FOUNDATION_RC,
       L"CKelStbSecFigureContinuous::Save13 属性[type]の書き込みに失敗\n"},
      {STB_VERSION_20, [&one](Figure& f) { f.SetContinuous(&one, &one, &one, L"bad\x01"); }, Figure::SFT_FOUNDATION_RC,
       L"CKelStbSecFigureContinuous::Save20 属性[type]の書き込みに失敗\n"},
      {STB_VERSION_20, [](Figure& f) { f.SetPileS(1, 1, 1, 1, L"bad\x01"); }, Figure::SFT_PILE_S,
       L"CKelStbSecFigPileS::Save 属性[strength]の書き込みに失敗\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // The foundation tag serves the pile case too; in 2.0 the kind is enough to choose the pile's
    // figure.
    FigureUnderTest t(c.version, kFoundationTag, c.kind);
    c.set(*t.figure);
    // The save must report the failure as a whole and not return the part already written.
    EXPECT_EQ(SaveElementText(*t.figure), "<failed>");
    EXPECT_TRUE(t.log.Holds(c.logged));
  }
}

}  // namespace
