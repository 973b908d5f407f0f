// Tests of the bar arrangement containers: their attributes in 2.0, the kinds each takes, replacing or keeping
// the bar sets, a failed bar set, searches, the version of the document at save time and the dump rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "KelStbBarTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "members/KelStbBeamTestSupport.h"
#include "platform/XmlReader.h"

namespace {

// The bar set is added before the load, so the saved text shows two things at once: which
// attributes came from the read text, and that the set already held survived an element with no
// content. The second row also shows that "yes" does not count as true, since isSpiral comes back
// as "false", and that attributes are written in the container's own order, kind_corner before
// isSpiral, whatever order they were read in. The third row shows that attributes never given are
// left out.
TEST(BarArrangements, ColumnAttributesAndEmptyElement) {
  struct Case {
    const char* read;
    const char* saved;  // the start of the saved element, up to its first bar set
  };
  const Case cases[] = {
      // An empty element reads its attributes and keeps the bar sets held.
      {"<StbSecBarArrangementColumn_RC depth_cover_start_X=\"40\" isSpiral=\"true\"/>",
       "<StbSecBarArrangementColumn_RC depth_cover_start_X=\"40.000000\" isSpiral=\"true\">"},
      {"<StbSecBarArrangementColumn_RC isSpiral=\"yes\" kind_corner=\"HOOK\" center_interval=\"2.5\"/>",
       "<StbSecBarArrangementColumn_RC kind_corner=\"HOOK\" isSpiral=\"false\" center_interval=\"2.500000\">"},
      {"<StbSecBarArrangementColumn_RC/>", "<StbSecBarArrangementColumn_RC>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    // The log is declared before the manager that is given its address. Locals are destroyed in
    // reverse order, so the log outlives the manager and the container.
    RecordingLog log;
    auto manager = MakeVersionManager(STB_VERSION_20, &log);
    CKelStbSecBarArrangementColumnRC bars(manager.get());
    // Null, INT_MIN and DBL_MIN stand for values not given. Of the 26 arguments just eight are
    // real here: D25, D10, the counts 4, 4 and 12, the pitch 100.0, and 2 and 2 for the band
    // directions. Exactly these eight attributes appear in the expected text below.
    ASSERT_TRUE(bars.AddBarSet(L"D25", nullptr, nullptr, L"D10", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               4, 4, 12, 100.0, 2, 2, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                               DBL_MIN, INT_MIN, INT_MIN));
    ASSERT_TRUE(LoadElementText(bars, c.read));
    // This line proves that the load left by its branch for empty elements. Without it, a set that
    // survived could also mean that the load never looked for children.
    EXPECT_TRUE(log.Holds(L"CKelStbSecBarArrangementColumnRC::Load 空要素のため終了\n"));
    EXPECT_EQ(bars.GetKind(), SBA_RECT_COLUMN_SAME);
    // The container's part differs by row while the set's part is the same for all three, because
    // no row touches the set. Lengths are written with six decimals, so the pitch 100.0 becomes
    // 100.000000.
    EXPECT_EQ(SavedFlat(bars), std::string(c.saved) +
                                   "<StbSecBarColumn_RC_RectSame D_main=\"D25\" D_band=\"D10\" N_main_X_1st=\"4\" "
                                   "N_main_Y_1st=\"4\" N_main_total=\"12\" pitch_band=\"100.000000\" "
                                   "N_band_direction_X=\"2\" N_band_direction_Y=\"2\" />"
                                   "</StbSecBarArrangementColumn_RC>");
  }
}

// An unknown attribute is logged and dropped without failing the load. Known names match in any
// letter case and come back in the container's own spelling and order: DEPTH_COVER_LEFT is read
// last of the known two and written first, as depth_cover_left.
TEST(BarArrangements, AttributesOfBeamAndFoundationContainers) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBarArrangementBeamRC beam(manager.get());
  // The name depth_cover_eft is one letter short of a known one. It must not be taken for it: the
  // saved value stays 40, not 1.
  ASSERT_TRUE(LoadElementText(beam, "<StbSecBarArrangementBeam_RC length_bar_end=\"900\" DEPTH_COVER_LEFT=\"40\" "
                                    "depth_cover_eft=\"1\"/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecBarArrangementBeamRC::Load 未対応の属性[depth_cover_eft]\n"));
  EXPECT_EQ(SavedFlat(beam),
            "<StbSecBarArrangementBeam_RC depth_cover_left=\"40.000000\" length_bar_end=\"900.000000\" />");
  CKelStbSecBarArrangementFoundationRC foundation(manager.get());
  // Here an unknown attribute stands on an element that also has a child. The bar set must still
  // be read after the bad attribute has been passed over.
  ASSERT_TRUE(LoadElementText(foundation, "<StbSecBarArrangementFoundation_RC depth_cover_side=\"75\" x=\"1\">"
                                          "<StbSecBarFoundation_RC_Rect pos=\"X_BOTTOM\" D=\"D13\" N=\"8\"/>"
                                          "</StbSecBarArrangementFoundation_RC>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecBarArrangementFoundationRC::Load 未対応の属性[x]\n"));
  EXPECT_EQ(SavedFlat(foundation),
            "<StbSecBarArrangementFoundation_RC depth_cover_side=\"75.000000\">"
            "<StbSecBarFoundation_RC_Rect pos=\"X_BOTTOM\" D=\"D13\" N=\"8\" /></StbSecBarArrangementFoundation_RC>");
}

// The skipped column set is built to catch a wrong skip. It holds an element of its own name and,
// deeper, a beam set that this container would accept. The skip must run to the matching outer end
// tag; if it went into the content instead, INSIDE would be counted and the positions after START
// would shift.
TEST(BarArrangements, BeamContainerSkipsAColumnSetAndKeepsTheSetsAfterIt) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBarArrangementBeamRC bars(manager.get());
  ASSERT_TRUE(LoadElementText(
      bars, "<StbSecBarArrangementBeam_RC>"
            "<StbSecBarBeam_RC_ThreeTypes pos=\"START\" N_stirrup=\"1\"/>"
            "<StbSecBarColumn_RC_RectSame N_main_total=\"4\"><StbSecBarColumn_RC_RectSame/>"
            "<StbSecBarBeam_RC_ThreeTypes pos=\"INSIDE\"/></StbSecBarColumn_RC_RectSame>"
            "<StbSecBarBeam_RC_ThreeTypes pos=\"CENTER\" N_stirrup=\"2\"/>"
            "<StbSecBarBeam_RC_ThreeTypes pos=\"END\" N_stirrup=\"3\"/>"
            "</StbSecBarArrangementBeam_RC>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecBarArrangementBeamRC::Load 未対応の子要素[StbSecBarColumn_RC_RectSame]\n"));
  // The count is asserted, not just expected, because the next lines dereference GetAt, which
  // answers null for an index outside the list.
  ASSERT_EQ(bars.GetCount(), 3);
  EXPECT_EQ(bars.GetAt(1)->GetPos(), L"CENTER");
  EXPECT_EQ(bars.GetAt(2)->GetPos(), L"END");
  // The search ignores letter case, so the lower-case text would find the nested INSIDE set had it
  // been taken. Null therefore means that it is absent, not that it is spelt differently.
  EXPECT_EQ(bars.FindByPos(L"inside"), nullptr);
}

