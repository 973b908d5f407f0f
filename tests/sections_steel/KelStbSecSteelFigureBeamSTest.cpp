// Tests of the S beam steel figure (the arrangements Set builds and the position lookup are tested with the
// SRC figure's): appending, reading without attributes, parts written grouped by arrangement, skipping
// unknown children, the dump.
#include "sections_steel/KelStbSecSteelFigureBeamS.h"

#include <gtest/gtest.h>

#include "SteelTestSupport.h"

namespace {

// Drives the S beam steel figure through Set, the Add calls and loading from element text, then
// compares the getters, the saved text, the dump rows and the log with literals. INT_MIN is the
// unset joint id throughout: it is stored as given, left out on saving and dumped as omitted.
// Parts and joint ids are independent, so a call may change one without the other. The figure
// works on the manager's raw pointer, so each test declares the manager first and it is destroyed
// last.
TEST(FigureBeamS, SetWithoutRecordsStoresTheJointIdsAndAppendsOtherwise) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamS figure(manager.get());
  const std::vector<stStbSecSteelBeam> one = BeamRecords(1);
  ASSERT_TRUE(figure.Set(&one, 0, 1, 2));
  // Null records add no part, yet both ids are overwritten: 1 and 2 become 3 and unset, and the
  // straight from the first call stays.
  ASSERT_TRUE(figure.Set(nullptr, 0, 3, INT_MIN));
  EXPECT_EQ(figure.GetJointIdStart(), 3);
  EXPECT_EQ(figure.GetJointIdEnd(), INT_MIN);
  // The same record again gives a second straight rather than replacing the first. Both ids go
  // back to unset here, which is why the saved element carries no attributes.
  ASSERT_TRUE(figure.Set(&one, 0, INT_MIN, INT_MIN));
  EXPECT_EQ(figure.GetStraights().size(), 2u);
  // A part made from a record has no pos_name; unset joint ids are not written.
  EXPECT_EQ(SavedFlat(figure),
            "<StbSecSteelFigureBeam_S>"
            "<StbSecSteelBeam_S_Straight pos=\"P1\" shape=\"H-1\" strength_main=\"SN490B\" />"
            "<StbSecSteelBeam_S_Straight pos=\"P1\" shape=\"H-1\" strength_main=\"SN490B\" />"
            "</StbSecSteelFigureBeam_S>");
}

// The input lists the arrangements in the reverse of the saved order, so the expected text can
// only come from grouping, not from document order. The joint's tag is in lower case, so it also
// shows that tags match regardless of case and are saved in their standard spelling.
TEST(FigureBeamS, ReadsWithoutAttributesAndWritesPartsGroupedByArrangement) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureBeamS figure(manager.get());
  ASSERT_TRUE(LoadElementText(
      figure,
      "<StbSecSteelFigureBeam_S>"
      "<StbSecSteelBeam_S_FiveTypes pos=\"END\" shape=\"H-5\" strength_main=\"SN490B\"/>"
      "<StbSecSteelBeam_S_Haunch pos=\"HAUNCH_S\" pos_name=\"h1\" shape=\"H-4\" strength_main=\"SN490B\" strength_web=\"SN400\"/>"
      "<other><StbSecSteelBeam_S_Joint shape=\"x\"/><other/></other>"
      "text"
      "<stbsecsteelbeam_s_joint pos=\"START\" shape=\"H-3\" strength_main=\"SN490B\" color=\"red\"/>"
      "<StbSecSteelBeam_S_Taper shape=\"H-2\" strength_main=\"SN490B\"/>"
      "<StbSecSteelBeam_S_Straight pos=\"ALL\" shape=\"H-1\" strength_main=\"SN490B\"/>"
      "</StbSecSteelFigureBeam_S>"));
  // The taper has no pos and saves none. The joint's color is logged and dropped, but the joint
  // itself is kept.
  EXPECT_EQ(SavedFlat(figure),
            "<StbSecSteelFigureBeam_S>"
            "<StbSecSteelBeam_S_Straight pos=\"ALL\" shape=\"H-1\" strength_main=\"SN490B\" />"
            "<StbSecSteelBeam_S_Taper shape=\"H-2\" strength_main=\"SN490B\" />"
            "<StbSecSteelBeam_S_Joint pos=\"START\" shape=\"H-3\" strength_main=\"SN490B\" />"
            "<StbSecSteelBeam_S_Haunch pos=\"HAUNCH_S\" pos_name=\"h1\" shape=\"H-4\" strength_main=\"SN490B\" "
            "strength_web=\"SN400\" />"
            "<StbSecSteelBeam_S_FiveTypes pos=\"END\" shape=\"H-5\" strength_main=\"SN490B\" />"
            "</StbSecSteelFigureBeam_S>");
  // The unknown child is skipped with its whole subtree; the nodes after it still load.
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"CKelStbSecSteelFigureBeamS::Load 未対応の子要素[other]\n",
                                                  L"type =3 value =text\n",
                                                  L"CKelStbSecSteelBeamSAbstract::Load 未対応の属性[color]\n"}));
}

