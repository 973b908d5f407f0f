// Tests of the panel zones, plates and plate positions: the kind-dependent writing of a panel zone, the plate
// weight and its swapped sizes, and what an element read with few attributes writes back.
#include <gtest/gtest.h>

#include "core/KelStbTestSupport.h"
#include "joints/KelStbJointTestSupport.h"
#include "joints/KelStbPanelz.h"
#include "joints/KelStbPlate.h"
#include "joints/KelStbPlatePos.h"
#include "joints/KelStbPlateWeight.h"
#include "members/KelStbBeamTestSupport.h"

namespace {

TEST(Panelz, SavesPanelAndTaperValuesOnlyForKindsInUse) {
  struct Case {
    const char* label;
    std::string xml;
    std::string expected;
  };
  // The two plate position ids are written in every case, as -2147483648 when unset, so this text
  // closes each expected element that does not set them.
  const std::string unsetRun = "id_plate_pos=\"-2147483648\" id_plate_pos_num=\"-2147483648\" ";
  // A negative kind means "not in use", and 0 is already a kind in use. Each kind decides alone
  // over its own values: a used panel writes all its numbers, even zeros, and a used taper does
  // the same. Only an empty strength is left out. The last case shows that a taper without a
  // strength does not borrow the panel's "S".
  const Case cases[] = {
      {"only an id", "<KelStbPanelZone id=\"3\"/>",
       "<KelStbPanelZone id=\"3\" kind=\"-1\" taper_kind=\"-1\" " + unsetRun + "/>"},
      {"panel values read under a negative kind are kept but not written",
       "<KelStbPanelZone id=\"3\" kind=\"-1\" THICK=\"12\" strength=\"SN490\"/>",
       "<KelStbPanelZone id=\"3\" kind=\"-1\" taper_kind=\"-1\" " + unsetRun + "/>"},
      {"panel in use, empty strength", "<KelStbPanelZone id=\"3\" kind=\"0\" thick=\"12\" taiko_unit_weight=\"2\"/>",
       "<KelStbPanelZone id=\"3\" kind=\"0\" thick=\"12.000000\" thickfln=\"0.000000\" width=\"0.000000\" "
       "height=\"0.000000\" r=\"0.000000\" length=\"0.000000\" taiko_unit_weight=\"2.000000\" taper_kind=\"-1\" " +
           unsetRun + "/>"},
      {"taper in use with its own strength", "<KelStbPanelZone id=\"3\" taper_kind=\"0\" taper_strength=\"T\"/>",
       "<KelStbPanelZone id=\"3\" kind=\"-1\" taper_kind=\"0\" taper_thick=\"0.000000\" taper_width=\"0.000000\" "
       "taper_height=\"0.000000\" taper_strength=\"T\" taper_thickfln=\"0.000000\" " + unsetRun + "/>"},
      {"taper in use without its strength, panel strength set",
       "<KelStbPanelZone id=\"3\" taper_kind=\"0\" strength=\"S\" id_plate_pos=\"5\" id_plate_pos_num=\"2\"/>",
       "<KelStbPanelZone id=\"3\" kind=\"-1\" taper_kind=\"0\" taper_thick=\"0.000000\" taper_width=\"0.000000\" "
       "taper_height=\"0.000000\" taper_thickfln=\"0.000000\" id_plate_pos=\"5\" id_plate_pos_num=\"2\" />"},
  };
  for (const Case& c : cases) {
    CKelStbManager manager;
    CKelStbPanelz panelz(&manager);
    ASSERT_TRUE(LoadJointText(panelz, c.xml)) << c.label;
    // Writes the same object that was just read, so values held under a negative kind would show
    // up here if the writing did not check the kind.
    EXPECT_EQ(SaveJointText(panelz), c.expected) << c.label;
  }
}

TEST(Panelz, LoadKeepsValuesUnderNegativeKindAndSetLeavesThem) {
  CKelStbManager manager;
  CKelStbPanelz panelz(&manager);
  // Reading stores the values whatever the kind is; only writing and Set look at the kind.
  ASSERT_TRUE(LoadJointText(panelz, "<KelStbPanelZone id=\"3\" kind=\"-1\" thick=\"12\" strength=\"SN490\" "
                                    "taiko_unit_weight=\"2\" taper_thick=\"4\"/>"));
  EXPECT_EQ(panelz.GetThick(), 12);
  // Both kinds are -1, so every 99 and the texts X and Y are ignored, while the id and the plate
  // position ids are taken. The thickness 12 and the unit weight 2 from the document stay. The
  // taper strength is empty because the document gave none.
  ASSERT_TRUE(panelz.Set(5, 1, 2, -1, 99, 99, 99, 99, 99, 99, L"X", -1, 99, 99, 99, L"Y", 99, 99));
  EXPECT_EQ(panelz.GetId(), 5);
  EXPECT_EQ(panelz.GetIdPlatePosNum(), 2);
  EXPECT_EQ(panelz.GetThick(), 12);
  EXPECT_EQ(panelz.GetStrength(), L"SN490");
  EXPECT_EQ(panelz.GetTaikoUnitWeight(), 2);
  EXPECT_EQ(panelz.GetTaperThick(), 4);
  EXPECT_EQ(panelz.GetTaperStrength(), L"");
  // With both kinds in use, all values are taken. A null strength then clears the old "SN490"
  // instead of keeping it, unlike the call above, where the negative kind protects it.
  ASSERT_TRUE(panelz.Set(5, 1, 2, 0, 9, 8, 7, 6, 5, 4, nullptr, 1, 3, 2, 1, L"Y", 0.5, 0.25));
  EXPECT_EQ(panelz.GetThick(), 9);
  EXPECT_EQ(panelz.GetStrength(), L"");
  EXPECT_EQ(panelz.GetTaperStrength(), L"Y");
  EXPECT_EQ(panelz.GetTaperThickFln(), 0.25);
}

TEST(Plate, WeightIsZeroForKindOneAndSwapsWidthAndHeight) {
  CKelStbManager manager;
  CKelStbPlate plate(&manager);
  // The arguments are id, thickness, width, height, strength, cut type, cut length, kind and the
  // two coordinate ids. The kind is the 1 after the two zeros, and it alone makes the weight 0:
  // the next call differs in nothing else.
  ASSERT_TRUE(plate.Set(1, 10, 0, 100, nullptr, 0, 0, 1, 2, 3));
  EXPECT_EQ(plate.GetWeight(), 0.0);
  ASSERT_TRUE(plate.Set(1, 10, 0, 100, nullptr, 0, 0, 0, 2, 3));
  // GetWeightPL gets the height 100 before the width 0. A width of 0 still gives a weight above 0.
  EXPECT_EQ(plate.GetWeight(), GetWeightPL(10, 100, 0));
  EXPECT_GT(plate.GetWeight(), 0.0);
  ASSERT_TRUE(plate.Set(1, 10, 50, 100, nullptr, 0, 0, 0, 2, 3));
  // With the width 50 set as well, the order is visible in both values: the plate holds width 50
  // and height 100, and the function gets 100, then 50.
  EXPECT_EQ(plate.GetWeight(), GetWeightPL(10, 100, 50));
}

TEST(PlateElements, ReadWithOnlyAnIdWriteEveryAttribute) {
  CKelStbManager manager;
  CKelStbPlate plate(&manager);
  ASSERT_TRUE(LoadJointText(plate, "<KelStbDiaRibPlate ID=\"4\"/>"));
  // Unlike a panel zone, a plate writes all its attributes at any time: unset whole numbers as
  // -2147483648, unset lengths as zero and the strength as an empty text. The input's "ID" is
  // accepted because names are compared ignoring case.
  EXPECT_EQ(SaveJointText(plate),
            "<KelStbDiaRibPlate id=\"4\" thick=\"0.000000\" width=\"0.000000\" height=\"0.000000\" strength=\"\" "
            "cuttype=\"-2147483648\" cutlen=\"0.000000\" kind=\"-2147483648\" id_coord=\"-2147483648\" "
            "id_coord_num=\"-2147483648\" />");
  CKelStbPlatePos pos(&manager);
  // VECY_Z is matched ignoring case too and is written back as vecY_Z; the rest shows the values
  // of a new element.
  ASSERT_TRUE(LoadJointText(pos, "<KelStbPlatePos id=\"5\" VECY_Z=\"1.5\"/>"));
  EXPECT_EQ(SaveJointText(pos),
            "<KelStbPlatePos id=\"5\" id_pl=\"-2147483648\" kind=\"-2147483648\" pos_X=\"0.000000\" "
            "pos_Y=\"0.000000\" pos_Z=\"0.000000\" vec_X=\"0.000000\" vec_Y=\"0.000000\" vec_Z=\"0.000000\" "
            "vecY_X=\"0.000000\" vecY_Y=\"0.000000\" vecY_Z=\"1.500000\" swing_angle=\"0.000000\" "
            "post_angle=\"0.000000\" />");
}

TEST(PlateElements, UnknownAttributesAreLoggedWithTheClassName) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CKelStbPanelz panelz(&manager);
  CKelStbPlate plate(&manager);
  CKelStbPlatePos pos(&manager);
  // An unknown attribute is logged and passed over, and the load still succeeds. Each class puts
  // its own name in the line, so the three loads give three lines in this order.
  ASSERT_TRUE(LoadJointText(panelz, "<KelStbPanelZone id=\"1\" a=\"1\"/>"));
  ASSERT_TRUE(LoadJointText(plate, "<KelStbDiaRibPlate id=\"1\" b=\"1\"/>"));
  ASSERT_TRUE(LoadJointText(pos, "<KelStbPlatePos id=\"1\" c=\"1\"/>"));
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"CKelStbPanelz::Load 未対応の属性[a]\n",
                                                  L"CKelStbPlate::Load 未対応の属性[b]\n",
                                                  L"CKelStbPlatePos::Load 未対応の属性[c]\n"}));
  // Stands after the comparison of the log, so whatever this failing load logs does not disturb
  // it. An element without attributes is refused.
  EXPECT_FALSE(LoadJointText(plate, "<KelStbDiaRibPlate/>"));
}

