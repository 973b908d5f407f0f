// Tests of the reinforced-concrete sections (column, beam, foundation, piles): the attributes of each version
// with their required and optional rules and log texts, children by version, a failed child that does not
// stop the section, the setters and the dump rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "ConcreteTestSupport.h"
#include "sections_concrete/KelStbSecBarArrangementBeamRC.h"
#include "sections_concrete/KelStbSecBarArrangementColumnRC.h"
#include "sections_concrete/KelStbSecBarArrangementFoundationRC.h"
#include "sections_concrete/KelStbSecBeamRC.h"
#include "sections_concrete/KelStbSecColumnRC.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecFoundationRC.h"
#include "sections_concrete/KelStbSecPileRC.h"
#include "sections_concrete/KelStbSecPileS.h"

namespace {

// Reads sections from inline text under a manager of a chosen version, then checks what they write
// back, what they log and what their getters and dump rows give. Most tests follow one path: make
// the manager, build the section on its pointer, load or set it, then compare the saved text.
// Others pass plain C++ values to the setters, where DBL_MIN and INT_MIN mean an unset number and
// a null pointer an absent argument. A figure kind of -1 means that no outline has been read.
// Tables drive the cases that differ in version, input and expected text.
struct AttributeCase {
  const char* what;
  // Holds an instance of a function template, so one table can serve all five section classes. The
  // function fills the log it is given, which the test reads afterwards.
  std::string (*roundTrip)(int version, const std::string& xml, RecordingLog& log);
  int version;
  const char* input;
  const char* startTag;   // the start tag written back
  const wchar_t* logged;  // a line the log holds, or null
};

// Expected tags list the attributes in the writer's order, not the input's, and numbers come back
// with six decimals: "40.5" becomes "40.500000". A tag ending in " />" belongs to a beam, which
// has no child element here, while the other sections write at least one child and so end in ">".
// A 1.4 section logs under Load13, the reader it shares with 1.3. Beam flags are written as TRUE
// or FALSE in 1.x and as true or false in 2.0; the 1.x text "yes" is read as FALSE.
const AttributeCase kAttributeCases[] = {
    {"2.0 column drops the 1.x bar data", &StartTagAfterLoad<CKelStbSecColumnRC>, STB_VERSION_20,
     "<StbSecColumn_RC id=\"3\" name=\"C1\" floor=\"2F\" kind_column=\"COLUMN\" D_reinforcement_main=\"D25\" "
     "strength_concrete=\"Fc24\"/>",
     "<StbSecColumn_RC id=\"3\" name=\"C1\" floor=\"2F\" kind_column=\"COLUMN\" strength_concrete=\"Fc24\">",
     L"CKelStbSecColumnRC::Load20 未対応の属性[D_reinforcement_main]\n"},
    {"1.x column writes main and hoop diameters always, the others when set", &StartTagAfterLoad<CKelStbSecColumnRC>,
     STB_VERSION_14,
     "<StbSecColumn_RC ID=\"3\" Name=\"C1\" strength_concrete=\"Fc24\" depth_cover_end_Y=\"40.5\" "
     "center_reinforcement_start_X=\"0\" kind_reinforcement_corner=\"X\"/>",
     "<StbSecColumn_RC id=\"3\" name=\"C1\" D_reinforcement_main=\"\" D_reinforcement_band=\"\" "
     "strength_concrete=\"Fc24\" depth_cover_end_Y=\"40.500000\" kind_reinforcement_corner=\"X\" "
     "center_reinforcement_start_X=\"0.000000\">",
     nullptr},
    {"1.x column does not know the 2.0 bar arrangement names", &StartTagAfterLoad<CKelStbSecColumnRC>,
     STB_VERSION_13, "<StbSecColumn_RC id=\"3\" name=\"C1\" interval=\"5\"/>",
     "<StbSecColumn_RC id=\"3\" name=\"C1\" D_reinforcement_main=\"\" D_reinforcement_band=\"\">",
     L"CKelStbSecColumnRC::Load13 未対応の属性[interval]\n"},
    {"1.x beam with both left covers keeps depth_cover_left", &StartTagAfterLoad<CKelStbSecBeamRC>, STB_VERSION_14,
     "<StbSecBeam_RC id=\"4\" name=\"G1\" depth_cover_eft=\"50\" depth_cover_left=\"60\" isCanti=\"true\" "
     "isOutIn=\"yes\"/>",
     "<StbSecBeam_RC id=\"4\" name=\"G1\" isCanti=\"TRUE\" isOutIn=\"FALSE\" depth_cover_left=\"60.000000\" />",
     L"CKelStbSecBeamRC::Load13 属性[depth_cover_eft]は属性[depth_cover_left]と重複のため無視\n"},
    {"1.x beam keeps its left cover under depth_cover_eft", &StartTagAfterLoad<CKelStbSecBeamRC>, STB_VERSION_14,
     "<StbSecBeam_RC id=\"4\" name=\"G1\" depth_cover_eft=\"50\"/>",
     "<StbSecBeam_RC id=\"4\" name=\"G1\" depth_cover_eft=\"50.000000\" />", nullptr},
    {"1.x beam keeps its left cover under depth_cover_left", &StartTagAfterLoad<CKelStbSecBeamRC>, STB_VERSION_13,
     "<StbSecBeam_RC id=\"4\" name=\"G1\" depth_cover_left=\"45\"/>",
     "<StbSecBeam_RC id=\"4\" name=\"G1\" depth_cover_left=\"45.000000\" />", nullptr},
    {"2.0 beam reads and writes isOutin", &StartTagAfterLoad<CKelStbSecBeamRC>, STB_VERSION_20,
     "<StbSecBeam_RC id=\"4\" name=\"G1\" isOutin=\"1\"/>",
     "<StbSecBeam_RC id=\"4\" name=\"G1\" isOutin=\"true\" />", nullptr},
    {"1.x beam without bar data writes id and name only", &StartTagAfterLoad<CKelStbSecBeamRC>, STB_VERSION_14,
     "<StbSecBeam_RC id=\"4\" name=\"G1\"/>", "<StbSecBeam_RC id=\"4\" name=\"G1\" />", nullptr},
    {"2.0 beam drops the 1.x bar data", &StartTagAfterLoad<CKelStbSecBeamRC>, STB_VERSION_20,
     "<StbSecBeam_RC id=\"4\" name=\"G1\" D_stirrup=\"D10\" strength_concrete=\"Fc21\" isFoundation=\"FALSE\"/>",
     "<StbSecBeam_RC id=\"4\" name=\"G1\" isFoundation=\"false\" strength_concrete=\"Fc21\" />",
     L"CKelStbSecBeamRC::Load20 未対応の属性[D_stirrup]\n"},
    {"1.x foundation writes its covers back", &StartTagAfterLoad<CKelStbSecFoundationRC>, STB_VERSION_14,
     "<StbSecFoundation_RC id=\"5\" name=\"F1\" depth_cover_top=\"70\" depth_cover_side=\"60\"/>",
     "<StbSecFoundation_RC id=\"5\" name=\"F1\" depth_cover_top=\"70.000000\" depth_cover_side=\"60.000000\">",
     nullptr},
    {"2.0 foundation drops the covers", &StartTagAfterLoad<CKelStbSecFoundationRC>, STB_VERSION_20,
     "<StbSecFoundation_RC id=\"5\" name=\"F1\" depth_cover_top=\"70\"/>",
     "<StbSecFoundation_RC id=\"5\" name=\"F1\">",
     L"CKelStbSecFoundationRC::Load20 未対応の属性[depth_cover_top]\n"},
    {"1.x RC pile writes both covers back", &StartTagAfterLoad<CKelStbSecPileRC>, STB_VERSION_14,
     "<StbSecPile_RC id=\"6\" name=\"P1\" depth_cover=\"100\" depth_cover_top=\"150\" color=\"red\"/>",
     "<StbSecPile_RC id=\"6\" name=\"P1\" depth_cover=\"100.000000\" depth_cover_top=\"150.000000\">",
     L"CKelStbSecPileRC::Load13未対応の属性[color]\n"},
    {"2.0 RC pile drops the covers", &StartTagAfterLoad<CKelStbSecPileRC>, STB_VERSION_20,
     "<StbSecPile_RC id=\"6\" name=\"P1\" strength_concrete=\"Fc30\" depth_cover=\"100\"/>",
     "<StbSecPile_RC id=\"6\" name=\"P1\" strength_concrete=\"Fc30\">",
     L"CKelStbSecPileRC::Load20未対応の属性[depth_cover]\n"},
    {"steel pile logs its own unknown-attribute text", &StartTagAfterLoad<CKelStbSecPileS>, STB_VERSION_20,
     "<StbSecPile_S id=\"7\" name=\"SP\" strength=\"STK400\"/>", "<StbSecPile_S id=\"7\" name=\"SP\">",
     L"CKelStbSecPileS::Load未対応の属性[strength]\n"},
};

TEST(RcSection, AttributesByVersion) {
  for (const AttributeCase& c : kAttributeCases) {
    SCOPED_TRACE(c.what);
    // A new log for each case, so that a line left by an earlier row cannot satisfy the check
    // below.
    RecordingLog log;
    // The round trip must run before the log is checked, since loading is what fills it. The left
    // side is a std::string, so the texts are compared and not the pointers.
    EXPECT_EQ(c.roundTrip(c.version, c.input, log), c.startTag);
    // A null text means that the log is not checked for this row; it does not claim that the log
    // stayed empty.
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

// Separates two kinds of sparse input: an element with attributes but no children loads and logs
// that it ended early, while one without attributes fails, whether or not it has children.
TEST(RcSection, EmptyElementLoadsAndOneWithoutAttributesFails) {
  RecordingLog log;
  // The manager gets the address of the log and writes to it during later loads, so the log is
  // declared first and is destroyed last.
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecColumnRC column(manager.get());
  EXPECT_TRUE(LoadElementText(column, "<StbSecColumn_RC id=\"1\" name=\"C\"/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnRC::Load 空要素のため終了\n"));
  // The column has a figure object even when no figure was read. The kind, not a null pointer,
  // tells that the outline is missing.
  EXPECT_EQ(column.GetSecFigure()->GetKind(), -1);
  EXPECT_FALSE(LoadElementText(column, "<StbSecColumn_RC/>"));
  // The figure child is one that 2.0 knows, so the failure comes from the missing attributes and
  // the child does not make up for them.
  EXPECT_FALSE(LoadElementText(column, "<StbSecColumn_RC><StbSecFigureColumn_RC/></StbSecColumn_RC>"));
  CKelStbSecBeamRC beam(manager.get());
  EXPECT_FALSE(LoadElementText(beam, "<StbSecBeam_RC/>"));
  CKelStbSecPileRC pile(manager.get());
  EXPECT_TRUE(LoadElementText(pile, "<StbSecPile_RC id=\"2\" name=\"P\"/>"));
  // The log is shared with the column above, but the class name at the start of the text ties this
  // line to the pile.
  EXPECT_TRUE(log.Holds(L"CKelStbSecPileRC::Load 空要素のため終了\n"));
}

// A child of the other version is logged under the version's reader and skipped with its whole subtree,
// even when it holds an element of its own name.
TEST(RcSection, OtherVersionsChildIsSkippedWithItsSubtree) {
  struct Case {
    int version;
    const char* xml;
    const wchar_t* logged;
  };
  // In the first case the skipped element contains one of its own name, so a skip that matched
  // names without counting depth would stop too early. In the second the skipped figure holds a
  // rectangle, which must not reach the column's figure.
  const Case cases[] = {
      {STB_VERSION_14,
       "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecFigureColumn_RC><StbSecFigureColumn_RC/>"
       "</StbSecFigureColumn_RC></StbSecColumn_RC>",
       L"CKelStbSecColumnRC::Load13 未対応の子要素[StbSecFigureColumn_RC]\n"},
      {STB_VERSION_20,
       "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecFigure><StbSecRect width_X=\"1\" width_Y=\"2\"/>"
       "</StbSecFigure></StbSecColumn_RC>",
       L"CKelStbSecColumnRC::Load20 未対応の子要素[StbSecFigure]\n"},
  };
  for (const Case& c : cases) {
    RecordingLog log;
    auto manager = MakeVersionManager(c.version, &log);
    CKelStbSecColumnRC column(manager.get());
    // Starts as false, so the case fails unless the helper stores a successful load here.
    bool loaded = false;
    // The returned name is that of the element the reader meets after the section. Anything but
    // "After" would mean that the skip stopped inside the section or ran past its end.
    EXPECT_EQ(NextElementAfterLoad(column, c.xml, loaded), L"After");
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(log.Holds(c.logged));
    // The skipped child must leave no trace: had its content been read as a figure, the kind would
    // no longer be -1.
    EXPECT_EQ(column.GetSecFigure()->GetKind(), -1);
  }
}

// Repeats the skipping rule for the other section classes. Each one logs the unknown child under
// its own text, and the two pile classes name plain Load where the foundation names Load20.
TEST(RcSection, OthersVersionChildrenOfFoundationAndPilesAreSkipped) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecFoundationRC foundation(manager.get());
  EXPECT_TRUE(LoadElementText(foundation, "<StbSecFoundation_RC id=\"1\" name=\"F\"><StbSecFigure/>"
                                          "<StbSecBar_Arrangement/></StbSecFoundation_RC>"));
  // Both children are expected in the log, which shows that skipping the first does not keep the
  // second from being seen.
  EXPECT_TRUE(log.Holds(L"CKelStbSecFoundationRC::Load20 未対応の子要素[StbSecFigure]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecFoundationRC::Load20 未対応の子要素[StbSecBar_Arrangement]\n"));
  CKelStbSecPileRC pile(manager.get());
  EXPECT_TRUE(LoadElementText(pile, "<StbSecPile_RC id=\"2\" name=\"P\"><StbSecFigure/></StbSecPile_RC>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecPileRC::Load 未対応の子要素[StbSecFigure]\n"));
  // As with the column, the pile's figure object exists although the child was skipped, so reading
  // its kind needs no null check.
  EXPECT_EQ(pile.GetSecFigure()->GetKind(), -1);

  RecordingLog log13;
  auto manager13 = MakeVersionManager(STB_VERSION_14, &log13);
  CKelStbSecPileS steel(manager13.get());
  // The 2.0 figure is complete and has a valid-looking pile in it, yet under a 1.4 manager it is
  // skipped by its element name alone.
  EXPECT_TRUE(LoadElementText(steel, "<StbSecPile_S id=\"3\" name=\"S\"><StbSecFigurePile_S>"
                                     "<StbSecPile_S_Straight id_order=\"1\" length_pile=\"5\" D=\"300\" t=\"9\"/>"
                                     "</StbSecFigurePile_S></StbSecPile_S>"));
  // The name shows that the section's own attributes are kept when a child is refused.
  EXPECT_EQ(steel.GetName(), L"S");
  EXPECT_TRUE(log13.Holds(L"CKelStbSecPileS::Load 未対応の子要素[StbSecFigurePile_S]\n"));
  EXPECT_EQ(steel.GetSecFigure()->GetKind(), -1);
}

// A bar arrangement whose bar set has no attribute fails to load; the section goes on after the whole
// child and still reads the figure that follows it and nothing after the section is lost.
TEST(RcSection, FailedChildLeavesTheReaderAfterIt) {
  struct Case {
    int version;
    const char* xml;
  };
  // The two inputs make the child fail at different places. In the first the bar sets are empty
  // elements without attributes; in the second the bar set has a child of its own and an end tag,
  // so the reader stops deeper inside. The figure comes after the failing child in both, so it can
  // be read only if the reader has left that child properly.
  const Case cases[] = {
      {STB_VERSION_14,
       "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecBar_Arrangement><StbSecRect_Column_Same/>"
       "<StbSecRect_Column_Same/></StbSecBar_Arrangement><StbSecFigure><StbSecRect DX=\"600\" "
       "DY=\"700\"/></StbSecFigure></StbSecColumn_RC>"},
      {STB_VERSION_20,
       "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecBarArrangementColumn_RC><StbSecBarColumn_RC_RectSame>"
       "<x/></StbSecBarColumn_RC_RectSame></StbSecBarArrangementColumn_RC><StbSecFigureColumn_RC>"
       "<StbSecColumn_RC_Rect width_X=\"600\" width_Y=\"700\"/></StbSecFigureColumn_RC></StbSecColumn_RC>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    auto manager = MakeVersionManager(c.version);
    CKelStbSecColumnRC column(manager.get());
    bool loaded = false;
    EXPECT_EQ(NextElementAfterLoad(column, c.xml, loaded), L"After");
    EXPECT_TRUE(loaded);
    // Kind 0 is the rectangle that follows the failed arrangement. A -1 here would mean that the
    // section loaded but lost the rest of its children.
    EXPECT_EQ(column.GetSecFigure()->GetKind(), 0);
  }
}

// Runs the same setter under two versions. The 2.0 column accepts the 1.x bar data but does not
// store it, while the 1.4 column stores it and follows the keep-or-replace rules for absent
// arguments.
TEST(RcSection, ColumnSetByVersion) {
  auto manager20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnRC column(manager20.get());
  auto figure = std::make_unique<CKelStbSecFigure>(manager20.get(), L"StbSections", CKelStbSecFigure::SFT_COLUMN_RC);
  // The plain pointer is taken before the move, because the unique_ptr is null afterwards. It
  // serves to compare identity and does not own the figure.
  CKelStbSecFigure* given = figure.get();
  // The call succeeds even though most of its arguments have no place in 2.0, so a caller learns
  // nothing from the result about values that were dropped.
  ASSERT_TRUE(column.Set(7, L"C7", std::move(figure), nullptr, L"3F", L"COLUMN", L"Fc27", L"D25", L"D22", L"D13",
                         L"D10", L"D10", L"SD390", L"SD390", L"SD295", L"SD295", L"SD295", 40.0, 40.0, 45.0, 45.0,
                         L"CORNER", 100.0, 50.0, 50.0, 55.0, 55.0));
  EXPECT_EQ(column.GetId(), 7);
  EXPECT_EQ(column.GetSecFigure(), given);
  // The bar arrangement was passed as null, which leaves the column with the one it already had.
  EXPECT_NE(column.GetSecBarArrangement(), nullptr);
  EXPECT_EQ(column.GetStrengthConcrete(), L"Fc27");
  EXPECT_EQ(column.GetDReinforcementMain(), L"");
  // The 40.0 given for this cover was not stored, so the field still holds DBL_MIN, the smallest
  // positive normal double, used here as the mark for an unset number.
  EXPECT_EQ(column.GetDepthCoverStartX(), DBL_MIN);
  EXPECT_EQ(column.GetKindReinforcementCorner(), L"");
  EXPECT_EQ(StartTag(SavedFlat(column)),
            "<StbSecColumn_RC id=\"7\" name=\"C7\" floor=\"3F\" kind_column=\"COLUMN\" strength_concrete=\"Fc27\">");

  auto manager14 = MakeVersionManager(STB_VERSION_14);
  CKelStbSecColumnRC old(manager14.get());
  // The four covers are passed as start X, end X, start Y and end Y. Here 40.0 and 0.0 are set for
  // the two starts, and DBL_MIN leaves both ends unset.
  ASSERT_TRUE(old.Set(8, L"C8", nullptr, nullptr, L"3F", nullptr, nullptr, L"D25", nullptr, nullptr, L"D10",
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 40.0, DBL_MIN, 0.0, DBL_MIN, nullptr,
                      DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN));
  EXPECT_NE(old.GetSecFigure(), nullptr);
  // Zero is a real cover depth and must not be mistaken for an unset value.
  EXPECT_EQ(old.GetDepthCoverStartY(), 0.0);
  // A null floor keeps the floor; a null name empties the name.
  ASSERT_TRUE(old.Set(8, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                      nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN));
  EXPECT_EQ(old.GetFloor(), L"3F");
  EXPECT_EQ(old.GetName(), L"");
  // The second call passed null for the diameters and DBL_MIN for the covers, so D25, D10, 40.0
  // and 0.0 from the first call are still there. The two end covers were never set and are left
  // out of the tag.
  EXPECT_EQ(StartTag(SavedFlat(old)),
            "<StbSecColumn_RC id=\"8\" name=\"\" floor=\"3F\" D_reinforcement_main=\"D25\" "
            "D_reinforcement_band=\"D10\" depth_cover_start_X=\"40.000000\" depth_cover_start_Y=\"0.000000\">");
}

// Checks the beam's setter with zeros among unset values. The beam also differs from the column in
// having no figure object until one is needed.
TEST(RcSection, BeamSetKeepsUnsetValuesAndStoresZero) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecBeamRC beam(manager.get());
  EXPECT_EQ(beam.GetSecFigure(), nullptr);
  // The three flags in a row are isFoundation, isCanti and isOutIn: INT_MIN leaves the first
  // unset, 1 is TRUE and 0 is FALSE.
  ASSERT_TRUE(beam.Set(4, L"G", nullptr, nullptr, nullptr, L"GIRDER", INT_MIN, 1, 0, nullptr, L"D25", nullptr,
                       L"D10", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0.0, DBL_MIN, 50.0,
                       DBL_MIN, DBL_MIN, DBL_MIN, 0.0));
  // Passing a null figure does not create one, so callers of a beam must check this pointer before
  // they use it.
  EXPECT_EQ(beam.GetSecFigure(), nullptr);
  EXPECT_EQ(beam.GetIsFoundation(), INT_MIN);
  // isFoundation is missing because it is unset, while isOutIn is written since 0 is a value. The
  // same holds for the covers: the left one at 0.0 is written and the right one at DBL_MIN is not.
  EXPECT_EQ(StartTag(SavedFlat(beam)),
            "<StbSecBeam_RC id=\"4\" name=\"G\" kind_beam=\"GIRDER\" isCanti=\"TRUE\" isOutIn=\"FALSE\" "
            "D_reinforcement_main=\"D25\" D_stirrup=\"D10\" depth_cover_left=\"0.000000\" "
            "depth_cover_top=\"50.000000\" center_reinforcement_bottom=\"0.000000\" />");
  const double width = 300.0;
  const double depth = 600.0;
  // This first call has to create the figure as well as fill it, because the beam had none.
  ASSERT_TRUE(beam.SetFigure(&width, &depth));
  ASSERT_NE(beam.GetSecFigure(), nullptr);
  EXPECT_EQ(beam.GetSecFigure()->GetKind(), 2);
}

// Calls each figure setter twice on one section and checks that the later outline takes the place
// of the earlier one instead of being added to it.
TEST(RcSection, FigureSettersReplaceTheOutline) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnRC column(manager.get());
  const double x1 = 500.0, y1 = 600.0, x2 = 700.0, y2 = 800.0;
  ASSERT_TRUE(column.SetFigure(&x1, &y1));
  ASSERT_TRUE(column.SetFigure(&x2, &y2));
  double sizes[4] = {};
  // GetSize returns how many entries count as sizes, here two of the four. The assertion stops the
  // test before entries that were not filled are compared.
  ASSERT_EQ(column.GetSecFigure()->GetSize(sizes), 2);
  EXPECT_EQ(sizes[0], 700.0);
  EXPECT_EQ(sizes[1], 800.0);

  CKelStbSecFoundationRC foundation(manager.get());
  const double d = 1000.0, c = 100.0;
  ASSERT_TRUE(foundation.SetFigureRect(&x1, &y1, &d));
  EXPECT_EQ(foundation.GetSecFigure()->GetKind(), 0);
  // The foundation already holds a rectangle, kind 0, so the change to kind 8 also shows that a
  // setter can replace an outline by one of another shape.
  ASSERT_TRUE(foundation.SetFigureOctagon(&x2, &y2, &d, &c, &c, &c, &c, &c, &c, &c, &c));
  EXPECT_EQ(foundation.GetSecFigure()->GetKind(), 8);

  CKelStbSecPileS steel(manager.get());
  ASSERT_TRUE(steel.SetFigure(1, 10.0, 300.0, 9.0, L"STK400"));
  // Uses the same order number as the call before with different values, so an appended pile would
  // show up as a second straight element in the saved text.
  ASSERT_TRUE(steel.SetFigure(1, 12.0, 400.0, 12.0, L"STK490"));
  // One straight element with the values of the second call is expected. The id is INT_MIN and the
  // name is empty because Set was never called on this pile.
  EXPECT_EQ(SavedFlat(steel), "<StbSecPile_S id=\"-2147483648\" name=\"\"><StbSecFigurePile_S>"
                              "<StbSecPile_S_Straight id_order=\"1\" length_pile=\"12.000000\" D=\"400.000000\" "
                              "t=\"12.000000\" strength=\"STK490\" /></StbSecFigurePile_S></StbSecPile_S>");
}

// Unlike the column, these sections keep the 1.x cover depths in memory under 2.0 and leave them
// out when saving, so a getter can return a value that the file will not contain.
TEST(RcSection, FoundationAndPileSetStoreCoversInEveryVersion) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecFoundationRC foundation(manager.get());
  auto bars = std::make_unique<CKelStbSecBarArrangementFoundationRC>(manager.get());
  // Taken before the move for the identity check below, since ownership passes to the foundation
  // in the call.
  CKelStbSecBarArrangementFoundationRC* given = bars.get();
  ASSERT_TRUE(foundation.Set(5, L"F", nullptr, std::move(bars), L"Fc24", 70.0, DBL_MIN, 60.0));
  EXPECT_EQ(foundation.GetSecBarArrangement(), given);
  EXPECT_NE(foundation.GetSecFigure(), nullptr);
  EXPECT_EQ(foundation.GetDepthCoverTop(), 70.0);
  // The stored covers of 70.0 and 60.0 do not appear, because the 2.0 tag has no attributes for
  // them.
  EXPECT_EQ(StartTag(SavedFlat(foundation)), "<StbSecFoundation_RC id=\"5\" name=\"F\" strength_concrete=\"Fc24\">");

