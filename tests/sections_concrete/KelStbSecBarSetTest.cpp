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
  SEC_BAR_ARRANGEMENT_ENUM kind;
  ContainerKind container20;  // the 2.0 container that takes it
  const char* read13;
  const char* saved13;
  const char* read20;
  const char* saved20;
};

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

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The element name of a set's text, "<StbSecRect ..." giving "StbSecRect".
std::string NameOf(const std::string& element) { return element.substr(1, element.find(' ') - 1); }

TEST(BarSets, EveryKindUnderEveryContainerInBothVersions) {
  const ContainerKind containers[] = {ContainerKind::Plain, ContainerKind::Column, ContainerKind::Beam,
                                      ContainerKind::Foundation};
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.saved20);
    // 1.x: every container is the plain list and takes every kind.
    for (ContainerKind container : containers) {
      RecordingLog log;
      auto manager = MakeVersionManager(STB_VERSION_14, &log);
      auto bars = MakeContainer(container, manager.get());
      ASSERT_TRUE(LoadElementText(*bars, std::string("<StbSecBar_Arrangement>") + c.read13 + "</StbSecBar_Arrangement>"));
      EXPECT_EQ(bars->GetKind(), c.kind);
      EXPECT_EQ(bars->GetAt(0)->GetKind(), c.kind);
      EXPECT_EQ(SavedFlat(*bars), std::string("<StbSecBar_Arrangement>") + c.saved13 + "</StbSecBar_Arrangement>");
      EXPECT_TRUE(log.lines.empty()) << (log.lines.empty() ? "" : std::string(log.lines[0].begin(), log.lines[0].end()));
    }
    // 2.0: only the container of the set's section kind takes it; the others log it and skip it.
    for (ContainerKind container : containers) {
      if (container == ContainerKind::Plain) continue;
      RecordingLog log;
      auto manager = MakeVersionManager(STB_VERSION_20, &log);
      auto bars = MakeContainer(container, manager.get());
      const std::string tag = ContainerTag20(container);
      ASSERT_TRUE(LoadElementText(*bars, "<" + tag + ">" + c.read20 + "</" + tag + ">"));
      if (container == c.container20) {
        EXPECT_EQ(bars->GetKind(), c.kind);
        EXPECT_EQ(SavedFlat(*bars), "<" + tag + ">" + c.saved20 + "</" + tag + ">");
        EXPECT_TRUE(log.lines.empty());
      } else {
        EXPECT_EQ(bars->GetCount(), 0);
        EXPECT_EQ(bars->GetKind(), NONE_SBA);
        EXPECT_TRUE(log.Holds(Wide(ContainerClass(container)) + L"::Load 未対応の子要素[" + Wide(NameOf(c.read20)) +
                              L"]\n"));
      }
    }
    // The plain container does not know the 2.0 names, nor the 2.0 containers the 1.x names.
    RecordingLog log;
    auto manager = MakeVersionManager(STB_VERSION_20, &log);
    auto bars = MakeContainer(c.container20, manager.get());
    const std::string tag = ContainerTag20(c.container20);
    ASSERT_TRUE(LoadElementText(*bars, "<" + tag + ">" + c.read13 + "</" + tag + ">"));
    EXPECT_EQ(bars->GetCount(), 0);
  }
}

}  // namespace
