// Tests of what the S and SRC beam steel figures share: the arrangement Set builds from the records and the
// kind, the records past the fifth (the S figure names them in the log, the SRC figure drops them silently),
// and the position lookup.
#include <climits>

#include <gtest/gtest.h>

#include "SteelTestSupport.h"
#include "sections_steel/KelStbSecSteelFigureBeamS.h"
#include "sections_steel/KelStbSecSteelFigureBeamSRC.h"

namespace {

struct SetCase {
  int records;
  int kind;
  // Parts made: Straight, Taper, Joint, Haunch, FiveTypes.
  size_t straight, taper, joint, haunch, fiveTypes;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.records << " records, kind " << c.kind; }

// Sets the figure from the case's records with joint ids 7 and jointIdEnd. Dropped records are logged under
// dropLogClass, or not at all when it is null.
template <class Figure>
void ExpectArrangement(const SetCase& c, int jointIdEnd, const wchar_t* dropLogClass) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  Figure figure(manager.get());
  const std::vector<stStbSecSteelBeam> records = BeamRecords(c.records);
  ASSERT_TRUE(figure.Set(&records, c.kind, 7, jointIdEnd));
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
  EXPECT_EQ(figure.GetJointIdEnd(), jointIdEnd);
  if (!dropLogClass) {
    EXPECT_TRUE(log.lines.empty());
    return;
  }
  // Records dropped past the fifth are named in the log, one line each.
  const int dropped = c.records > 5 && c.kind != 0 ? c.records - 5 : 0;
  EXPECT_EQ(log.lines.size(), static_cast<size_t>(dropped));
  for (int i = 6; i <= 5 + dropped; ++i) {
    const std::wstring n = std::to_wstring(i);
    EXPECT_TRUE(log.Holds(std::wstring(dropLogClass) + L"::Set 5件を超える鋼材を無視[P" + n + L"][H-" + n + L"]\n"))
        << i;
  }
}

class FigureBeamSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(FigureBeamSet, SFigureBuildsTheArrangementAndLogsDroppedRecords) {
  ExpectArrangement<CKelStbSecSteelFigureBeamS>(GetParam(), 8, L"CKelStbSecSteelFigureBeamS");
}

TEST_P(FigureBeamSet, SRCFigureBuildsTheArrangementAndDropsSilently) {
  ExpectArrangement<CKelStbSecSteelFigureBeamSRC>(GetParam(), INT_MIN, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, FigureBeamSet,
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
                             {6, 1, 0, 0, 0, 0, 5},
                             {7, 1, 0, 0, 0, 0, 5},
                         }));

template <class Figure>
class FigureBeamLookup : public ::testing::Test {};

using BeamFigures = ::testing::Types<CKelStbSecSteelFigureBeamS, CKelStbSecSteelFigureBeamSRC>;
TYPED_TEST_SUITE(FigureBeamLookup, BeamFigures);

TYPED_TEST(FigureBeamLookup, FindByPosTakesStraightWhateverPosAndOnlyTheFirstListWithPartsCaseSensitively) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  TypeParam straight(manager.get());
  straight.AddStraight({L"ALL", L"H-1", L"SN400", L""});
  EXPECT_EQ(straight.FindByPos(L"nothing"), straight.GetStraights()[0].get());
  EXPECT_EQ(straight.FindByPos(nullptr), straight.GetStraights()[0].get());

  TypeParam figure(manager.get());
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

  // Joints held before a taper is added; a Straight part added last takes over.
  TypeParam other(manager.get());
  other.AddJoint({L"START", L"H1", L"A", L""});
  other.AddJoint({L"END", L"H2", L"A", L""});
  other.AddTaper({L"CENTER", L"H3", L"A", L""});
  EXPECT_EQ(other.FindByPos(L"CENTER"), nullptr);
  EXPECT_EQ(other.FindByPos(L"END"), other.GetJoints()[1].get());
  EXPECT_EQ(other.FindByPos(L"end"), nullptr);
  EXPECT_EQ(other.FindByPos(nullptr), nullptr);
  other.AddStraight({L"", L"H0", L"A", L""});
  EXPECT_EQ(other.FindByPos(nullptr), other.GetStraights()[0].get());
}

}  // namespace
