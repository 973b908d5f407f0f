// Tests of the CFT column steel figure: parts saved grouped by variant, optional texts, failing parts and
// the parts GetFigures answers.
#include "sections_steel/KelStbSecSteelFigureColumnCFT.h"

#include <gtest/gtest.h>

#include "sections_steel/SteelTestSupport.h"

namespace {

// Checks the CFT column steel figure by loading text or adding parts, then saving, dumping and
// asking for its parts. The parts sit in separate lists for Same, NotSame and ThreeTypes; saving
// writes the lists one after the other and keeps the order of arrival within each. GetFigures
// answers from a single list, picking Same before NotSame before ThreeTypes, so what it returns
// can be less than what is saved.
TEST(SecSteelFigureColumnCFT, SavesPartsGroupedByVariantInDocumentOrder) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureColumnCFT figure(manager.get());
  ASSERT_TRUE(LoadElementText(figure, "<StbSecSteelFigureColumn_CFT base_type=\"EXPOSE\" extra=\"1\">"
                                      "<StbSecSteelColumn_CFT_NotSame pos=\"TOP\" shape=\"P1\" strength=\"STK400\"/>"
                                      "<StbSecSteelColumn_CFT_Same shape=\"P0\" strength=\"STK490\"/>"
                                      "<Other><StbSecSteelColumn_CFT_Same shape=\"X\"/></Other>"
                                      "text"
                                      "<StbSecSteelColumn_CFT_NotSame pos=\"BOTTOM\" shape=\"P2\" strength=\"\"/>"
                                      "</StbSecSteelFigureColumn_CFT>"));
  // Same comes second in the input but first here, while TOP stays ahead of BOTTOM. The empty
  // strength of P2 is written as an empty attribute, whereas the Same part, which has no pos, gets
  // no pos attribute at all.
  EXPECT_EQ(SavedFlat(figure),
            "<StbSecSteelFigureColumn_CFT base_type=\"EXPOSE\">"
            "<StbSecSteelColumn_CFT_Same shape=\"P0\" strength=\"STK490\" />"
            "<StbSecSteelColumn_CFT_NotSame pos=\"TOP\" shape=\"P1\" strength=\"STK400\" />"
            "<StbSecSteelColumn_CFT_NotSame pos=\"BOTTOM\" shape=\"P2\" strength=\"\" />"
            "</StbSecSteelFigureColumn_CFT>");
  // The Same part nested in Other must not be loaded: the skip covers the whole subtree, so X
  // appears neither in the log nor in the saved text.
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"CKelStbSecSteelFigureColumnCFT::Load 未対応の属性[extra]\n",
                                                  L"CKelStbSecSteelFigureColumnCFT::Load 未対応の子要素[Other]\n",
                                                  L"type =3 value =text\n"}));
  // Only the first Same part, though NotSame parts exist.
  const auto parts = figure.GetFigures();
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0]->GetShape(), L"P0");
}

TEST(SecSteelFigureColumnCFT, EmptyFigureLoadsAndPartWithoutAttributesFails) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteelFigureColumnCFT figure(manager.get());
  // An empty figure is valid and only logged, while the empty ThreeTypes part below fails the load
  // of the figure around it.
  ASSERT_TRUE(LoadElementText(figure, "<StbSecSteelFigureColumn_CFT/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteelFigureColumnCFT::Load 空要素のため終了\n"));
  EXPECT_EQ(SavedFlat(figure), "<StbSecSteelFigureColumn_CFT />");
  EXPECT_TRUE(figure.GetFigures().empty());
  EXPECT_FALSE(LoadElementText(figure, "<StbSecSteelFigureColumn_CFT><StbSecSteelColumn_CFT_ThreeTypes/>"
                                       "</StbSecSteelFigureColumn_CFT>"));
  // The part that failed is not left behind in its list.
  EXPECT_TRUE(figure.GetThreeTypes().empty());
}

TEST(SecSteelFigureColumnCFT, AddedPartsAndWhatGetFiguresReturns) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureColumnCFT figure(manager.get());
  ASSERT_TRUE(figure.AddThreeTypes({L"", L"P3", L"STK400"}));
  // With no Same and no NotSame part, the single ThreeTypes part is the answer.
  ASSERT_EQ(figure.GetFigures().size(), 1u);
  ASSERT_TRUE(figure.AddNotSame({L"TOP", L"P1", L"STK400"}));
  ASSERT_TRUE(figure.AddNotSame({L"BOTTOM", L"P2", L"STK490"}));
  const auto parts = figure.GetFigures();
  // Two, not three: once NotSame parts exist they replace the ThreeTypes part in the answer,
  // although it was added first. It is still stored and saved, as the last check shows.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[1]->GetPos(), L"BOTTOM");
  EXPECT_EQ(parts[1]->GetStrength(), L"STK490");
  // A part without pos writes none, but shape and strength always.
  EXPECT_NE(SavedFlat(figure).find("<StbSecSteelColumn_CFT_ThreeTypes shape=\"P3\" strength=\"STK400\" />"),
            std::string::npos);
}

TEST(SecSteelFigureColumnCFT, DumpsPartsFirst) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteelFigureColumnCFT figure(manager.get());
  figure.AddSame({L"", L"P0", L"STK490"});
  // The part's header and row come before the figure's own, and the unset pos and base_type are
  // shown as omitted instead of as empty cells.
  EXPECT_EQ(DumpRows([&](std::FILE* file) { figure.Dump(file); }),
            L"StbSecSteelColumn_CFT_Same,pos,shape,strength\n,(省略),P0,STK490\n"
            L"StbSecSteelFigureColumn_CFT,base_type\n,(省略)\n");
}

}  // namespace
