// Tests of the SRC beam steel figure: the arrangement Set builds, offset and level by the band, the position
// lookup, parts written grouped by arrangement, the dump.
#include "sections_steel/KelStbSecSteelFigureBeamSRC.h"

#include <gtest/gtest.h>

#include "sections_steel/SteelTestSupport.h"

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

class FigureBeamSRCSet : public testing::TestWithParam<SetCase> {};

TEST_P(FigureBeamSRCSet, BuildsTheArrangementFromTheRecordsAndKind) {
  const SetCase& c = GetParam();
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  const std::vector<stStbSecSteelBeam> records = Records(c.records);
  ASSERT_TRUE(figure.Set(&records, c.kind, 7, INT_MIN));
  EXPECT_EQ(figure.GetStraights().size(), c.straight);
  EXPECT_EQ(figure.GetTapers().size(), c.taper);
  EXPECT_EQ(figure.GetJoints().size(), c.joint);
  EXPECT_EQ(figure.GetHaunches().size(), c.haunch);
  EXPECT_EQ(figure.GetFiveTypes().size(), c.fiveTypes);
  if (!figure.GetStraights().empty()) {
    EXPECT_EQ(figure.GetStraights()[0]->GetPos(), L"P1");
  }
  for (size_t i = 0; i < figure.GetFiveTypes().size(); ++i)
    EXPECT_EQ(figure.GetFiveTypes()[i]->GetShape(), L"H-" + std::to_wstring(i + 1));
  EXPECT_EQ(figure.GetJointIdStart(), 7);
  EXPECT_EQ(figure.GetJointIdEnd(), INT_MIN);
  EXPECT_TRUE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureBeamSRCSet,
                         testing::ValuesIn(std::vector<SetCase>{
                             {0, 1, 0, 0, 0, 0, 0},
                             {1, 3, 1, 0, 0, 0, 0},
                             {3, 0, 1, 0, 0, 0, 0},
                             {6, 1, 0, 0, 0, 0, 5},
                             {2, 1, 0, 2, 0, 0, 0},
                             {2, 3, 0, 0, 0, 2, 0},
                             {2, 2, 0, 0, 2, 0, 0},
                             {2, 7, 0, 0, 2, 0, 0},
                             {2, 4, 0, 0, 0, 0, 2},
                         }));

TEST(SecSteelFigureBeamSRC, SetAppendsAndANullListAddsNothing) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  const std::vector<stStbSecSteelBeam> records = Records(2);
  ASSERT_TRUE(figure.Set(&records, 2, INT_MIN, INT_MIN));
  ASSERT_TRUE(figure.Set(&records, 2, 1, 2));
  EXPECT_EQ(figure.GetJoints().size(), 4u);
  ASSERT_TRUE(figure.Set(nullptr, 2, 3, 4));
  EXPECT_EQ(figure.GetJoints().size(), 4u);
  EXPECT_EQ(figure.GetJointIdEnd(), 4);
}

TEST(SecSteelFigureBeamSRC, OffsetAndLevelOutsideTheBandAndPartsGrouped) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  ASSERT_TRUE(LoadElementText(figure, "<StbSecSteelFigureBeam_SRC offset=\"0.00005\" level=\"-0.5\" x=\"1\">"
                                      "<StbSecSteelBeam_SRC_Joint pos=\"END\" shape=\"H2\" strength_main=\"A\"/>"
                                      "<StbSecSteelBeam_S_Straight shape=\"H0\" strength_main=\"A\"/>"
                                      "<StbSecSteelBeam_SRC_Taper pos=\"START\" shape=\"H1\" strength_main=\"A\"/>"
                                      "</StbSecSteelFigureBeam_SRC>"));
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
  EXPECT_TRUE(figure.GetHaunches().empty());
}

TEST(SecSteelFigureBeamSRC, FindByPosLooksOnlyIntoTheFirstListThatHasParts) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  figure.AddJoint({L"START", L"H1", L"A", L""});
  figure.AddJoint({L"END", L"H2", L"A", L""});
  figure.AddTaper({L"CENTER", L"H3", L"A", L""});
  EXPECT_EQ(figure.FindByPos(L"CENTER"), nullptr);
  EXPECT_EQ(figure.FindByPos(L"END"), figure.GetJoints()[1].get());
  EXPECT_EQ(figure.FindByPos(L"end"), nullptr);
  EXPECT_EQ(figure.FindByPos(nullptr), nullptr);
  figure.AddStraight({L"", L"H0", L"A", L""});
  EXPECT_EQ(figure.FindByPos(nullptr), figure.GetStraights()[0].get());
}

TEST(SecSteelFigureBeamSRC, DumpsPartsThenItsOwnRows) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBeamSRC figure(manager.get());
  const std::vector<stStbSecSteelBeam> records = Records(1);
  figure.Set(&records, 0, INT_MIN, 5);
  EXPECT_EQ(DumpText([&](std::FILE* file) { figure.Dump(file); }),
            L"StbSecSteelBeam_SRC_Straight,pos,pos_name,shape,strength_main,strength_web\n"
            L",P1,(省略),H-1,SN490B,(省略)\n"
            L"StbSecSteelFigureBeam_SRC,offset,level,joint_id_start,joint_id_end\n,0.0,0.0,(省略),5\n");
}

}  // namespace
