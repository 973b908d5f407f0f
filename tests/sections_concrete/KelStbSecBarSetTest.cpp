// Tests of the bar sets: their names by version under every container that takes them, the write rules,
// unknown attributes, bar groups, setters and dump rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "KelStbBarTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "members/KelStbBeamTestSupport.h"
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

namespace {

// One bar set kind: its element read and written in each version (attributes read in another order and with
// names in other letter case come back in the table's order and spelling).
struct KindCase {
  // The kind that both the set and its container must report after the load.
  SEC_BAR_ARRANGEMENT_ENUM kind;
  // In 2.0 the other containers must refuse this set, so the value decides which branch of the
  // test a container goes through.
  ContainerKind container20;  // the 2.0 container that takes it
  // Text in the 1.x vocabulary, with count_ names and, for columns and beams, no designations. The
  // test reads it in a 1.4 document, and a second time in a 2.0 container, where the name must be
  // unknown.
  const char* read13;
  // The expected text differs from the read one where a value is normalised: the rectangle's SD13
  // and the triangle's R13 both come back as D13.
  const char* saved13;
  // The text must start with the tag and have a space right after the element name, because NameOf
  // cuts the name out between the two.
  const char* read20;
  // This text also names the row in the test's trace.
  const char* saved20;
};

// Each row gives the values that its set must write, so nothing unset shows up in the expected
// text. A new row must do the same, or its saved text will contain -2147483648 or empty texts. The
// foundation sets keep the diameter as a number and put D in front when writing, so 12.5 gives
// D12.5; the column and beam sets keep the designation as text.
const KindCase kKinds[] = {
    {SBA_RECT_COLUMN_SAME, ContainerKind::Column,
     "<StbSecRect_Column_Same COUNT_MAIN_TOTAL=\"12\" count_main_Y_1st=\"4\" pitch_band=\"100\" "
     "count_main_X_1st=\"4\" count_band_dir_X=\"2\" count_band_dir_Y=\"3\" count_axial=\"1\"/>",
     "<StbSecRect_Column_Same count_main_X_1st=\"4\" count_main_Y_1st=\"4\" count_main_total=\"12\" "
     "count_axial=\"1\" pitch_band=\"100.000000\" count_band_dir_X=\"2\" count_band_dir_Y=\"3\" />",
     "<StbSecBarColumn_RC_RectSame N_main_total=\"12\" D_band=\"D10\" n_main_y_1st=\"4\" pitch_band=\"100\" "
     "D_main=\"D25\" N_main_X_1st=\"4\" N_band_direction_X=\"2\" N_band_direction_Y=\"3\" strength_main=\"SD345\"/>",
     "<StbSecBarColumn_RC_RectSame D_main=\"D25\" D_band=\"D10\" strength_main=\"SD345\" N_main_X_1st=\"4\" "
     "N_main_Y_1st=\"4\" N_main_total=\"12\" pitch_band=\"100.000000\" N_band_direction_X=\"2\" "
     "N_band_direction_Y=\"3\" />"},
    {SBA_RECT_COLUMN_NOT_SAME, ContainerKind::Column,
     "<StbSecRect_Column_Not_Same count_main_X_1st=\"4\" pos=\"TOP\" count_main_Y_1st=\"4\" count_main_total=\"12\" "
     "pitch_band=\"100\" count_band_dir_X=\"2\" count_band_dir_Y=\"3\" count_bar_spacing_Y=\"2\"/>",
     "<StbSecRect_Column_Not_Same pos=\"TOP\" count_main_X_1st=\"4\" count_main_Y_1st=\"4\" count_main_total=\"12\" "
     "pitch_band=\"100.000000\" count_band_dir_X=\"2\" count_band_dir_Y=\"3\" count_bar_spacing_Y=\"2\" />",
     "<StbSecBarColumn_RC_RectNotSame N_main_X_1st=\"4\" pos=\"BOTTOM\" D_main=\"D22\" D_band=\"D10\" "
     "N_main_Y_1st=\"5\" N_main_total=\"14\" pitch_band=\"150\" N_band_direction_X=\"2\" N_band_direction_Y=\"2\" "
     "N_main_X_2nd=\"2\"/>",
     "<StbSecBarColumn_RC_RectNotSame pos=\"BOTTOM\" D_main=\"D22\" D_band=\"D10\" N_main_X_1st=\"4\" "
     "N_main_X_2nd=\"2\" N_main_Y_1st=\"5\" N_main_total=\"14\" pitch_band=\"150.000000\" N_band_direction_X=\"2\" "
     "N_band_direction_Y=\"2\" />"},
    {SBA_CIRCLE_COLUMN_SAME, ContainerKind::Column,
     "<StbSecCircle_Column_Same pitch_band=\"100\" count_main=\"8\" count_band=\"2\"/>",
     "<StbSecCircle_Column_Same count_main=\"8\" count_band=\"2\" pitch_band=\"100.000000\" />",
     "<StbSecBarColumn_RC_CircleSame N_main=\"8\" D_band=\"D10\" D_main=\"D22\" pitch_band=\"100\" "
     "pitch_bar_spacing=\"50\"/>",
     "<StbSecBarColumn_RC_CircleSame D_main=\"D22\" D_band=\"D10\" N_main=\"8\" pitch_band=\"100.000000\" "
     "pitch_bar_spacing=\"50.000000\" />"},
    {SBA_CIRCLE_COLUMN_NOT_SAME, ContainerKind::Column,
     "<StbSecCircle_Column_Not_Same count_main=\"8\" pitch_band=\"100\" pos=\"TOP\"/>",
     "<StbSecCircle_Column_Not_Same pos=\"TOP\" count_main=\"8\" pitch_band=\"100.000000\" />",
     "<StbSecBarColumn_RC_CircleNotSame pos=\"TOP\" N_main=\"8\" pitch_band=\"100\" D_main=\"D22\" D_band=\"D10\" "
     "N_axial=\"1\" D_axial=\"D13\"/>",
     "<StbSecBarColumn_RC_CircleNotSame pos=\"TOP\" D_main=\"D22\" D_axial=\"D13\" D_band=\"D10\" N_main=\"8\" "
     "N_axial=\"1\" pitch_band=\"100.000000\" />"},
    {SBA_BEAM_SAME_SECTION, ContainerKind::Beam,
     "<StbSecBeam_Same_Section count_stirrup=\"2\" pitch_stirrup=\"200\" count_main_top_1st=\"3\" "
     "count_main_bottom_1st=\"3\" count_2nd_main_bottom_3rd=\"1\"/>",
     "<StbSecBeam_Same_Section count_main_top_1st=\"3\" count_main_bottom_1st=\"3\" count_2nd_main_bottom_3rd=\"1\" "
     "count_stirrup=\"2\" pitch_stirrup=\"200.000000\" />",
     "<StbSecBarBeam_RC_Same N_stirrup=\"2\" D_stirrup=\"D10\" pitch_stirrup=\"200\" D_main=\"D25\" "
     "N_main_top_1st=\"3\" N_main_bottom_1st=\"3\" N_web=\"2\" strength_web=\"SD295\"/>",
     "<StbSecBarBeam_RC_Same D_main=\"D25\" D_stirrup=\"D10\" strength_web=\"SD295\" N_main_top_1st=\"3\" "
     "N_main_bottom_1st=\"3\" N_stirrup=\"2\" pitch_stirrup=\"200.000000\" N_web=\"2\" />"},
    {SBA_BEAM_START_CENTER_END_SECTION, ContainerKind::Beam,
     "<StbSecBeam_Start_Center_End_Section count_main_top_1st=\"4\" pos=\"START\" count_main_bottom_1st=\"3\" "
     "count_stirrup=\"2\" pitch_stirrup=\"150\"/>",
     "<StbSecBeam_Start_Center_End_Section pos=\"START\" count_main_top_1st=\"4\" count_main_bottom_1st=\"3\" "
     "count_stirrup=\"2\" pitch_stirrup=\"150.000000\" />",
     "<StbSecBarBeam_RC_ThreeTypes pos_name=\"S1\" pos=\"START\" D_main=\"D25\" D_stirrup=\"D10\" "
     "N_main_top_1st=\"4\" N_main_bottom_1st=\"3\" N_stirrup=\"2\" pitch_stirrup=\"150\"/>",
     "<StbSecBarBeam_RC_ThreeTypes pos=\"START\" pos_name=\"S1\" D_main=\"D25\" D_stirrup=\"D10\" "
     "N_main_top_1st=\"4\" N_main_bottom_1st=\"3\" N_stirrup=\"2\" pitch_stirrup=\"150.000000\" />"},
    {SBA_BEAM_START_END_SECTION, ContainerKind::Beam,
     "<StbSecBeam_Start_End_Section pos=\"END\" count_main_top_1st=\"4\" count_main_bottom_1st=\"3\" "
     "count_stirrup=\"2\" pitch_stirrup=\"150\"/>",
     "<StbSecBeam_Start_End_Section pos=\"END\" count_main_top_1st=\"4\" count_main_bottom_1st=\"3\" "
     "count_stirrup=\"2\" pitch_stirrup=\"150.000000\" />",
     "<StbSecBarBeam_RC_StartEnd pos=\"END\" D_main=\"D25\" D_stirrup=\"D10\" N_main_top_1st=\"4\" "
     "N_main_bottom_1st=\"3\" N_stirrup=\"2\" pitch_stirrup=\"150\"/>",
     "<StbSecBarBeam_RC_StartEnd pos=\"END\" D_main=\"D25\" D_stirrup=\"D10\" N_main_top_1st=\"4\" "
     "N_main_bottom_1st=\"3\" N_stirrup=\"2\" pitch_stirrup=\"150.000000\" />"},
    {SBA_RECT, ContainerKind::Foundation,
     "<StbSecRect count=\"10\" D=\"SD13\" pos=\"X_BOTTOM\" strength=\"SD345\"/>",
     "<StbSecRect pos=\"X_BOTTOM\" strength=\"SD345\" D=\"D13\" count=\"10\" />",
     "<StbSecBarFoundation_RC_Rect N=\"10\" d=\"D25\" pos=\"Y_TOP\"/>",
     "<StbSecBarFoundation_RC_Rect pos=\"Y_TOP\" D=\"D25\" N=\"10\" />"},
    {SBA_TRIANGLE, ContainerKind::Foundation,
     "<StbSecTriangle pos=\"X_BOTTOM\" D=\"R13\" count=\"6\"/>",
     "<StbSecTriangle pos=\"X_BOTTOM\" D=\"D13\" count=\"6\" />",
     "<StbSecBarFoundation_RC_Tri pos=\"X_BOTTOM\" D=\"D12.5\" N=\"6\"/>",
     "<StbSecBarFoundation_RC_Tri pos=\"X_BOTTOM\" D=\"D12.5\" N=\"6\" />"},
    {SBA_THREE_WAY, ContainerKind::Foundation,
     "<StbSecThreeWay pos=\"A\" D=\"D16\" count=\"4\"/>",
     "<StbSecThreeWay pos=\"A\" D=\"D16\" count=\"4\" />",
     "<StbSecBarFoundation_RC_ThreeWay pos=\"A\" D=\"D16\" N=\"4\"/>",
     "<StbSecBarFoundation_RC_ThreeWay pos=\"A\" D=\"D16\" N=\"4\" />"},
    {SBA_CONTINUOUS, ContainerKind::Foundation,
     "<StbSecContinuous pitch=\"200\" pos=\"MAIN_BOTTOM\" D=\"D13\" count=\"5\"/>",
     "<StbSecContinuous pos=\"MAIN_BOTTOM\" D=\"D13\" count=\"5\" pitch=\"200\" />",
     "<StbSecBarFoundation_RC_Continuous pos=\"MAIN_TOP\" D=\"D13\" pitch=\"200\"/>",
     "<StbSecBarFoundation_RC_Continuous pos=\"MAIN_TOP\" D=\"D13\" pitch=\"200\" />"},
};

// The plain container has no element of its own in 2.0 and answers its 1.x tag. The test skips it
// in the 2.0 loop, and no row of the table names it as its container. The return after the switch
// is reached just for a value outside the enumeration.
const char* ContainerTag20(ContainerKind kind) {
  switch (kind) {
    case ContainerKind::Plain:
      return "StbSecBar_Arrangement";
    case ContainerKind::Column:
      return "StbSecBarArrangementColumn_RC";
    case ContainerKind::Beam:
      return "StbSecBarArrangementBeam_RC";
    case ContainerKind::Foundation:
      return "StbSecBarArrangementFoundation_RC";
  }
  return "";
}

// These texts must equal the class names that the containers put in front of their log lines,
// letter for letter, since the expected line is built from them.
const char* ContainerClass(ContainerKind kind) {
  switch (kind) {
    case ContainerKind::Plain:
      return "CKelStbSecBarArrangement";
    case ContainerKind::Column:
      return "CKelStbSecBarArrangementColumnRC";
    case ContainerKind::Beam:
      return "CKelStbSecBarArrangementBeamRC";
    case ContainerKind::Foundation:
      return "CKelStbSecBarArrangementFoundationRC";
  }
  return "";
}

// Each char is widened on its own, without decoding. That is right for ASCII, which is all that
// the class and element names here contain; other UTF-8 text would come out wrong.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The element name of a set's text, "<StbSecRect ..." giving "StbSecRect".
std::string NameOf(const std::string& element) { return element.substr(1, element.find(' ') - 1); }

// Each kind goes through three checks: every container in 1.4, the three section containers in
// 2.0, and its 1.x name inside its own 2.0 container. A new kind needs just a row in the table.
TEST(BarSets, EveryKindUnderEveryContainerInBothVersions) {
  const ContainerKind containers[] = {ContainerKind::Plain, ContainerKind::Column, ContainerKind::Beam,
                                      ContainerKind::Foundation};
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.saved20);
    // 1.x: every container is the plain list and takes every kind.
    for (ContainerKind container : containers) {
      // A new log for each container keeps the check for an empty log tied to this one load.
      RecordingLog log;
      auto manager = MakeVersionManager(STB_VERSION_14, &log);
      auto bars = MakeContainer(container, manager.get());
      const std::string read = std::string("<StbSecBar_Arrangement>") + c.read13 + "</StbSecBar_Arrangement>";
      ASSERT_TRUE(LoadElementText(*bars, read));
      // With one set in the list, the container's kind and the kind of its first set must agree.
      EXPECT_EQ(bars->GetKind(), c.kind);
      EXPECT_EQ(bars->GetAt(0)->GetKind(), c.kind);
      EXPECT_EQ(SavedFlat(*bars), std::string("<StbSecBar_Arrangement>") + c.saved13 + "</StbSecBar_Arrangement>");
      // An empty log shows that every attribute name in the row was recognised, also those in
      // other letter case. The saved text alone would not tell whether something had been reported
      // on the way.
      EXPECT_TRUE(log.lines.empty());
    }
    // 2.0: only the container of the set's section kind takes it; the others log it and skip it.
    for (ContainerKind container : containers) {
      // The plain container has no tag of its own in 2.0, so there is no element to load it from.
      if (container == ContainerKind::Plain) continue;
      RecordingLog log;
      auto manager = MakeVersionManager(STB_VERSION_20, &log);
      auto bars = MakeContainer(container, manager.get());
      const std::string tag = ContainerTag20(container);
      // The load must succeed for the wrong containers too: a child of another section kind is
      // skipped, not treated as a failure.
      ASSERT_TRUE(LoadElementText(*bars, "<" + tag + ">" + c.read20 + "</" + tag + ">"));
      if (container == c.container20) {
        EXPECT_EQ(bars->GetKind(), c.kind);
        EXPECT_EQ(SavedFlat(*bars), "<" + tag + ">" + c.saved20 + "</" + tag + ">");
        EXPECT_TRUE(log.lines.empty());
      } else {
        // Nothing is kept of a refused set, so the container looks as it did before any load, with
        // no sets and no kind.
        EXPECT_EQ(bars->GetCount(), 0);
        EXPECT_EQ(bars->GetKind(), NONE_SBA);
        // For the beam container and the first row this builds
        // "CKelStbSecBarArrangementBeamRC::Load 未対応の子要素[StbSecBarColumn_RC_RectSame]" and a line
        // end.
        EXPECT_TRUE(log.Holds(Wide(ContainerClass(container)) + L"::Load 未対応の子要素[" + Wide(NameOf(c.read20)) +
                              L"]\n"));
      }
    }
    // The plain container does not know the 2.0 names, nor the 2.0 containers the 1.x names.
    RecordingLog log;
    auto manager = MakeVersionManager(STB_VERSION_20, &log);
    auto bars = MakeContainer(c.container20, manager.get());
    const std::string tag = ContainerTag20(c.container20);
    // The 1.x name is given to the very container that takes this kind in 2.0. A count of 0
    // therefore comes from the name, not from the section kind.
    ASSERT_TRUE(LoadElementText(*bars, "<" + tag + ">" + c.read13 + "</" + tag + ">"));
    EXPECT_EQ(bars->GetCount(), 0);
  }
}

}  // namespace