  CKelStbSecPileRC pile(manager.get());
  ASSERT_TRUE(pile.Set(6, L"P", nullptr, L"Fc30", 100.0, DBL_MIN));
  // The second call gives just the top cover. The null concrete text and the DBL_MIN cover must
  // leave Fc30 and 100.0 from the first call untouched, so all three values can be read back.
  ASSERT_TRUE(pile.Set(6, L"P", nullptr, nullptr, DBL_MIN, 150.0));
  EXPECT_EQ(pile.GetStrengthConcrete(), L"Fc30");
  EXPECT_EQ(pile.GetDepthCover(), 100.0);
  EXPECT_EQ(pile.GetDepthCoverTop(), 150.0);
}

// A value the writer refuses is reported, and the element is still completed as far as the writer goes.
TEST(RcSection, FailedAttributeWriteFailsTheSave) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_14, &log);
  CKelStbSecColumnRC column(manager.get());
  // The character with code 1 is not allowed in XML 1.0 text, so the setter can hold the name but
  // the writer refuses it.
  column.Set(1, L"bad\x01", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
             nullptr, nullptr, nullptr, nullptr, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, DBL_MIN,
             DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  // The helper's text for a failed save. The error has to travel from the one attribute up to the
  // result of the whole Save.
  EXPECT_EQ(SaveElementText(column), "<failed>");
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnRC::Save13 属性[name]の書き込みに失敗\n"));
}

