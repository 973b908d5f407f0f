// Tests of the steel figures of S columns and braces: parts made from records, the parts GetFigures
// chooses, loading without attributes, the order of saving, the part's pos rule, unknown children, dump.
#include <gtest/gtest.h>

#include <vector>

#include "SteelTestSupport.h"
#include "sections_steel/KelStbSecSteelFigureBraceS.h"
#include "sections_steel/KelStbSecSteelFigureColumnS.h"

namespace {

// Builds a column record that differs only in its shape, so a test can tell which record became
// which part. The tests cover the S column and S brace figures side by side, since both keep Same,
// NotSame and ThreeTypes parts, pick one of these variants in GetFigures, and load, save and dump
// by the same rules. Set turns the number of records into a variant and appends the parts, then
// stores the joint ids; for columns it also takes a base type.
stStbSecSteelColumn Column(const wchar_t* shape) { return {L"ALL", shape, L"SN490B", L""}; }

TEST(SteelFigure, SetMakesPartsByTheNumberOfRecords) {
  // One row gives the number of records passed to Set and the sizes expected of the three lists
  // afterwards.
  struct Case {
    int records;
    std::size_t same, notSame, threeTypes;
  };
  // One record makes a Same part, two make two NotSame parts, and three or more make three
  // ThreeTypes parts. Zero makes no part, but the ids and base type are still stored.
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 2, 0}, {3, 0, 0, 3}, {5, 0, 0, 3}};
  auto manager = MakeVersionManager(STB_VERSION_20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    CKelStbSecSteelFigureColumnS figure(manager.get());
    std::vector<stStbSecSteelColumn> records;
    // The shape carries the record's index, H-0, H-1 and so on, which lets the last check see
    // which records were used.
    for (int i = 0; i < c.records; ++i) records.push_back(Column((L"H-" + std::to_wstring(i)).c_str()));
    ASSERT_TRUE(figure.Set(records, 3, INT_MIN, L"EXPOSE"));
    EXPECT_EQ(figure.GetSame().size(), c.same);
    EXPECT_EQ(figure.GetNotSame().size(), c.notSame);
    EXPECT_EQ(figure.GetThreeTypes().size(), c.threeTypes);
    EXPECT_EQ(figure.GetJointIdTop(), 3);
    EXPECT_EQ(figure.GetJointIdBottom(), INT_MIN);
    EXPECT_EQ(figure.GetBaseType(), L"EXPOSE");
    // Of five records the first three are used: the third part is H-2, and H-3 and H-4 are
    // dropped.
    if (c.records == 5) {
      EXPECT_EQ(figure.GetThreeTypes()[2]->GetShape(), L"H-2");
    }
  }
}

TEST(SteelFigure, GetFiguresChoosesSameThenNotSameThenThreeTypes) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureColumnS figure(manager.get());
  const std::vector<stStbSecSteelColumn> one{Column(L"first")};
  const std::vector<stStbSecSteelColumn> other{Column(L"second")};
  figure.Set(one, INT_MIN, INT_MIN, nullptr);
  // Joint ids are taken as given, also unset; a null base_type keeps the text.
  figure.Set(other, 4, 5, L"B");
  // No records and a null base type: the parts and the text B stay, but the top id 4 is
  // overwritten with unset.
  figure.Set(std::vector<stStbSecSteelColumn>{}, INT_MIN, 6, nullptr);
  EXPECT_EQ(figure.GetJointIdTop(), INT_MIN);
  EXPECT_EQ(figure.GetJointIdBottom(), 6);
  EXPECT_EQ(figure.GetBaseType(), L"B");
  ASSERT_EQ(figure.GetSame().size(), 2u);
  const auto chosen = figure.GetFigures();
  // Two Same parts are stored, but only the earlier one is answered.
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0]->GetShape(), L"first");

  CKelStbSecSteelFigureBraceS brace(manager.get());
  EXPECT_TRUE(brace.GetFigures().empty());
  brace.AddThreeTypes({L"A", L"t1", L"SN400", L""});
  // The NotSame part is added between two ThreeTypes parts and still wins, so the choice depends
  // on the variant and not on the order of adding.
  brace.AddNotSame({L"A", L"n1", L"SN400", L""});
  brace.AddThreeTypes({L"A", L"t2", L"SN400", L""});
  const auto braceChosen = brace.GetFigures();
  ASSERT_EQ(braceChosen.size(), 1u);
  EXPECT_EQ(braceChosen[0]->GetShape(), L"n1");
}