namespace {

// One set read and written back alone, with a line its reading logs.
struct RuleCase {
  // The version decides both the vocabulary that is read and the name in the log line, Load13 or
  // Load20.
  int version;
  // One element of the set itself, without a container around it. It needs at least one attribute,
  // since a set without any fails to load.
  const char* read;
  // The complete saved element, including the values that are written although they were never
  // read.
  const char* saved;
  const wchar_t* logged;  // a line the log holds, or null for an empty log
};

// The set's class is a template argument, so one loop serves all the classes. Each row gets a log,
// a manager and a set of its own, and no value can carry over from the row before.
template <class C>
void CheckRules(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.read);
    RecordingLog log;
    auto manager = MakeVersionManager(c.version, &log);
    C set(manager.get());
    // Unknown attributes and numbers that cannot be parsed do not fail the load, so every row has
    // to pass here. What became of them shows in the saved text and in the log.
    ASSERT_TRUE(LoadElementText(set, c.read));
    EXPECT_EQ(SavedFlat(set), c.saved);
    // The branch for null matters as much as the other: it fails the row when the load reports an
    // attribute that the row expects to be known.
    if (c.logged)
      EXPECT_TRUE(log.Holds(c.logged));
    else
      EXPECT_TRUE(log.lines.empty());
  }
}