// One dump check: the section is loaded from the input under the given version, and the start of
// its dump must equal the expected rows.
struct DumpCase {
  const char* what;
  int version;
  std::wstring (*dump)(int version, const std::string& xml);
  const char* input;
  const wchar_t* rows;  // the section's own two rows
};

// Loads a section, dumps it and keeps the first two lines, the header and the values, cutting off
// the rows of its children. For "A,id\n,1\nB\n" the first line break is at 4 and the second at 7,
// so the first 8 characters are returned. If there are fewer than two line breaks, npos + 1 wraps
// to 0 and the result is empty. A failed load returns a marker text, which no expected row
// matches.
template <class T>
std::wstring OwnRows(int version, const std::string& xml) {
  auto manager = MakeVersionManager(version);
  T section(manager.get());
  if (!LoadElementText(section, xml)) return L"<not loaded>";
  const std::wstring text = DumpText([&section](std::FILE* file) { section.Dump(file); });
  const std::size_t first = text.find(L'\n');
  return text.substr(0, text.find(L'\n', first + 1) + 1);
}

// Each value row begins with a comma, which leaves the cell under the element name empty and lines
// the values up with their attribute names. Unset numbers appear as (省略). For unset texts the
// classes differ: the column leaves the cell blank, while the beam, foundation and RC pile write
// the marker. The beam's name is blank because it was given as an empty text. Numbers have one
// decimal here, not the six of the saved text.
const DumpCase kDumpCases[] = {
    {"1.x column: 25 attributes, texts as stored", STB_VERSION_14, &OwnRows<CKelStbSecColumnRC>,
     "<StbSecColumn_RC id=\"1\" name=\"C\" depth_cover_start_X=\"40\"/>",
     L"StbSecColumn_RC,id,name,floor,kind_column,D_reinforcement_main,D_reinforcement_2nd_main,"
     L"D_reinforcement_axial,D_reinforcement_band,D_bar_spacing,strength_concrete,strength_reinforcement_main,"
     L"strength_reinforcement_2nd_main,strength_reinforcement_axial,strength_reinforcement_band,"
     L"strength_bar_spacing,depth_cover_start_X,depth_cover_end_X,depth_cover_start_Y,depth_cover_end_Y,"
     L"kind_reinforcement_corner,interval_reinforcement,center_reinforcement_start_X,center_reinforcement_end_X,"
     L"center_reinforcement_start_Y,center_reinforcement_end_Y\n"
     L",1,C,,,,,,,,,,,,,,40.0,(省略),(省略),(省略),,(省略),(省略),(省略),(省略),(省略)\n"},
    {"2.0 column", STB_VERSION_20, &OwnRows<CKelStbSecColumnRC>, "<StbSecColumn_RC id=\"1\" name=\"C\"/>",
     L"StbSecColumn_RC,id,name,floor,kind_column,strength_concrete\n,1,C,,,\n"},
    {"2.0 beam: other texts marked, unset flags TRUE", STB_VERSION_20, &OwnRows<CKelStbSecBeamRC>,
     "<StbSecBeam_RC id=\"2\" name=\"\" isCanti=\"FALSE\"/>",
     L"StbSecBeam_RC,id,name,floor,kind_beam,isFoundation,isCanti,isOutIn,strength_concrete\n"
     L",2,,(省略),(省略),TRUE,FALSE,TRUE,(省略)\n"},
    {"1.x foundation", STB_VERSION_13, &OwnRows<CKelStbSecFoundationRC>,
     "<StbSecFoundation_RC id=\"3\" name=\"F\" depth_cover_side=\"60\"/>",
     L"StbSecFoundation_RC,id,name,strength_concrete,depth_cover_top,depth_cover_bottom,depth_cover_side\n"
     L",3,F,(省略),(省略),(省略),60.0\n"},
    {"2.0 RC pile keeps the 1.x columns", STB_VERSION_20, &OwnRows<CKelStbSecPileRC>,
     "<StbSecPile_RC id=\"4\" name=\"P\"/>",
     L"StbSecPile_RC,id,name,strength_concrete,depth_cover,depth_cover_top\n,4,P,(省略),(省略),(省略)\n"},
    {"steel pile", STB_VERSION_20, &OwnRows<CKelStbSecPileS>, "<StbSecPile_S id=\"5\" name=\"S\"/>",
     L"StbSecPile_S,id,name\n,5,S\n"},
};