// One log serves all three figures, so single lines are looked up in it instead of comparing the
// whole list.
TEST(SteelFigure, LoadsWithoutAttributesAndSavesByVariant) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureColumnS bare(manager.get());
  ASSERT_TRUE(LoadElementText(bare, "<StbSecSteelFigureColumn_S/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelFigureColumnS::Load 空要素のため終了\n"));
  EXPECT_EQ(SavedFlat(bare), "<StbSecSteelFigureColumn_S />");

  CKelStbSecSteelFigureColumnS figure(manager.get());
  ASSERT_TRUE(LoadElementText(
      figure, "<StbSecSteelFigureColumn_S joint_id_top=\"7\" color=\"red\">note"
              "<StbSecSteelColumn_S_ThreeTypes pos=\"TOP\" shape=\"T\" strength_main=\"SN400\" strength_web=\"SN490\"/>"
              "<StbSecSteelColumn_S_Same pos=\"\" shape=\"S\" strength_main=\"SN400\" extra=\"1\"/>"
              "<StbSecSteelBrace_S_Same pos=\"ALL\" shape=\"X\" strength_main=\"SN400\"/>"
              "</StbSecSteelFigureColumn_S>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelFigureColumnS::Load 未対応の属性[color]\n"));
  EXPECT_TRUE(log.Holds(L"type =3 value =note\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelColumnSAbstract::Load 未対応の属性[extra]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelFigureColumnS::Load 未対応の子要素[StbSecSteelBrace_S_Same]\n"));
  // Same before ThreeTypes; an empty pos is not written.
  EXPECT_EQ(SavedFlat(figure),
            "<StbSecSteelFigureColumn_S joint_id_top=\"7\">"
            "<StbSecSteelColumn_S_Same shape=\"S\" strength_main=\"SN400\" />"
            "<StbSecSteelColumn_S_ThreeTypes pos=\"TOP\" shape=\"T\" strength_main=\"SN400\" strength_web=\"SN490\" />"
            "</StbSecSteelFigureColumn_S>");

  CKelStbSecSteelFigureBraceS brace(manager.get());
  ASSERT_TRUE(LoadElementText(brace, "<StbSecSteelFigureBrace_S joint_id_end=\"2\">"
                                     "<StbSecSteelColumn_S_Same pos=\"ALL\" shape=\"X\" strength_main=\"SN400\"/>"
                                     "<stbsecsteelbrace_s_notsame shape=\"N\" strength_main=\"SN400\"/>"
                                     "</StbSecSteelFigureBrace_S>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelFigureBraceS::Load 未対応の子要素[StbSecSteelColumn_S_Same]\n"));
  // The lower-case tag is accepted and saved in its standard spelling. Neither the unset start id
  // nor the part's absent pos is written.
  EXPECT_EQ(SavedFlat(brace), "<StbSecSteelFigureBrace_S joint_id_end=\"2\">"
                              "<StbSecSteelBrace_S_NotSame shape=\"N\" strength_main=\"SN400\" />"
                              "</StbSecSteelFigureBrace_S>");
}

TEST(SteelFigure, PartWithoutAttributesFailsTheFigure) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureBraceS brace(manager.get());
  EXPECT_FALSE(LoadElementText(brace, "<StbSecSteelFigureBrace_S><StbSecSteelBrace_S_Same/>"
                                      "</StbSecSteelFigureBrace_S>"));
  // The part is kept only if its own load succeeds, so the failed figure has no half-read Same
  // part.
  EXPECT_TRUE(brace.GetSame().empty());
}

TEST(SteelFigure, DumpRows) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureColumnS figure(manager.get());
  figure.Set(std::vector<stStbSecSteelColumn>{{L"", L"H-1", L"SN400", L""}}, 3, INT_MIN, nullptr);
  EXPECT_EQ(DumpRows([&](std::FILE* file) { figure.Dump(file); }),
            L"StbSecSteelColumn_S_Same,pos,shape,strength_main,strength_web\n,(省略),H-1,SN400,(省略)\n"
            L"StbSecSteelFigureColumn_S,base_type,joint_id_top,joint_id_bottom\n,(省略),3,(省略)\n");
  CKelStbSecSteelFigureBraceS brace(manager.get());
  // With no records there are no part rows, so the dump consists of the figure's own header and
  // values.
  brace.Set(std::vector<stStbSecSteelBrace>{}, INT_MIN, 9);
  EXPECT_EQ(DumpRows([&](std::FILE* file) { brace.Dump(file); }),
            L"StbSecSteelFigureBrace_S,joint_id_start,joint_id_end\n,(省略),9\n");
}

}  // namespace