// Required attributes are written even when nothing was read: texts as "", counts as INT_MIN in
// digits, and the band pitch as 0.000000. Optional ones are written just when they hold a value.
// Which attributes are required depends on the version, since 1.x has no designations.
TEST(BarSets, ColumnSetsWriteRequiredValuesAndDropOthersNames) {
  // The second row shows how numbers are read. "12.7" as a count gives 12, "abc" gives 0 and not
  // the unset value, and "1.5e2" as a pitch gives 150.000000. None of these is logged, so a
  // malformed number leaves no trace but its result.
  CheckRules<CKelStbSecBarArrangementRectColumnSame>({
      // A set for the whole column has no position: "pos" is unknown and not written back.
      {STB_VERSION_20, "<StbSecBarColumn_RC_RectSame pos=\"TOP\" D_main=\"D25\"/>",
       "<StbSecBarColumn_RC_RectSame D_main=\"D25\" D_band=\"\" N_main_X_1st=\"-2147483648\" "
       "N_main_Y_1st=\"-2147483648\" N_main_total=\"-2147483648\" pitch_band=\"0.000000\" "
       "N_band_direction_X=\"-2147483648\" N_band_direction_Y=\"-2147483648\" />",
       L"CKelStbSecBarArrangementRectColumnSame::Load20 未対応の属性[pos]\n"},
      // An optional count read as -2147483648 is unset and not written; a required one is written as read.
      {STB_VERSION_20, "<StbSecBarColumn_RC_RectSame N_axial=\"-2147483648\" N_main_total=\"abc\" pitch_band=\"1.5e2\" "
       "N_main_X_1st=\"12.7\"/>",
       "<StbSecBarColumn_RC_RectSame D_main=\"\" D_band=\"\" N_main_X_1st=\"12\" N_main_Y_1st=\"-2147483648\" "
       "N_main_total=\"0\" pitch_band=\"150.000000\" N_band_direction_X=\"-2147483648\" "
       "N_band_direction_Y=\"-2147483648\" />",
       nullptr},
      // The 1.x vocabulary has no designations.
      {STB_VERSION_13, "<StbSecRect_Column_Same D_main=\"D25\" count_main_total=\"8\"/>",
       "<StbSecRect_Column_Same count_main_X_1st=\"-2147483648\" count_main_Y_1st=\"-2147483648\" "
       "count_main_total=\"8\" pitch_band=\"0.000000\" count_band_dir_X=\"-2147483648\" "
       "count_band_dir_Y=\"-2147483648\" />",
       L"CKelStbSecBarArrangementRectColumnSame::Load13 未対応の属性[D_main]\n"},
  });
  CheckRules<CKelStbSecBarArrangementRectColumnNotSame>({
      // Without "pos" the position is written empty, first.
      {STB_VERSION_20, "<StbSecBarColumn_RC_RectNotSame N_main_X_1st=\"4\"/>",
       "<StbSecBarColumn_RC_RectNotSame pos=\"\" D_main=\"\" D_band=\"\" N_main_X_1st=\"4\" "
       "N_main_Y_1st=\"-2147483648\" N_main_total=\"-2147483648\" pitch_band=\"0.000000\" "
       "N_band_direction_X=\"-2147483648\" N_band_direction_Y=\"-2147483648\" />",
       nullptr},
  });
  // The 1.x name count_main does not fill N_main, which is therefore written as unset. N_band is
  // optional and was given, so it appears between N_main and the pitch.
  CheckRules<CKelStbSecBarArrangementCircleColumnSame>({
      {STB_VERSION_20, "<StbSecBarColumn_RC_CircleSame count_main=\"8\" N_band=\"3\"/>",
       "<StbSecBarColumn_RC_CircleSame D_main=\"\" D_band=\"\" N_main=\"-2147483648\" N_band=\"3\" "
       "pitch_band=\"0.000000\" />",
       L"CKelStbSecBarArrangementCircleColumnSame::Load20 未対応の属性[count_main]\n"},
  });
  // In 1.x a round column set for one position must write just three attributes: the position, the
  // main count and the band pitch.
  CheckRules<CKelStbSecBarArrangementCircleColumnNotSame>({
      {STB_VERSION_13, "<StbSecCircle_Column_Not_Same strength_main=\"SD345\" count_main=\"6\"/>",
       "<StbSecCircle_Column_Not_Same pos=\"\" count_main=\"6\" pitch_band=\"0.000000\" />",
       L"CKelStbSecBarArrangementCircleColumnNotSame::Load13 未対応の属性[strength_main]\n"},
  });
}