TEST(RcSection, DumpRows) {
  for (const DumpCase& c : kDumpCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.dump(c.version, c.input), c.rows);
  }
}

}  // namespace

namespace {

// Loads a section and returns its whole saved text, children included, where the attribute table
// compares the start tag alone. The manager is declared before the section so that it outlives the
// object holding its pointer.
template <class T>
std::string SavedAfterLoad(int version, const std::string& xml) {
  auto manager = MakeVersionManager(version);
  T section(manager.get());
  if (!LoadElementText(section, xml)) return "<not loaded>";
  return SavedFlat(section);
}

// The children of the version, read in any order and written as figure, then bar arrangement, after the
// section's own attributes.
TEST(RcSection, ChildrenAreWrittenAfterTheAttributesInTheirOrder) {
  // The input has the bar arrangement first, yet the figure is written first. The rectangle also
  // gains depth="0.000000", an attribute the input did not have.
  EXPECT_EQ(SavedAfterLoad<CKelStbSecColumnRC>(
                STB_VERSION_14,
                "<StbSecColumn_RC id=\"1\" name=\"C\" D_reinforcement_main=\"D25\"><StbSecBar_Arrangement/>"
                "<StbSecFigure><StbSecRect DX=\"600\" DY=\"700\"/></StbSecFigure></StbSecColumn_RC>"),
            "<StbSecColumn_RC id=\"1\" name=\"C\" D_reinforcement_main=\"D25\" D_reinforcement_band=\"\"><StbSecFigure>"
            "<StbSecRect DX=\"600.000000\" DY=\"700.000000\" depth=\"0.000000\" /></StbSecFigure>"
            "<StbSecBar_Arrangement />"
            "</StbSecColumn_RC>");
  EXPECT_EQ(SavedAfterLoad<CKelStbSecColumnRC>(
                STB_VERSION_20,
                "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecBarArrangementColumn_RC depth_cover_start_X=\"40\"/>"
                "<StbSecFigureColumn_RC><StbSecColumn_RC_Circle D=\"800\"/></StbSecFigureColumn_RC>"
                "</StbSecColumn_RC>"),
            "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecFigureColumn_RC><StbSecColumn_RC_Circle D=\"800.000000\" />"
            "</StbSecFigureColumn_RC><StbSecBarArrangementColumn_RC depth_cover_start_X=\"40.000000\" />"
            "</StbSecColumn_RC>");
  // No figure was read, so the beam writes none. A column in the same state would still write its
  // figure element, because it has the object from the start.
  EXPECT_EQ(SavedAfterLoad<CKelStbSecBeamRC>(
                STB_VERSION_20,
                "<StbSecBeam_RC id=\"2\" name=\"G\"><StbSecBarArrangementBeam_RC depth_cover_left=\"40\"/>"
                "</StbSecBeam_RC>"),
            "<StbSecBeam_RC id=\"2\" name=\"G\"><StbSecBarArrangementBeam_RC depth_cover_left=\"40.000000\" />"
            "</StbSecBeam_RC>");
  // One corner value is given, and the other seven are written as zero instead of being left out.
  // The empty bar arrangement appears although the input has none, so a foundation does not come
  // back with the same children it was read with.
  EXPECT_EQ(SavedAfterLoad<CKelStbSecFoundationRC>(
                STB_VERSION_14,
                "<StbSecFoundation_RC id=\"3\" name=\"F\"><StbSecFigure><StbSecOctagon DX=\"1\" DY=\"2\" CX1=\"0.1\" "
                "depth=\"3\"/></StbSecFigure></StbSecFoundation_RC>"),
            "<StbSecFoundation_RC id=\"3\" name=\"F\"><StbSecFigure><StbSecOctagon DX=\"1.000000\" DY=\"2.000000\" "
            "CX1=\"0.100000\" CY1=\"0.000000\" CX2=\"0.000000\" CY2=\"0.000000\" CX3=\"0.000000\" CY3=\"0.000000\" "
            "CX4=\"0.000000\" CY4=\"0.000000\" depth=\"3.000000\" /></StbSecFigure><StbSecBar_Arrangement />"
            "</StbSecFoundation_RC>");
  // The RC pile has a figure and no bar arrangement, so nothing follows the figure in the saved
  // text.
  EXPECT_EQ(SavedAfterLoad<CKelStbSecPileRC>(
                STB_VERSION_14,
                "<StbSecPile_RC id=\"4\" name=\"P\"><StbSecFigure><StbSecStraight D=\"1000\"/></StbSecFigure>"
                "</StbSecPile_RC>"),
            "<StbSecPile_RC id=\"4\" name=\"P\"><StbSecFigure><StbSecStraight D=\"1000.000000\" /></StbSecFigure>"
            "</StbSecPile_RC>");
}

}  // namespace