// Three kinds that belong to different sections are mixed in one 1.3 list. The container's kind is
// that of its first set, here the continuous one, so it says nothing about the sets after it. Code
// that needs a set's kind has to ask the set itself.
TEST(BarArrangements, PlainContainerTakesEveryKindAndReportsTheFirst) {
  auto manager = MakeVersionManager(STB_VERSION_13);
  CKelStbSecBarArrangement bars(manager.get());
  ASSERT_TRUE(LoadElementText(bars, "<StbSecBar_Arrangement>"
                                    "<StbSecContinuous pos=\"MAIN_TOP\" D=\"D13\"/>"
                                    "<StbSecBeam_Start_End_Section pos=\"START\" count_stirrup=\"2\"/>"
                                    "<StbSecRect_Column_Same count_main_total=\"4\"/>"
                                    "</StbSecBar_Arrangement>"));
  ASSERT_EQ(bars.GetCount(), 3);
  EXPECT_EQ(bars.GetKind(), SBA_CONTINUOUS);
  EXPECT_EQ(bars.GetAt(1)->GetKind(), SBA_BEAM_START_END_SECTION);
  EXPECT_EQ(bars.GetAt(2)->GetKind(), SBA_RECT_COLUMN_SAME);
  // Searches ignore case; the set for the whole column has the empty position.
  EXPECT_EQ(bars.FindByPos(L"start"), bars.GetAt(1));
  EXPECT_EQ(bars.FindByPos(L""), bars.GetAt(2));
  // Null is not treated as the empty position. The empty string just found the third set, while
  // null finds nothing.
  EXPECT_EQ(bars.FindByPos(nullptr), nullptr);
  // With three sets the valid indexes are 0 to 2. Index 3, one past the end, and -1 both answer
  // null, so callers can probe without checking the count first.
  EXPECT_EQ(bars.GetAt(3), nullptr);
  EXPECT_EQ(bars.GetAt(-1), nullptr);
  // A non-empty element replaces the sets; an empty one keeps them.
  ASSERT_TRUE(LoadElementText(bars, "<StbSecBar_Arrangement/>"));
  EXPECT_EQ(bars.GetCount(), 3);
  ASSERT_TRUE(LoadElementText(bars, "<StbSecBar_Arrangement><StbSecTriangle pos=\"A\" D=\"D10\" count=\"3\"/>"
                                    "</StbSecBar_Arrangement>"));
  // Three sets become one, so the load cleared the old list before adding the triangle. Had it
  // appended, the count would be 4 and the kind would still be that of the continuous set.
  ASSERT_EQ(bars.GetCount(), 1);
  EXPECT_EQ(bars.GetKind(), SBA_TRIANGLE);
}