// The beam sets follow the same split. In 2.0 the main and stirrup designations, the first-layer
// counts at top and bottom, the stirrup count and the stirrup pitch are always written; the second
// and third layers, web bars and spacing bars appear just when given.
TEST(BarSets, BeamSetsWriteRequiredValuesAndDropOthersNames) {
  CheckRules<CKelStbSecBarArrangementBeamSameSection>({
      // No position in the set for the whole beam; a missing pitch_stirrup is written as 0.
      {STB_VERSION_20, "<StbSecBarBeam_RC_Same pos=\"START\" N_stirrup=\"2\"/>",
       "<StbSecBarBeam_RC_Same D_main=\"\" D_stirrup=\"\" N_main_top_1st=\"-2147483648\" "
       "N_main_bottom_1st=\"-2147483648\" N_stirrup=\"2\" pitch_stirrup=\"0.000000\" />",
       L"CKelStbSecBarArrangementBeamSameSection::Load20 未対応の属性[pos]\n"},
  });
  // Although pos_name is text like pos, it is optional: when empty it disappears, whereas an empty
  // pos is still written, as the second row shows.
  CheckRules<CKelStbSecBarArrangementBeamStartCenterEndSection>({
      // An empty pos_name is not written; in 1.x pos_name is unknown.
      {STB_VERSION_20, "<StbSecBarBeam_RC_ThreeTypes pos=\"CENTER\" pos_name=\"\" N_web=\"2\"/>",
       "<StbSecBarBeam_RC_ThreeTypes pos=\"CENTER\" D_main=\"\" D_stirrup=\"\" N_main_top_1st=\"-2147483648\" "
       "N_main_bottom_1st=\"-2147483648\" N_stirrup=\"-2147483648\" pitch_stirrup=\"0.000000\" N_web=\"2\" />",
       nullptr},
      {STB_VERSION_13, "<StbSecBeam_Start_Center_End_Section pos_name=\"X\" count_web=\"2\"/>",
       "<StbSecBeam_Start_Center_End_Section pos=\"\" count_main_top_1st=\"-2147483648\" "
       "count_main_bottom_1st=\"-2147483648\" count_stirrup=\"-2147483648\" pitch_stirrup=\"0.000000\" "
       "count_web=\"2\" />",
       L"CKelStbSecBarArrangementBeamStartCenterEndSection::Load13 未対応の属性[pos_name]\n"},
  });
  // The start-end set logs under the start-centre-end set's name.
  CheckRules<CKelStbSecBarArrangementBeamStartEndSection>({
      {STB_VERSION_20, "<StbSecBarBeam_RC_StartEnd pos=\"START\" count_web=\"2\" N_stirrup=\"2\"/>",
       "<StbSecBarBeam_RC_StartEnd pos=\"START\" D_main=\"\" D_stirrup=\"\" N_main_top_1st=\"-2147483648\" "
       "N_main_bottom_1st=\"-2147483648\" N_stirrup=\"2\" pitch_stirrup=\"0.000000\" />",
       L"CKelStbSecBarArrangementBeamStartCenterEndSection::Load20 未対応の属性[count_web]\n"},
  });
}