namespace {

// Each section hands its bar set to its bar arrangement; the beam makes its bar arrangement on the first.
TEST(RcSection, AddBarSetAppendsToTheBarArrangement) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnRC column(manager.get());
  // The column already has its bar arrangement, so the bar set can be added at once. INT_MIN and
  // DBL_MIN stand for the counts and the number that are not given.
  ASSERT_TRUE(column.AddBarSet(L"D25", nullptr, nullptr, L"D10", nullptr, L"SD390", nullptr, nullptr, L"SD295",
                               nullptr, 4, 4, 12, 100.0, 2, 2, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                               INT_MIN, DBL_MIN, INT_MIN, INT_MIN));
  EXPECT_EQ(column.GetSecBarArrangement()->GetCount(), 1);

  CKelStbSecBeamRC beam(manager.get());
  // This overload takes a position text before the two diameters; the call further down leaves it
  // out. The compiler tells them apart by their arguments, so a text added or dropped at the front
  // selects the other one.
  ASSERT_TRUE(beam.AddBarSet(L"START", L"D25", L"D10", 4, 3, 2, 200.0, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                             INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, DBL_MIN));
  // Stops the test if the first bar set did not create the arrangement, since the lines below go
  // through this pointer.
  ASSERT_NE(beam.GetSecBarArrangement(), nullptr);
  ASSERT_TRUE(beam.AddBarSet(L"D25", L"D10", 4, 3, 2, 200.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                             INT_MIN, INT_MIN, INT_MIN, INT_MIN, DBL_MIN));
  // A count of 2 shows that the second call used the arrangement made by the first and did not
  // replace it.
  EXPECT_EQ(beam.GetSecBarArrangement()->GetCount(), 2);
  EXPECT_EQ(beam.GetSecBarArrangement()->GetKind(), 6);

