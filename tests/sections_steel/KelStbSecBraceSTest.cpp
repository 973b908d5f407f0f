// Tests of the steel brace section: its one base, both steels read and the version's written, Set by
// version, the dump.
#include "sections_steel/KelStbSecBraceS.h"

#include <gtest/gtest.h>

#include "SteelTestSupport.h"

namespace {

TEST(SecBraceS, SetGivesTheBaseAPlateOnlyAndNoMortar) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecBraceS section(manager.get());
  stStbSecBaseConventionalPlate plate;
  plate.thickness = 25;
  plate.lengthX = 300;
  plate.lengthY = 400;
  const std::vector<stStbSecSteelBrace> records{{L"ALL", L"L-1", L"SS400", L""}};
  ASSERT_TRUE(section.Set(2, L"V1", &records, nullptr, L"VERTICAL", 5, 6, &plate));
  // With false the getters return what exists or null and create nothing, so the null checks below
  // do not change what SavedFlat writes afterwards.
  CKelStbSecBaseConventional_S* base = section.GetSecBaseConventional(false);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->GetHeightMortar(), 0.0);
  EXPECT_EQ(base->GetSecBaseAnchorBolt(false), nullptr);
  EXPECT_EQ(base->GetSecBaseRibPlate(false), nullptr);
  EXPECT_EQ(SavedFlat(section),
            "<StbSecBrace_S id=\"2\" name=\"V1\" kind_brace=\"VERTICAL\">"
            "<StbSecSteelBrace pos=\"ALL\" shape=\"L-1\" strength_main=\"SS400\" />"
            "<StbSecBaseConventional_S height_mortar=\"0.000000\"><StbSecBaseConventional_S_Plate B_X=\"300.000000\" "
            "B_Y=\"400.000000\" t=\"25.000000\" strength=\"\" D_bolthole=\"0.000000\" /></StbSecBaseConventional_S>"
            "</StbSecBrace_S>");
}

// Load accepts the 1.x entry and the 2.0 figure side by side whatever the manager's version is;
// the choice between them is made only on saving.
TEST(SecBraceS, ReadsBothSteelsAndTheBaseAndWritesTheVersionsOwn) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBraceS section(manager.get());
  ASSERT_TRUE(LoadElementText(
      section,
      "<StbSecBrace_S id=\"8\" guid=\"g\" name=\"V2\" floor=\"2F\">"
      "<StbSecSteelBrace pos=\"ALL\" shape=\"L-1\" strength_main=\"SS400\"/>"
      "<StbSecBaseConventionalTop_S><StbSecBaseConventional_S_Plate B_X=\"1\"/></StbSecBaseConventionalTop_S>"
      "<StbSecSteelFigureBrace_S joint_id_start=\"3\"><StbSecSteelBrace_S_Same shape=\"L-2\" strength_main=\"SS400\"/>"
      "</StbSecSteelFigureBrace_S>"
      "<StbSecBaseConventional_S height_mortar=\"20\"/>"
      "</StbSecBrace_S>"));
  // The lookup by position ignores case, so "all" finds the entry stored as "ALL", and it returns
  // the section's own entry, not a copy. A position that no entry has gives null.
  EXPECT_EQ(section.FindSecSteelBrace(L"all"), section.GetSecSteelBraces()[0].get());
  EXPECT_EQ(section.FindSecSteelBrace(L"TOP"), nullptr);
  // The head base is not a brace's: skipped whole, and what follows still loads.
  EXPECT_TRUE(log.Holds(L"CKelStbSecBraceS::Load 未対応の子要素[StbSecBaseConventionalTop_S]\n"));
  // The StbSecSteelBrace entry was loaded but is left out in 2.0, where the figure carries the
  // steel. The figure is written before the base, and the integer text 20 comes back as 20.000000.
  EXPECT_EQ(SavedFlat(section),
            "<StbSecBrace_S id=\"8\" guid=\"g\" name=\"V2\" floor=\"2F\">"
            "<StbSecSteelFigureBrace_S joint_id_start=\"3\"><StbSecSteelBrace_S_Same shape=\"L-2\" strength_main=\"SS400\" />"
            "</StbSecSteelFigureBrace_S><StbSecBaseConventional_S height_mortar=\"20.000000\" /></StbSecBrace_S>");

  // A section tag without a single attribute makes Load return false.
  CKelStbSecBraceS bare(manager.get());
  EXPECT_FALSE(LoadElementText(bare, "<StbSecBrace_S></StbSecBrace_S>"));
}

