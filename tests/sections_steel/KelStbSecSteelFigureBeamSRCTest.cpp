// Tests of the SRC beam steel figure (the arrangements Set builds and the position lookup are tested with the
// S figure's): appending, offset and level by the band, parts written grouped by arrangement, the dump.
#include "sections_steel/KelStbSecSteelFigureBeamSRC.h"

#include <gtest/gtest.h>

#include "sections_steel/SteelTestSupport.h"

namespace {

TEST(SecSteelFigureBeamSRC, SetAppendsAndANullListAddsNothing) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  const std::vector<stStbSecSteelBeam> records = BeamRecords(2);
  ASSERT_TRUE(figure.Set(&records, 2, INT_MIN, INT_MIN));
  // Set adds to the parts already held, so two records given twice make four joints. The joint ids
  // are not collected but replaced.
  ASSERT_TRUE(figure.Set(&records, 2, 1, 2));
  EXPECT_EQ(figure.GetJoints().size(), 4u);
  // A null list is no failure: the call succeeds, keeps the four joints and still stores the new
  // ids.
  ASSERT_TRUE(figure.Set(nullptr, 2, 3, 4));
  EXPECT_EQ(figure.GetJoints().size(), 4u);
  EXPECT_EQ(figure.GetJointIdEnd(), 4);
}

TEST(SecSteelFigureBeamSRC, OffsetAndLevelOutsideTheBandAndPartsGrouped) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  // The offset of 0.00005 lies within the band around zero and the level of -0.5 outside it. The
  // joint comes before the taper here, to show that the order of reading is not kept.
  ASSERT_TRUE(LoadElementText(figure, "<StbSecSteelFigureBeam_SRC offset=\"0.00005\" level=\"-0.5\" x=\"1\">"
                                      "<StbSecSteelBeam_SRC_Joint pos=\"END\" shape=\"H2\" strength_main=\"A\"/>"
                                      "<StbSecSteelBeam_S_Straight shape=\"H0\" strength_main=\"A\"/>"
                                      "<StbSecSteelBeam_SRC_Taper pos=\"START\" shape=\"H1\" strength_main=\"A\"/>"
                                      "</StbSecSteelFigureBeam_SRC>"));
  // Only the level is written, and the taper now precedes the joint. The straight part is missing
  // because its S element name is unknown to this figure.
  EXPECT_EQ(SavedFlat(figure),
            "<StbSecSteelFigureBeam_SRC level=\"-0.500000\">"
            "<StbSecSteelBeam_SRC_Taper pos=\"START\" shape=\"H1\" strength_main=\"A\" />"
            "<StbSecSteelBeam_SRC_Joint pos=\"END\" shape=\"H2\" strength_main=\"A\" />"
            "</StbSecSteelFigureBeam_SRC>");
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{
                           L"CKelStbSecSteelFigureBeamSRC::Load 未対応の属性[x]\n",
                           L"CKelStbSecSteelFigureBeamSRC::Load 未対応の子要素[StbSecSteelBeam_S_Straight]\n"}));
  // A part without attributes fails the figure.
  EXPECT_FALSE(LoadElementText(figure, "<StbSecSteelFigureBeam_SRC><StbSecSteelBeam_SRC_Haunch/>"
                                       "</StbSecSteelFigureBeam_SRC>"));
  // The part that failed to load must not stay in the list.
  EXPECT_TRUE(figure.GetHaunches().empty());
}

TEST(SecSteelFigureBeamSRC, DumpsPartsThenItsOwnRows) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  const std::vector<stStbSecSteelBeam> records = BeamRecords(1);
  // A single record becomes a straight part. Only the end id is given, so the start id stays
  // unset.
  figure.Set(&records, 0, INT_MIN, 5);
  // The unset start id shows the marker for an omitted value, while an offset and level that were
  // never set show 0.0.
  EXPECT_EQ(DumpRows([&](std::FILE* file) { figure.Dump(file); }),
            L"StbSecSteelBeam_SRC_Straight,pos,pos_name,shape,strength_main,strength_web\n"
            L",P1,(省略),H-1,SN490B,(省略)\n"
            L"StbSecSteelFigureBeam_SRC,offset,level,joint_id_start,joint_id_end\n,0.0,0.0,(省略),5\n");
}

}  // namespace