  CKelStbSecFoundationRC foundation(manager.get());
  const double diameter = 19.0, pitch = 200.0;
  const int count = 8;
  // The overloads differ in their number of arguments: this one has four and gives a count, the
  // next has five and gives a pitch. The numbers are passed by pointer, so null can mark the one
  // that is absent.
  ASSERT_TRUE(foundation.AddBarSet(L"X_BOTTOM", &diameter, &count, nullptr));
  ASSERT_TRUE(foundation.AddBarSet(L"MAIN_BOTTOM", &diameter, nullptr, &pitch, nullptr));
  EXPECT_EQ(foundation.GetSecBarArrangement()->GetCount(), 2);
  EXPECT_EQ(foundation.GetSecBarArrangement()->GetKind(), 9);
}

}  // namespace

namespace {

// The 2.0 reader does not accept the cover attributes on the column itself, but they do not make
// the load fail. The fields keep DBL_MIN and not zero, so a caller can tell that nothing was read.
TEST(RcSection, ColumnReadFrom20HasNoCoverDepths) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnRC column(manager.get());
  ASSERT_TRUE(LoadElementText(column, "<StbSecColumn_RC id=\"1\" name=\"C\" depth_cover_start_X=\"40\" "
                                      "depth_cover_end_Y=\"45\"/>"));
  EXPECT_EQ(column.GetDepthCoverStartX(), DBL_MIN);
  EXPECT_EQ(column.GetDepthCoverEndY(), DBL_MIN);
}

}  // namespace