TEST(FigureBeamS, EmptyElementAndAttributes) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureBeamS bare(manager.get());
  ASSERT_TRUE(LoadElementText(bare, "<StbSecSteelFigureBeam_S/>"));
  EXPECT_EQ(SavedFlat(bare), "<StbSecSteelFigureBeam_S />");

  CKelStbSecSteelFigureBeamS figure(manager.get());
  // Attribute names match in any case. The text x reads as 0, which counts as a set id and is
  // therefore written back, unlike INT_MIN.
  ASSERT_TRUE(LoadElementText(figure, "<StbSecSteelFigureBeam_S Joint_Id_Start=\"4\" joint_id_end=\"x\" kind=\"1\"/>"));
  EXPECT_EQ(figure.GetJointIdStart(), 4);
  EXPECT_EQ(figure.GetJointIdEnd(), 0);
  EXPECT_EQ(SavedFlat(figure), "<StbSecSteelFigureBeam_S joint_id_start=\"4\" joint_id_end=\"0\" />");
  // Both figures share one log: the first line is from the bare element, the other two from the
  // second. There the attributes are handled before the figure stops at the empty element, so kind
  // is reported first.
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"CKelStbSecSteelFigureBeamS::Load 空要素のため終了\n",
                                                  L"CKelStbSecSteelFigureBeamS::Load 未対応の属性[kind]\n",
                                                  L"CKelStbSecSteelFigureBeamS::Load 空要素のため終了\n"}));
}

TEST(FigureBeamS, PartWithoutAttributesFailsTheFigureAndIsNotKept) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamS figure(manager.get());
  EXPECT_FALSE(LoadElementText(figure,
                               "<StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight shape=\"H-1\" strength_main=\"A\"/>"
                               "<StbSecSteelBeam_S_Taper/></StbSecSteelFigureBeam_S>"));
  // A failed load is not rolled back: the straight read before the bad taper stays, so a caller
  // has to go by the return value.
  EXPECT_EQ(figure.GetStraights().size(), 1u);
  EXPECT_TRUE(figure.GetTapers().empty());
}

TEST(FigureBeamS, DumpsThePartsThenItsOwnRows) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamS figure(manager.get());
  // The four texts are pos, shape, main grade and web grade; pos_name is not among them and dumps
  // as omitted. The joint is added before the taper, but the dump still puts the taper first.
  figure.AddJoint({L"START", L"H-1", L"SN400", L""});
  figure.AddTaper({L"", L"H-2", L"SN400", L"SN490"});
  figure.Set(nullptr, 0, 12, INT_MIN);
  EXPECT_EQ(DumpRows([&figure](std::FILE* file) { figure.Dump(file); }),
            L"StbSecSteelBeam_S_Taper,pos,pos_name,shape,strength_main,strength_web\n"
            L",(省略),(省略),H-2,SN400,SN490\n"
            L"StbSecSteelBeam_S_Joint,pos,pos_name,shape,strength_main,strength_web\n"
            L",START,(省略),H-1,SN400,(省略)\n"
            L"StbSecSteelFigureBeam_S,joint_id_start,joint_id_end\n"
            L",12,(省略)\n");
}

}  // namespace