// The same foundation container runs in both versions. The version picks the tag it writes and
// also the class name it logs under: in 1.x it reads as the plain container and logs as
// CKelStbSecBarArrangement.
TEST(BarArrangements, EmptyContainers) {
  for (int version : {STB_VERSION_13, STB_VERSION_20}) {
    RecordingLog log;
    auto manager = MakeVersionManager(version, &log);
    CKelStbSecBarArrangementFoundationRC bars(manager.get());
    // With no first set to take a kind from, the container answers NONE_SBA.
    EXPECT_EQ(bars.GetKind(), NONE_SBA);
    // With neither attributes nor sets the element is written in its short form, with no separate
    // end tag.
    EXPECT_EQ(SavedFlat(bars), version == STB_VERSION_20 ? "<StbSecBarArrangementFoundation_RC />"
                                                         : "<StbSecBar_Arrangement />");
    // A container without attributes reads in both versions.
    ASSERT_TRUE(LoadElementText(bars, version == STB_VERSION_20 ? "<StbSecBarArrangementFoundation_RC/>"
                                                                : "<StbSecBar_Arrangement/>"));
    EXPECT_TRUE(log.Holds(version == STB_VERSION_20 ? L"CKelStbSecBarArrangementFoundationRC::Load 空要素のため終了\n"
                                                    : L"CKelStbSecBarArrangement::Load 空要素のため終了\n"));
  }
}

// The version is taken from the manager when saving, not remembered from the load. The same object
// is saved twice, under 2.0 and then under 1.4, with no reload between. The change loses text:
// interval, D_main and D_band have no place in the 1.4 output, while N_main="8" goes on as
// count_main="8".
TEST(BarArrangements, SavedByTheDocumentsVersionAtSaveTime) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBarArrangementColumnRC bars(manager.get());
  ASSERT_TRUE(LoadElementText(bars, "<StbSecBarArrangementColumn_RC interval=\"100\">"
                                    "<StbSecBarColumn_RC_CircleSame D_main=\"D22\" D_band=\"D10\" N_main=\"8\" "
                                    "pitch_band=\"100\"/></StbSecBarArrangementColumn_RC>"));
  EXPECT_EQ(SavedFlat(bars), "<StbSecBarArrangementColumn_RC interval=\"100.000000\">"
                             "<StbSecBarColumn_RC_CircleSame D_main=\"D22\" D_band=\"D10\" N_main=\"8\" "
                             "pitch_band=\"100.000000\" /></StbSecBarArrangementColumn_RC>");
  // Attaching another document changes the version that the manager reports. The container keeps
  // its pointer to the same manager, so its next save follows the new version.
  manager->AttachDocument(std::make_unique<VersionOnlyDocument>(manager.get(), STB_VERSION_14));
  EXPECT_EQ(SavedFlat(bars), "<StbSecBar_Arrangement><StbSecCircle_Column_Same count_main=\"8\" "
                             "pitch_band=\"100.000000\" /></StbSecBar_Arrangement>");
}

