// Tests of the S beam steel figure: the arrangement Set builds, the position lookup, reading without
// attributes, parts written grouped by arrangement, skipping unknown children, the dump.
#include "sections_steel/KelStbSecSteelFigureBeamS.h"

#include <gtest/gtest.h>

#include "SteelTestSupport.h"

namespace {

std::vector<stStbSecSteelBeam> Records(int count) {
  std::vector<stStbSecSteelBeam> records;
  for (int i = 1; i <= count; ++i)
    records.push_back({L"P" + std::to_wstring(i), L"H-" + std::to_wstring(i), L"SN490B", L""});
  return records;
}

struct SetCase {
  int records;
  int kind;
  // Parts made: Straight, Taper, Joint, Haunch, FiveTypes.
  size_t straight, taper, joint, haunch, fiveTypes;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.records << " records, kind " << c.kind; }

class FigureBeamSSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(FigureBeamSSet, BuildsTheArrangementFromTheRecordsAndKind) {
  const SetCase& c = GetParam();
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureBeamS figure(manager.get());
  const std::vector<stStbSecSteelBeam> records = Records(c.records);
  ASSERT_TRUE(figure.Set(&records, c.kind, 7, 8));
  EXPECT_EQ(figure.GetStraights().size(), c.straight);
  EXPECT_EQ(figure.GetTapers().size(), c.taper);
  EXPECT_EQ(figure.GetJoints().size(), c.joint);
  EXPECT_EQ(figure.GetHaunches().size(), c.haunch);
  EXPECT_EQ(figure.GetFiveTypes().size(), c.fiveTypes);
  // The parts come from the first records, in order.
  if (!figure.GetStraights().empty()) {
    EXPECT_EQ(figure.GetStraights()[0]->GetPos(), L"P1");
  }
  for (size_t i = 0; i < figure.GetFiveTypes().size(); ++i)
    EXPECT_EQ(figure.GetFiveTypes()[i]->GetShape(), L"H-" + std::to_wstring(i + 1));
  EXPECT_EQ(figure.GetJointIdStart(), 7);
  EXPECT_EQ(figure.GetJointIdEnd(), 8);
  // Records dropped past the fifth are named in the log, one line each.
  const int dropped = c.records > 5 && c.kind != 0 ? c.records - 5 : 0;
  EXPECT_EQ(log.lines.size(), static_cast<size_t>(dropped));
  for (int i = 6; i <= 5 + dropped; ++i) {
    const std::wstring n = std::to_wstring(i);
    EXPECT_TRUE(log.Holds(L"CKelStbSecSteelFigureBeamS::Set 5件を超える鋼材を無視[P" + n + L"][H-" + n + L"]\n")) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureBeamSSet,
                         ::testing::ValuesIn(std::vector<SetCase>{
                             {0, 1, 0, 0, 0, 0, 0},
                             {1, 3, 1, 0, 0, 0, 0},
                             {3, 0, 1, 0, 0, 0, 0},
                             {7, 0, 1, 0, 0, 0, 0},
                             {2, 1, 0, 2, 0, 0, 0},
                             {2, 2, 0, 0, 2, 0, 0},
                             {2, 3, 0, 0, 0, 2, 0},
                             {2, 4, 0, 0, 0, 0, 2},
                             {2, 7, 0, 0, 2, 0, 0},
                             {2, -1, 0, 0, 2, 0, 0},
                             {4, 1, 0, 4, 0, 0, 0},
                             {5, 1, 0, 0, 0, 0, 5},
                             {7, 1, 0, 0, 0, 0, 5},
                         }));

TEST(FigureBeamS, SetWithoutRecordsStoresTheJointIdsAndAppendsOtherwise) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamS figure(manager.get());
  const std::vector<stStbSecSteelBeam> one = Records(1);
  ASSERT_TRUE(figure.Set(&one, 0, 1, 2));
  ASSERT_TRUE(figure.Set(nullptr, 0, 3, INT_MIN));
  EXPECT_EQ(figure.GetJointIdStart(), 3);
  EXPECT_EQ(figure.GetJointIdEnd(), INT_MIN);
  ASSERT_TRUE(figure.Set(&one, 0, INT_MIN, INT_MIN));
  EXPECT_EQ(figure.GetStraights().size(), 2u);
  // A part made from a record has no pos_name; unset joint ids are not written.
  EXPECT_EQ(SavedFlat(figure),
            "<StbSecSteelFigureBeam_S>"
            "<StbSecSteelBeam_S_Straight pos=\"P1\" shape=\"H-1\" strength_main=\"SN490B\" />"
            "<StbSecSteelBeam_S_Straight pos=\"P1\" shape=\"H-1\" strength_main=\"SN490B\" />"
            "</StbSecSteelFigureBeam_S>");
}

TEST(FigureBeamS, FindByPosTakesStraightWhateverPosAndOneListCaseSensitively) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamS straight(manager.get());
  straight.AddStraight({L"ALL", L"H-1", L"SN400", L""});
  EXPECT_EQ(straight.FindByPos(L"nothing"), straight.GetStraights()[0].get());
  EXPECT_EQ(straight.FindByPos(nullptr), straight.GetStraights()[0].get());

  CKelStbSecSteelFigureBeamS figure(manager.get());
  EXPECT_EQ(figure.FindByPos(L"END"), nullptr);
  figure.AddTaper({L"CENTER", L"H-3", L"SN400", L""});
  EXPECT_EQ(figure.FindByPos(L"CENTER"), figure.GetTapers()[0].get());
  figure.AddJoint({L"START", L"H-1", L"SN400", L""});
  figure.AddJoint({L"END", L"H-2", L"SN400", L""});
  // The Joint list is searched alone once it holds parts.
  EXPECT_EQ(figure.FindByPos(L"CENTER"), nullptr);
  EXPECT_EQ(figure.FindByPos(L"END"), figure.GetJoints()[1].get());
  EXPECT_EQ(figure.FindByPos(L"end"), nullptr);
  EXPECT_EQ(figure.FindByPos(nullptr), nullptr);
}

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
  ASSERT_TRUE(LoadElementText(figure, "<StbSecSteelFigureBeam_S Joint_Id_Start=\"4\" joint_id_end=\"x\" kind=\"1\"/>"));
  EXPECT_EQ(figure.GetJointIdStart(), 4);
  EXPECT_EQ(figure.GetJointIdEnd(), 0);
  EXPECT_EQ(SavedFlat(figure), "<StbSecSteelFigureBeam_S joint_id_start=\"4\" joint_id_end=\"0\" />");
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
  EXPECT_EQ(figure.GetStraights().size(), 1u);
  EXPECT_TRUE(figure.GetTapers().empty());
}

TEST(FigureBeamS, DumpsThePartsThenItsOwnRows) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamS figure(manager.get());
  figure.AddJoint({L"START", L"H-1", L"SN400", L""});
  figure.AddTaper({L"", L"H-2", L"SN400", L"SN490"});
  figure.Set(nullptr, 0, 12, INT_MIN);
  EXPECT_EQ(DumpText([&figure](std::FILE* file) { figure.Dump(file); }),
            L"StbSecSteelBeam_S_Taper,pos,pos_name,shape,strength_main,strength_web\n"
            L",(省略),(省略),H-2,SN400,SN490\n"
            L"StbSecSteelBeam_S_Joint,pos,pos_name,shape,strength_main,strength_web\n"
            L",START,(省略),H-1,SN400,(省略)\n"
            L"StbSecSteelFigureBeam_S,joint_id_start,joint_id_end\n"
            L",12,(省略)\n");
}

}  // namespace