// These sets read the diameter as a number out of its designation. Letters in front are dropped,
// so SD13 gives 13, and a text without digits, "D", gives 0. A diameter that was never read is
// also written as D0, so the saved text does not tell the two apart.
TEST(BarSets, FoundationSetsReadDesignationsAndTheirVersionsCountName) {
  CheckRules<CKelStbSecBarArrangementRect>({
      // The other version's count name is unknown: the count stays unset and is written so.
      {STB_VERSION_20, "<StbSecBarFoundation_RC_Rect pos=\"X_TOP\" D=\"SD13\" count=\"4\"/>",
       "<StbSecBarFoundation_RC_Rect pos=\"X_TOP\" D=\"D13\" N=\"-2147483648\" />",
       L"CKelStbSecBarArrangementRect::Load20 未対応の属性[count]\n"},
      {STB_VERSION_13, "<StbSecRect pos=\"X_TOP\" D=\"D\" N=\"4\"/>",
       "<StbSecRect pos=\"X_TOP\" D=\"D0\" count=\"-2147483648\" />",
       L"CKelStbSecBarArrangementRect::Load13 未対応の属性[N]\n"},
      {STB_VERSION_13, "<StbSecRect count=\"2\"/>", "<StbSecRect pos=\"\" D=\"D0\" count=\"2\" />", nullptr},
  });
  // The triangle logs under the rectangle's name.
  CheckRules<CKelStbSecBarArrangementTriangle>({
      {STB_VERSION_20, "<StbSecBarFoundation_RC_Tri pos=\"A\" D=\"D0\" N=\"3\" pitch=\"100\"/>",
       "<StbSecBarFoundation_RC_Tri pos=\"A\" D=\"D0\" N=\"3\" />",
       L"CKelStbSecBarArrangementRect::Load20 未対応の属性[pitch]\n"},
  });
  // Count and pitch are both optional in this set. When N is unknown in 1.3 the count is left out
  // altogether, unlike in the rectangle, which writes -2147483648 for it.
  CheckRules<CKelStbSecBarArrangementContinuous>({
      {STB_VERSION_13, "<StbSecContinuous pos=\"MAIN_TOP\" D=\"D13\" N=\"5\" strength=\"SD295\"/>",
       "<StbSecContinuous pos=\"MAIN_TOP\" strength=\"SD295\" D=\"D13\" />",
       L"CKelStbSecBarArrangementContinuous::Load13 未対応の属性[N]\n"},
      {STB_VERSION_20, "<StbSecBarFoundation_RC_Continuous pos=\"MAIN_TOP\" D=\"D13\" N=\"5\" pitch=\"150\"/>",
       "<StbSecBarFoundation_RC_Continuous pos=\"MAIN_TOP\" D=\"D13\" N=\"5\" pitch=\"150\" />", nullptr},
  });
}

// A set's element has to have attributes of its own, because its data is nowhere else. This
// failure is what makes a container's load fail as well.
TEST(BarSets, LoadFailsWithoutAttributes) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBarArrangementRect rect(manager.get());
  EXPECT_FALSE(LoadElementText(rect, "<StbSecBarFoundation_RC_Rect/>"));
  CKelStbSecBarArrangementBeamSameSection beam(manager.get());
  // The attribute of the child does not count for the set around it, and the end tag that makes
  // this element non-empty does not help either.
  EXPECT_FALSE(LoadElementText(beam, "<StbSecBarBeam_RC_Same><x a=\"1\"/></StbSecBarBeam_RC_Same>"));
}