// The containers' failures end at the container's own end tag, so that a section that goes on after them
// reads its next child, not the rest of the container.
TEST(BarArrangements, FailedBarSetEndsTheContainerAtItsEnd) {
  // Each row wraps a container in a parent and puts After behind it. The failing child is a bar
  // set without attributes, and good sets follow it that must be neither loaded nor left unread.
  struct Case {
    int version;
    ContainerKind container;
    const char* xml;
    // Sets still held after the failed load. Those read before the failure stay: in the first row
    // A is kept, the bare StbSecRect fails, and B inside it and C after it are not taken, which
    // leaves 1. In the other rows no set loads before the failure, which leaves 0.
    int kept;
  };
  // The rows differ in what could be mistaken for the container's end. The first nests an element
  // of the failing set's own name. The second fails on the very first child. The third holds a
  // child with the container's own name, so a search for the end tag by name alone, without
  // counting depth, would stop at the inner one.
  const Case cases[] = {
      {STB_VERSION_14, ContainerKind::Plain,
       "<S><StbSecBar_Arrangement><StbSecRect pos=\"A\" D=\"D13\" count=\"1\"/>"
       "<StbSecRect><StbSecRect pos=\"B\" D=\"D13\" count=\"1\"/></StbSecRect>"
       "<StbSecRect pos=\"C\" D=\"D13\" count=\"1\"/></StbSecBar_Arrangement><After/></S>",
       1},
      {STB_VERSION_20, ContainerKind::Beam,
       "<S><StbSecBarArrangementBeam_RC center_top=\"50\"><StbSecBarBeam_RC_Same/>"
       "<StbSecBarBeam_RC_Same N_stirrup=\"2\"/></StbSecBarArrangementBeam_RC><After/></S>",
       0},
      {STB_VERSION_20, ContainerKind::Column,
       "<S><StbSecBarArrangementColumn_RC><StbSecBarArrangementColumn_RC><x/></StbSecBarArrangementColumn_RC>"
       "<StbSecBarColumn_RC_RectSame/><StbSecBarColumn_RC_RectSame N_main_total=\"4\"/>"
       "</StbSecBarArrangementColumn_RC><After/></S>",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    auto manager = MakeVersionManager(c.version);
    // The container is held by its base type, so the Load below must reach the row's own class
    // through the base pointer.
    auto bars = MakeContainer(c.container, manager.get());
    // The test drives the reader itself, because the position of the reader after a failed load is
    // the thing under test.
    kel::XmlReader reader;
    const std::string xml = c.xml;
    reader.OpenMemory(xml.data(), xml.size());
    kel::XmlNodeType type = kel::XmlNodeType::None;
    // Load expects the reader to stand on the container's start tag. The texts have no white space
    // between tags, so exactly two reads lead there.
    ASSERT_EQ(reader.Read(&type), kel::XmlReadResult::Ok);  // <S>
    ASSERT_EQ(reader.Read(&type), kel::XmlReadResult::Ok);  // the container
    EXPECT_FALSE(bars->Load(reader));
    EXPECT_EQ(bars->GetCount(), c.kept);
    // One single read, with no skipping, must give After. Had the load stopped early, this would
    // be a leftover child or an end tag; had it gone too far, it would be the end of S.
    ASSERT_EQ(reader.Read(&type), kel::XmlReadResult::Ok);
    std::wstring name;
    reader.GetLocalName(name);
    // The type is checked as well as the name, so that an end tag cannot pass for the start of the
    // next element.
    EXPECT_EQ(type, kel::XmlNodeType::Element);
    EXPECT_EQ(name, L"After");
  }
}

// The overload chosen decides the kind of set that is made. For beams, a leading position text
// gives a set for one position, and its absence gives the set for the whole beam. For foundations,
// an additional pitch pointer gives a continuous set in place of a rectangular one.
TEST(BarArrangements, AddBarSetForEachKind) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBarArrangementBeamRC beam(manager.get());
  // After the six leading values come three further diameters, then five strengths, then the
  // optional counts. SD390 is the first strength, so it becomes strength_main, and the 2 right
  // after the texts becomes N_main_top_2nd.
  ASSERT_TRUE(beam.AddBarSet(L"D25", L"D10", 3, 3, 2, 200.0, nullptr, nullptr, nullptr, L"SD390", nullptr, nullptr,
                             nullptr, nullptr, 2, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                             INT_MIN, INT_MIN, INT_MIN, INT_MIN, DBL_MIN));
  // This set joins the first one although it is of another kind; adding does not replace. Ten
  // unset counts precede the 2, which makes it N_web.
  ASSERT_TRUE(beam.AddBarSet(L"START", L"D25", L"D10", 4, 3, 2, 150.0, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                             INT_MIN, INT_MIN, INT_MIN, 2, INT_MIN, DBL_MIN));
  EXPECT_EQ(SavedFlat(beam),
            "<StbSecBarArrangementBeam_RC>"
            "<StbSecBarBeam_RC_Same D_main=\"D25\" D_stirrup=\"D10\" strength_main=\"SD390\" N_main_top_1st=\"3\" "
            "N_main_top_2nd=\"2\" N_main_bottom_1st=\"3\" N_stirrup=\"2\" pitch_stirrup=\"200.000000\" />"
            "<StbSecBarBeam_RC_ThreeTypes pos=\"START\" D_main=\"D25\" D_stirrup=\"D10\" N_main_top_1st=\"4\" "
            "N_main_bottom_1st=\"3\" N_stirrup=\"2\" pitch_stirrup=\"150.000000\" N_web=\"2\" />"
            "</StbSecBarArrangementBeam_RC>");
  CKelStbSecBarArrangementFoundationRC foundation(manager.get());
  // The foundation overloads take numbers by pointer, so null means not given and no special
  // number is needed for it. Named variables are required to have addresses to pass.
  const double diameter = 16.0;
  const int count = 7;
  const double pitch = 250.0;
  ASSERT_TRUE(foundation.AddBarSet(L"X_BOTTOM", &diameter, &count, L"SD345"));
  // Without a diameter or a count both attributes are still written, as D0 and as INT_MIN in
  // digits. The strength is optional and is left out.
  ASSERT_TRUE(foundation.AddBarSet(L"Y_TOP", nullptr, nullptr, nullptr));
  // The pitch is passed as a double but comes out as 250 without decimals, because the continuous
  // set keeps whole units.
  ASSERT_TRUE(foundation.AddBarSet(L"MAIN_BOTTOM", &diameter, &count, &pitch, nullptr));
  EXPECT_EQ(SavedFlat(foundation),
            "<StbSecBarArrangementFoundation_RC>"
            "<StbSecBarFoundation_RC_Rect pos=\"X_BOTTOM\" strength=\"SD345\" D=\"D16\" N=\"7\" />"
            "<StbSecBarFoundation_RC_Rect pos=\"Y_TOP\" D=\"D0\" N=\"-2147483648\" />"
            "<StbSecBarFoundation_RC_Continuous pos=\"MAIN_BOTTOM\" D=\"D16\" N=\"7\" pitch=\"250\" />"
            "</StbSecBarArrangementFoundation_RC>");
  // The column overload hands its arguments to the set in the set's own order.
  CKelStbSecBarArrangementColumnRC column(manager.get());
  // Each argument has a value of its own, so two that are swapped on the way would show. The
  // counts after the band directions are the optional ones: 7 becomes N_main_X_2nd and 8 becomes
  // N_main_Y_2nd.
  ASSERT_TRUE(column.AddBarSet(L"D25", L"D22", L"D13", L"D10", L"D16", L"S1", L"S2", L"S3", L"S4", L"S5", 1, 2, 3, 4.0,
                               5, 6, 7, 8, 9, 10, 11, 12, 13, 14.0, 15, 16));
  // The output follows the attribute order of the element, not that of the arguments: the seventh
  // count, 7, stands between 1 and 2.
  EXPECT_EQ(SavedFlat(column),
            "<StbSecBarArrangementColumn_RC><StbSecBarColumn_RC_RectSame D_main=\"D25\" D_2nd_main=\"D22\" "
            "D_axial=\"D13\" D_band=\"D10\" D_bar_spacing=\"D16\" strength_main=\"S1\" strength_2nd_main=\"S2\" "
            "strength_axial=\"S3\" strength_band=\"S4\" strength_bar_spacing=\"S5\" N_main_X_1st=\"1\" "
            "N_main_X_2nd=\"7\" N_main_Y_1st=\"2\" N_main_Y_2nd=\"8\" N_2nd_main_X_1st=\"9\" N_2nd_main_X_2nd=\"10\" "
            "N_2nd_main_Y_1st=\"11\" N_2nd_main_Y_2nd=\"12\" N_main_total=\"3\" N_axial=\"13\" pitch_band=\"4.000000\" "
            "N_band_direction_X=\"5\" N_band_direction_Y=\"6\" pitch_bar_spacing=\"14.000000\" N_bar_spacing_X=\"15\" "
            "N_bar_spacing_Y=\"16\" /></StbSecBarArrangementColumn_RC>");
}