namespace {

// A second figure or bar arrangement child is read into the objects the section holds: the outline read last
// and the bar sets of the last non-empty arrangement stay.
TEST(RcSection, RepeatedChildrenAreReadIntoTheSameObjects) {
  // The expected outline, number of bar sets and bar kind are those left after all children of the
  // section have been read.
  struct Case {
    const char* what;
    int version;
    const char* xml;
    SEC_FIGURE_ENUM outline;
    int barSets;
    SEC_BAR_ARRANGEMENT_ENUM barKind;
  };
  // The first case reads two rectangular bar sets, then one circular set, then an empty
  // arrangement. The result is 1: the sets are replaced, not summed to 3, and the empty element
  // does not clear them. The second case goes from one circular set to two rectangular ones and
  // ends with 2. The shapes change as well, so a leftover from the first child would show in the
  // kinds.
  const Case cases[] = {
      {"1.x column", STB_VERSION_14,
       "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecFigure><StbSecRect DX=\"600\" DY=\"700\"/></StbSecFigure>"
       "<StbSecBar_Arrangement><StbSecRect_Column_Same count_main_total=\"4\"/>"
       "<StbSecRect_Column_Same count_main_total=\"8\"/></StbSecBar_Arrangement>"
       "<StbSecFigure><StbSecCircle D=\"500\"/></StbSecFigure>"
       "<StbSecBar_Arrangement><StbSecCircle_Column_Same count_main=\"6\"/></StbSecBar_Arrangement>"
       "<StbSecBar_Arrangement/></StbSecColumn_RC>",
       SF_CIRCLE, 1, SBA_CIRCLE_COLUMN_SAME},
      {"2.0 column", STB_VERSION_20,
       "<StbSecColumn_RC id=\"1\" name=\"C\"><StbSecFigureColumn_RC><StbSecColumn_RC_Circle D=\"500\"/>"
       "</StbSecFigureColumn_RC><StbSecBarArrangementColumn_RC><StbSecBarColumn_RC_CircleSame N_main=\"6\"/>"
       "</StbSecBarArrangementColumn_RC><StbSecFigureColumn_RC><StbSecColumn_RC_Rect width_X=\"600\" "
       "width_Y=\"700\"/></StbSecFigureColumn_RC><StbSecBarArrangementColumn_RC>"
       "<StbSecBarColumn_RC_RectSame N_main_total=\"4\"/><StbSecBarColumn_RC_RectSame N_main_total=\"8\"/>"
       "</StbSecBarArrangementColumn_RC></StbSecColumn_RC>",
       SF_RECT, 2, SBA_RECT_COLUMN_SAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto manager = MakeVersionManager(c.version);
    CKelStbSecColumnRC column(manager.get());
    // Both pointers are taken before the load, so the comparison afterwards shows that the column
    // refilled its own objects. Code that keeps such a pointer across a load relies on this.
    CKelStbSecFigure* figure = column.GetSecFigure();
    CKelStbSecBarArrangementColumnRC* bars = column.GetSecBarArrangement();
    ASSERT_TRUE(LoadElementText(column, c.xml));
    EXPECT_EQ(column.GetSecFigure(), figure);
    EXPECT_EQ(column.GetSecBarArrangement(), bars);
    EXPECT_EQ(figure->GetKind(), c.outline);
    // Read through the pointer from before the load, so this also checks that the old object holds
    // the new content.
    EXPECT_EQ(bars->GetCount(), c.barSets);
    EXPECT_EQ(bars->GetKind(), c.barKind);
  }
}

}  // namespace