// One attribute that cannot be written fails the entire save, and the log names the class and the
// attribute. The two sets fail at different places: the rectangle at its first attribute, the beam
// at its second.
TEST(BarSets, FailedAttributeWriteFailsTheSave) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBarArrangementRect rect(manager.get());
  // A control character cannot be written in XML.
  rect.Set(L"A\x01", 13.0, 2, nullptr);
  // This text is the save helper's answer for a failed save, so no partly written element is
  // compared here.
  EXPECT_EQ(SaveElementText(rect), "<failed>");
  EXPECT_TRUE(log.Holds(L"CKelStbSecBarArrangementRect::Save20 属性[pos]の書き込みに失敗\n"));
  CKelStbSecBarArrangementBeamStartCenterEndSection beam(manager.get());
  // The position START is written without trouble before D_main fails. This shows that the result
  // of a later attribute is checked too, not just that of the first one.
  beam.Set(L"START", L"D\x02", L"D10", 1, 1, 1, 100.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
           nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
           INT_MIN, INT_MIN, INT_MIN, DBL_MIN);
  EXPECT_EQ(SaveElementText(beam), "<failed>");
  EXPECT_TRUE(log.Holds(L"CKelStbSecBarArrangementBeamStartCenterEndSection::Save20 属性[D_main]の書き込みに失敗\n"));
}

}  // namespace

namespace {

// A set loaded from its 2.0 element.
template <class C>
std::unique_ptr<C> Loaded20(CKelStbManager* manager, const char* xml) {
  auto set = std::make_unique<C>(manager);
  // EXPECT is used because ASSERT returns without a value and does not compile in a function that
  // returns something. The set is handed back even after a failed load, and the test goes on with
  // it.
  EXPECT_TRUE(LoadElementText(*set, xml));
  return set;
}

// A group number picks one row of bars in a set, and its meaning depends on the set's class.
// Almost every count in the texts is different within its set, so a result tells which attribute
// it came from.
TEST(BarSets, BarInfoByGroup) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  // For a rectangular column the groups are not in attribute order. Group 0 answers N_main_Y_1st
  // and group 1 N_main_X_1st; group 2 answers the band count in Y and group 3 the one in X, both
  // with the band pitch.
  const auto rect = Loaded20<CKelStbSecBarArrangementRectColumnSame>(
      manager.get(), "<StbSecBarColumn_RC_RectSame N_main_X_1st=\"1\" N_main_Y_1st=\"2\" N_band_direction_X=\"3\" "
                     "N_band_direction_Y=\"4\" pitch_band=\"100\"/>");
  // A round column has no directions, so it has just two groups: the main bars, without a pitch,
  // and the bands, with one.
  const auto circle = Loaded20<CKelStbSecBarArrangementCircleColumnNotSame>(
      manager.get(), "<StbSecBarColumn_RC_CircleNotSame pos=\"TOP\" N_main=\"8\" N_band=\"2\" pitch_band=\"75\"/>");
  // Groups 0 to 2 are the top layers from first to third, and 3 to 5 the bottom layers from third
  // back to first. Group 3 therefore gives 4, from N_main_bottom_3rd, and group 5 gives 6, from
  // N_main_bottom_1st. Stirrups are group 6, the one with a pitch, and web bars are group 7.
  const auto beam = Loaded20<CKelStbSecBarArrangementBeamStartEndSection>(
      manager.get(), "<StbSecBarBeam_RC_StartEnd pos=\"END\" N_main_top_1st=\"1\" N_main_top_2nd=\"2\" "
                     "N_main_top_3rd=\"3\" N_main_bottom_3rd=\"4\" N_main_bottom_2nd=\"5\" N_main_bottom_1st=\"6\" "
                     "N_stirrup=\"7\" pitch_stirrup=\"200\" N_web=\"8\"/>");
  // A foundation set has one kind of bar and does not look at the group: 0 and 5 give the same
  // diameter 19 and count 9.
  const auto footing = Loaded20<CKelStbSecBarArrangementThreeWay>(
      manager.get(), "<StbSecBarFoundation_RC_ThreeWay pos=\"A\" D=\"D19\" N=\"9\"/>");
  const auto strip = Loaded20<CKelStbSecBarArrangementContinuous>(
      manager.get(), "<StbSecBarFoundation_RC_Continuous pos=\"A\" D=\"D13\" N=\"4\"/>");
  struct Case {
    // The pointer does not own the set. The unique_ptr variables above keep the sets alive until
    // the end of the test.
    const CKelStbSecBarArrangementAbstract* set;
    int group;
    // 0 when the set has the group, and -1 for a number outside its range, below or above.
    int result;
    // Columns and beams hold designations as text, so they answer DBL_MIN, the unset value, for
    // the diameter even when the group exists.
    double diameter;
    int count;
    double pitch;
  };
  // The rows with -1 try the first number past the last group of the rectangular column, the round
  // column and the beam, and also -1 itself. The rows for the footing show that no such limit
  // applies there.
  const Case cases[] = {
      {rect.get(), 0, 0, DBL_MIN, 2, DBL_MIN},          {rect.get(), 1, 0, DBL_MIN, 1, DBL_MIN},
      {rect.get(), 2, 0, DBL_MIN, 4, 100.0},            {rect.get(), 3, 0, DBL_MIN, 3, 100.0},
      {rect.get(), 4, -1, DBL_MIN, INT_MIN, DBL_MIN},   {rect.get(), -1, -1, DBL_MIN, INT_MIN, DBL_MIN},
      {circle.get(), 0, 0, DBL_MIN, 8, DBL_MIN},        {circle.get(), 1, 0, DBL_MIN, 2, 75.0},
      {circle.get(), 2, -1, DBL_MIN, INT_MIN, DBL_MIN}, {beam.get(), 0, 0, DBL_MIN, 1, DBL_MIN},
      {beam.get(), 2, 0, DBL_MIN, 3, DBL_MIN},          {beam.get(), 3, 0, DBL_MIN, 4, DBL_MIN},
      {beam.get(), 5, 0, DBL_MIN, 6, DBL_MIN},          {beam.get(), 6, 0, DBL_MIN, 7, 200.0},
      {beam.get(), 7, 0, DBL_MIN, 8, DBL_MIN},          {beam.get(), 8, -1, DBL_MIN, INT_MIN, DBL_MIN},
      {footing.get(), 0, 0, 19.0, 9, DBL_MIN},          {footing.get(), 5, 0, 19.0, 9, DBL_MIN},
      // An unset pitch comes out as the unset integer turned into a double.
      {strip.get(), 0, 0, 13.0, 4, -2147483648.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set->GetElementName() << " group " << c.group);
    // The three results start at 1, a value that no row expects for the diameter or the pitch. A
    // call that fails must still overwrite them with the unset values, so callers never see what
    // was in their variables before.
    double diameter = 1.0;
    int count = 1;
    double pitch = 1.0;
    EXPECT_EQ(c.set->GetBarInfo(diameter, count, pitch, c.group), c.result);
    // Exact comparison is right for these doubles: they are stored and handed on without
    // arithmetic, and all the expected values can be represented exactly.
    EXPECT_EQ(diameter, c.diameter);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(pitch, c.pitch);
  }
}