// A dump is a title row, with the element name and its attribute names, followed by value rows
// that begin with an empty field under the element name. The names follow the document's version,
// and attributes that were not given still take up a field, which keeps the columns lined up.
TEST(BarArrangements, DumpRows) {
  struct Case {
    int version;
    ContainerKind container;
    const char* read;
    const wchar_t* rows;
  };
  // Counts and lengths that were not given show as (省略), while the designations and strengths of
  // column and beam sets stay blank. Lengths have one decimal, so 40 shows as 40.0. In the beam
  // row two sets of the same kind follow each other and share one title row.
  const Case cases[] = {
      {STB_VERSION_20, ContainerKind::Column,
       "<StbSecBarArrangementColumn_RC depth_cover_start_X=\"40\" kind_corner=\"HOOK\">"
       "<StbSecBarColumn_RC_CircleSame N_main=\"8\" pitch_band=\"100\"/></StbSecBarArrangementColumn_RC>",
       L"StbSecBarArrangementColumn_RC,depth_cover_start_X,depth_cover_end_X,depth_cover_start_Y,depth_cover_end_Y,"
       L"interval,kind_corner,isSpiral,center_start_X,center_end_X,center_start_Y,center_end_Y,center_interval\n"
       L",40.0,(省略),(省略),(省略),(省略),HOOK,TRUE,(省略),(省略),(省略),(省略),(省略)\n"
       L"StbSecBarColumn_RC_CircleSame,D_main,D_axial,D_band,D_bar_spacing,strength_main,strength_axial,"
       L"strength_band,strength_bar_spacing,N_main,N_axial,N_band,pitch_band,pitch_bar_spacing,N_bar_spacing_X,"
       L"N_bar_spacing_Y\n"
       L",,,,,,,,,8,(省略),(省略),100.0,(省略),(省略),(省略)\n"},
      {STB_VERSION_20, ContainerKind::Foundation,
       "<StbSecBarArrangementFoundation_RC depth_cover_top=\"70\"/>",
       L"StbSecBarArrangementFoundation_RC,depth_cover_top,depth_cover_bottom,depth_cover_side\n"
       L",70.0,(省略),(省略)\n"},
      // The beam container has no rows of its own; 1.x containers neither.
      {STB_VERSION_20, ContainerKind::Beam,
       "<StbSecBarArrangementBeam_RC center_top=\"50\"><StbSecBarBeam_RC_Same N_stirrup=\"2\"/>"
       "<StbSecBarBeam_RC_Same N_stirrup=\"3\"/></StbSecBarArrangementBeam_RC>",
       L"StbSecBarBeam_RC_Same,D_main,D_2nd_main,D_stirrup,D_web,D_bar_spacing,strength_main,strength_2nd_main,"
       L"strength_stirrup,strength_web,strength_bar_spacing,N_main_top_1st,N_main_top_2nd,N_main_top_3rd,"
       L"N_main_bottom_1st,N_main_bottom_2nd,N_main_bottom_3rd,N_2nd_main_top_1st,N_2nd_main_top_2nd,"
       L"N_2nd_main_top_3rd,N_2nd_main_bottom_1st,N_2nd_main_bottom_2nd,N_2nd_main_bottom_3rd,N_stirrup,"
       L"pitch_stirrup,N_web,N_bar_spacing,pitch_bar_spacing\n"
       L",,,,,,,,,,,(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),2,(省略),"
       L"(省略),(省略),(省略)\n"
       L",,,,,,,,,,,(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),3,(省略),"
       L"(省略),(省略),(省略)\n"},
      {STB_VERSION_14, ContainerKind::Foundation,
       "<StbSecBar_Arrangement><StbSecThreeWay pos=\"A\" D=\"D16\" count=\"4\"/></StbSecBar_Arrangement>",
       L"StbSecThreeWay,pos,strength,D,count\n,A,(省略),16.0,4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    auto manager = MakeVersionManager(c.version);
    auto bars = MakeContainer(c.container, manager.get());
    ASSERT_TRUE(LoadElementText(*bars, c.read));
    // The whole text is compared, so a surplus row, a missing line end or a repeated title fails
    // the case.
    EXPECT_EQ(DumpRows([&](std::FILE* file) { bars->Dump(file); }), c.rows);
  }
}

}  // namespace