// The section holds at most one figure and one base. A second element of either name is loaded
// into the existing child instead of replacing it or being refused.
TEST(SecBraceS, RepeatedFigureAndBaseReadIntoTheOneThere) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBraceS section(manager.get());
  ASSERT_TRUE(LoadElementText(
      section,
      "<StbSecBrace_S id=\"1\" name=\"V\">"
      "<StbSecSteelFigureBrace_S joint_id_start=\"4\"><StbSecSteelBrace_S_Same shape=\"A\" strength_main=\"S\"/>"
      "</StbSecSteelFigureBrace_S>"
      "<StbSecBaseConventional_S height_mortar=\"30\"><StbSecBaseConventional_S_Plate t=\"20\"/>"
      "</StbSecBaseConventional_S>"
      "<StbSecSteelFigureBrace_S><StbSecSteelBrace_S_Same shape=\"B\" strength_main=\"S\"/>"
      "</StbSecSteelFigureBrace_S>"
      "<StbSecBaseConventional_S height_mortar=\"40\"><StbSecBaseConventional_S_RibPlate A1=\"1\"/>"
      "</StbSecBaseConventional_S></StbSecBrace_S>"));
  ASSERT_NE(section.GetSecSteelFigure(false), nullptr);
  // The parts add up, A from the first figure and B from the second. The second figure has no
  // joint_id_start, so the 4 read before stays.
  EXPECT_EQ(section.GetSecSteelFigure(false)->GetSame().size(), 2u);
  EXPECT_EQ(section.GetSecSteelFigure(false)->GetJointIdStart(), 4);
  CKelStbSecBaseConventional_S* base = section.GetSecBaseConventional(false);
  ASSERT_NE(base, nullptr);
  // The height is given twice, so the later 40 overwrites 30. The plate comes from the first base
  // and the rib plate from the second, and both remain.
  EXPECT_EQ(base->GetHeightMortar(), 40.0);
  EXPECT_NE(base->GetSecBasePlate(false), nullptr);
  EXPECT_NE(base->GetSecBaseRibPlate(false), nullptr);
}

// In 2.0 Set leaves the 1.x entry list empty and puts the records into the figure, where their
// count chooses the kind of part: one record gives a Same part.
TEST(SecBraceS, SetIn20FillsTheFigure) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  const std::vector<stStbSecSteelBrace> one{{L"ALL", L"L-1", L"SS400", L""}};
  const std::vector<stStbSecSteelBrace> four{{L"A", L"L-1", L"SS400", L""},
                                             {L"B", L"L-2", L"SS400", L""},
                                             {L"C", L"L-3", L"SS400", L""},
                                             {L"D", L"L-4", L"SS400", L""}};
  CKelStbSecBraceS section(manager.get());
  // INT_MIN marks a joint id as unset, so joint_id_start is not written while the end id 9 is.
  ASSERT_TRUE(section.Set(1, L"V1", &one, nullptr, nullptr, INT_MIN, 9, nullptr));
  EXPECT_TRUE(section.GetSecSteelBraces().empty());
  EXPECT_EQ(SavedFlat(section),
            "<StbSecBrace_S id=\"1\" name=\"V1\"><StbSecSteelFigureBrace_S joint_id_end=\"9\">"
            "<StbSecSteelBrace_S_Same pos=\"ALL\" shape=\"L-1\" strength_main=\"SS400\" />"
            "</StbSecSteelFigureBrace_S></StbSecBrace_S>");
  CKelStbSecBraceS many(manager.get());
  // Four records give ThreeTypes parts for the first three only: A, B and C are written and D is
  // dropped without Set failing.
  ASSERT_TRUE(many.Set(1, L"V1", &four, nullptr, nullptr, INT_MIN, INT_MIN, nullptr));
  EXPECT_EQ(SavedFlat(many),
            "<StbSecBrace_S id=\"1\" name=\"V1\"><StbSecSteelFigureBrace_S>"
            "<StbSecSteelBrace_S_ThreeTypes pos=\"A\" shape=\"L-1\" strength_main=\"SS400\" />"
            "<StbSecSteelBrace_S_ThreeTypes pos=\"B\" shape=\"L-2\" strength_main=\"SS400\" />"
            "<StbSecSteelBrace_S_ThreeTypes pos=\"C\" shape=\"L-3\" strength_main=\"SS400\" />"
            "</StbSecSteelFigureBrace_S></StbSecBrace_S>");
}

// Null texts and the missing guid are shown as (省略) in the dump. The plate given to Set adds no
// row: the dump ends after the steel entries.
TEST(SecBraceS, DumpShowsAnEmptyKindAsUnset) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecBraceS section(manager.get());
  const std::vector<stStbSecSteelBrace> one{{L"ALL", L"L-1", L"SS400", L"SS400"}};
  stStbSecBaseConventionalPlate plate;
  section.Set(3, L"V1", &one, L"3F", nullptr, INT_MIN, INT_MIN, &plate);
  EXPECT_EQ(DumpRows([&section](std::FILE* file) { section.Dump(file); }),
            L"StbSecBrace_S,id,guid,name,floor,kind_brace\n"
            L",3,(省略),V1,3F,(省略)\n"
            L"StbSecSteelBrace,pos,shape,strength_main,strength_web\n"
            L",ALL,L-1,SS400,SS400\n");
}

}  // namespace