// Each class answers a certain choice of the text getters and leaves the others at an empty text.
// An empty answer therefore does not prove that the attribute was missing in the file.
TEST(BarSets, TextGettersAnswerOnlyTheirSetsFields) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  const auto rect = Loaded20<CKelStbSecBarArrangementRectColumnNotSame>(
      manager.get(), "<StbSecBarColumn_RC_RectNotSame pos=\"TOP\" D_main=\"D25\" D_2nd_main=\"D22\" D_band=\"D10\" "
                     "D_bar_spacing=\"D13\" strength_main=\"SD390\"/>");
  EXPECT_EQ(rect->GetPos(), L"TOP");
  EXPECT_EQ(rect->GetDMain(), L"D25");
  EXPECT_EQ(rect->GetDBand(), L"D10");
  EXPECT_EQ(rect->GetDBarSpacing(), L"D13");
  // D_2nd_main was read as D22 and strength_main as SD390, yet both getters answer empty for this
  // class. The position and the main, band and spacing designations are the ones it answers.
  EXPECT_EQ(rect->GetD2ndMain(), L"");
  EXPECT_EQ(rect->GetStrengthMain(), L"");
  const auto circle = Loaded20<CKelStbSecBarArrangementCircleColumnSame>(
      manager.get(), "<StbSecBarColumn_RC_CircleSame D_main=\"D25\" D_band=\"D10\"/>");
  // The round column set for the whole column answers none of the three getters tried here,
  // although D_main and D_band were loaded.
  EXPECT_EQ(circle->GetDMain(), L"");
  EXPECT_EQ(circle->GetDBand(), L"");
  EXPECT_EQ(circle->GetPos(), L"");
  const auto beam = Loaded20<CKelStbSecBarArrangementBeamSameSection>(
      manager.get(), "<StbSecBarBeam_RC_Same D_main=\"D25\" D_2nd_main=\"D22\" D_stirrup=\"D10\" D_web=\"D13\" "
                     "D_bar_spacing=\"D16\" strength_main=\"A\" strength_2nd_main=\"B\" strength_stirrup=\"C\" "
                     "strength_web=\"E\" strength_bar_spacing=\"F\"/>");
  // The beam set answers all ten of its own designations and strengths. GetDBand comes last as the
  // counter-check, since a beam has stirrups and no bands.
  const std::wstring texts[] = {beam->GetDMain(),          beam->GetD2ndMain(),         beam->GetDStirrup(),
                                beam->GetDWeb(),           beam->GetDBarSpacing(),      beam->GetStrengthMain(),
                                beam->GetStrength2ndMain(), beam->GetStrengthStirrup(), beam->GetStrengthWeb(),
                                beam->GetStrengthBarSpacing(), beam->GetDBand()};
  const std::wstring expected[] = {L"D25", L"D22", L"D10", L"D13", L"D16", L"A", L"B", L"C", L"E", L"F", L""};
  // The two arrays are matched by position and must stay the same length, eleven now, because the
  // loop takes its limit from the first alone. The index is printed on a mismatch to show which
  // getter failed.
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(texts[i], expected[i]) << i;
}

TEST(BarSets, SettersStoreGivenValues) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  // The position sets' setters take no designations: written empty.
  CKelStbSecBarArrangementRectColumnNotSame notSame(manager.get());
  // A null position is stored as the empty text. The 3 is the second optional count, after
  // N_main_X_2nd, and so becomes N_main_Y_2nd, which is written ahead of the total 12.
  notSame.Set(nullptr, 4, 4, 12, 100.0, 2, 2, INT_MIN, 3, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, DBL_MIN, INT_MIN,
              INT_MIN);
  EXPECT_EQ(SavedFlat(notSame),
            "<StbSecBarColumn_RC_RectNotSame pos=\"\" D_main=\"\" D_band=\"\" N_main_X_1st=\"4\" N_main_Y_1st=\"4\" "
            "N_main_Y_2nd=\"3\" N_main_total=\"12\" pitch_band=\"100.000000\" N_band_direction_X=\"2\" "
            "N_band_direction_Y=\"2\" />");
  // Later unset arguments leave what was stored.
  CKelStbSecBarArrangementCircleColumnNotSame circle(manager.get());
  circle.Set(L"TOP", 8, 100.0, 1, 2, 50.0, 3, 4);
  // The second call separates the two groups of arguments. The optional ones keep their earlier
  // values 1, 2, 50, 3 and 4. The band pitch is not optional: DBL_MIN replaces the 100, and as it
  // is about 2.2e-308 it prints as 0.000000 with six decimals.
  circle.Set(L"BOTTOM", 6, DBL_MIN, INT_MIN, INT_MIN, DBL_MIN, INT_MIN, INT_MIN);
  EXPECT_EQ(SavedFlat(circle),
            "<StbSecBarColumn_RC_CircleNotSame pos=\"BOTTOM\" D_main=\"\" D_band=\"\" N_main=\"6\" N_axial=\"1\" "
            "N_band=\"2\" pitch_band=\"0.000000\" pitch_bar_spacing=\"50.000000\" N_bar_spacing_X=\"3\" "
            "N_bar_spacing_Y=\"4\" />");
  // A strip footing set with a pitch only; the pitch is cut to whole units.
  CKelStbSecBarArrangementContinuous strip(manager.get());
  const double diameter = 13.0;
  const double pitch = 150.7;
  // The arguments after the position are the diameter, the strength, the count and the pitch.
  // Strength and count are null, and both are missing from the saved text, while the pitch 150.7
  // is stored as 150 without rounding up.
  strip.Set(L"MAIN_TOP", &diameter, nullptr, nullptr, &pitch);
  EXPECT_EQ(strip.GetPitch(), 150);
  EXPECT_EQ(SavedFlat(strip), "<StbSecBarFoundation_RC_Continuous pos=\"MAIN_TOP\" D=\"D13\" pitch=\"150\" />");
  // A pitch beyond the integer range takes its nearest end rather than an undefined conversion.
  const double huge = 1e12;
  strip.Set(L"MAIN_TOP", &diameter, nullptr, nullptr, &huge);
  EXPECT_EQ(strip.GetPitch(), INT_MAX);
  // DBL_MIN counts as not given even when it arrives through a valid pointer, so the pitch from
  // the call before must stay.
  const double unset = DBL_MIN;
  strip.Set(L"MAIN_TOP", nullptr, L"SD295", nullptr, &unset);
  EXPECT_EQ(strip.GetPitch(), INT_MAX);
  // The diameter behaves differently from the pitch: a null pointer resets the stored 13 to the
  // unset value. Callers that change just the strength have to pass the diameter again.
  EXPECT_EQ(strip.GetDiameter(), DBL_MIN);
}