TEST(PlateElements, ManagerAddsEachToItsListAndMissingArraysKeepTheirValues) {
  CKelStbManager manager;
  const double pos[3] = {1, 2, 3}, vec[3] = {0, 0, 1};
  // The three kinds of element share one id counter, so the answers here and below are 1, 2 and 3
  // although each goes to a list of its own. The null array leaves the zeros a new element starts
  // with.
  ASSERT_EQ(manager.AddPlatePos(7, 1, pos, vec, nullptr, 15, 30), 1);
  EXPECT_EQ(SavedElement(manager, "<KelStbPlatePos "),
            "<KelStbPlatePos id=\"1\" id_pl=\"7\" kind=\"1\" pos_X=\"1.000000\" pos_Y=\"2.000000\" pos_Z=\"3.000000\" "
            "vec_X=\"0.000000\" vec_Y=\"0.000000\" vec_Z=\"1.000000\" vecY_X=\"0.000000\" vecY_Y=\"0.000000\" "
            "vecY_Z=\"0.000000\" swing_angle=\"15.000000\" post_angle=\"30.000000\" />");
  ASSERT_EQ(manager.AddPlate(10, 50, 100, L"SN400", 1, 5, 0, 2, 3), 2);
  EXPECT_EQ(SavedElement(manager, "<KelStbDiaRibPlate "),
            "<KelStbDiaRibPlate id=\"2\" thick=\"10.000000\" width=\"50.000000\" height=\"100.000000\" "
            "strength=\"SN400\" cuttype=\"1\" cutlen=\"5.000000\" kind=\"0\" id_coord=\"2\" id_coord_num=\"3\" />");
  // The panel kind 0 is in use and the taper kind -1 is not, so the taper values 3, 2, 1, "T" and
  // 0.25 are missing from the saved text. The 0.5 belongs to the panel and is written as its unit
  // weight.
  ASSERT_EQ(manager.AddPanelz(1, 2, 0, 9, 8, 7, 6, 5, 4, L"S", -1, 3, 2, 1, L"T", 0.5, 0.25), 3);
  EXPECT_EQ(SavedElement(manager, "<KelStbPanelZone "),
            "<KelStbPanelZone id=\"3\" kind=\"0\" thick=\"9.000000\" thickfln=\"8.000000\" width=\"7.000000\" "
            "height=\"6.000000\" r=\"5.000000\" length=\"4.000000\" strength=\"S\" taiko_unit_weight=\"0.500000\" "
            "taper_kind=\"-1\" id_plate_pos=\"1\" id_plate_pos_num=\"2\" />");

  CKelStbPlatePos kept(&manager);
  ASSERT_TRUE(kept.Set(4, 7, 1, pos, vec, vec, 15, 30));
  // A null array means "keep", not "zero": after this call the third values of the position and
  // the second vector are still the 3 and 1 set before.
  ASSERT_TRUE(kept.Set(4, 7, 1, nullptr, nullptr, nullptr, 15, 30));
  EXPECT_EQ(kept.GetPosZ(), 3);
  EXPECT_EQ(kept.GetYVecZ(), 1);
}

}  // namespace