template <class C>
std::unique_ptr<CKelStbSecBarArrangementAbstract> Make(CKelStbManager* manager) {
  // Every instance has the same signature, because the result is converted to the base type here.
  // That is what allows a table to hold the addresses of instances for different classes in one
  // pointer type.
  return std::make_unique<C>(manager);
}

// The sets are dumped without a container, so the title row is the set's own. Its names follow the
// version of the document, count_ in 1.4 and N_ in 2.0.
TEST(BarSets, DumpRows) {
  struct Case {
    int version;
    // A function pointer in place of an object: the set can be made just when the row's manager
    // exists, inside the loop.
    std::unique_ptr<CKelStbSecBarArrangementAbstract> (*make)(CKelStbManager*);
    const char* read;
    const wchar_t* rows;
  };
  // The form of a value follows its type. The rectangle's diameter is a number and shows as 13.0
  // without the D, and the continuous set's pitch is an integer and shows as 200. A strength that
  // was not given is (省略) in a foundation set but blank in a beam set. The last row has no
  // diameter and shows (省略), where a save would write a designation.
  const Case cases[] = {
      {STB_VERSION_14, &Make<CKelStbSecBarArrangementRectColumnSame>,
       "<StbSecRect_Column_Same count_main_X_1st=\"4\" pitch_band=\"100\"/>",
       L"StbSecRect_Column_Same,count_main_X_1st,count_main_X_2nd,count_main_Y_1st,count_main_Y_2nd,"
       L"count_2nd_main_X_1st,count_2nd_main_X_2nd,count_2nd_main_Y_1st,count_2nd_main_Y_2nd,count_main_total,"
       L"count_axial,pitch_band,count_band_dir_X,count_band_dir_Y,pitch_bar_spacing,count_bar_spacing_X,"
       L"count_bar_spacing_Y\n"
       L",4,(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),100.0,(省略),(省略),(省略),(省略),(省略)\n"},
      {STB_VERSION_20, &Make<CKelStbSecBarArrangementBeamStartCenterEndSection>,
       "<StbSecBarBeam_RC_ThreeTypes pos=\"START\" D_main=\"D25\" N_stirrup=\"2\" pitch_stirrup=\"150\"/>",
       L"StbSecBarBeam_RC_ThreeTypes,pos,pos_name,D_main,D_2nd_main,D_stirrup,D_web,D_bar_spacing,strength_main,"
       L"strength_2nd_main,strength_stirrup,strength_web,strength_bar_spacing,N_main_top_1st,N_main_top_2nd,"
       L"N_main_top_3rd,N_main_bottom_1st,N_main_bottom_2nd,N_main_bottom_3rd,N_2nd_main_top_1st,N_2nd_main_top_2nd,"
       L"N_2nd_main_top_3rd,N_2nd_main_bottom_1st,N_2nd_main_bottom_2nd,N_2nd_main_bottom_3rd,N_stirrup,"
       L"pitch_stirrup,N_web,N_bar_spacing,pitch_bar_spacing\n"
       L",START,,D25,,,,,,,,,,(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),(省略),2,"
       L"150.0,(省略),(省略),(省略)\n"},
      {STB_VERSION_14, &Make<CKelStbSecBarArrangementRect>, "<StbSecRect pos=\"X_BOTTOM\" D=\"D13\" count=\"10\"/>",
       L"StbSecRect,pos,strength,D,count\n,X_BOTTOM,(省略),13.0,10\n"},
      {STB_VERSION_20, &Make<CKelStbSecBarArrangementContinuous>,
       "<StbSecBarFoundation_RC_Continuous pos=\"MAIN_TOP\" strength=\"SD295\" pitch=\"200\"/>",
       L"StbSecBarFoundation_RC_Continuous,pos,strength,D,N,pitch\n,MAIN_TOP,SD295,(省略),(省略),200\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read);
    auto manager = MakeVersionManager(c.version);
    // The set is declared after the manager whose pointer it was given, so it is destroyed first.
    const auto set = c.make(manager.get());
    ASSERT_TRUE(LoadElementText(*set, c.read));
    // The dump is called through the base type, so each row also checks that its class supplies
    // its own columns.
    EXPECT_EQ(DumpRows([&](std::FILE* file) { set->Dump(file); }), c.rows);
  }
}

}  // namespace
