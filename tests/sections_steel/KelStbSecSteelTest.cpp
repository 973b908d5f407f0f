// Tests of the steel shape library: find or create by dimensions, find by name in kind order, lookups kept in
// step with renames, load and save of the element.
#include "sections_steel/KelStbSecSteel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "SteelTestSupport.h"
#include "sections_steel/KelStbSecRollC.h"
#include "sections_steel/KelStbSecRollH.h"

namespace {

// Exercises the library that holds steel shapes in one list per kind and answers two questions:
// which name belongs to given dimensions, creating the shape if none matches, and which shape has
// a given name. The first match in the list wins, and for names the kinds are tried in a fixed
// order. The lookups behind these answers must follow each change to a shape, even one made
// directly on the shape and not through the library, so several tests rename or resize shapes and
// ask again. Loading, saving and dumping complete the set.
TEST(SteelLibrary, FindSecSteelNameCreatesOnceAndFindsAfter) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteel library(manager.get());
  // Kind 4 adds to the pipe list, and the name is generated from the dimensions.
  EXPECT_EQ(library.FindSecSteelName(4, L"", {216.3, 8.2}, INT_MIN), L"PIPE-216.3x8.2");
  ASSERT_EQ(library.GetSecPipe().size(), 1u);
  // Matching allows a small difference: 216.305 is off by 0.005 and 8.19 by 0.01, and both still
  // find the first pipe. The type x and side 3 play no part for a pipe.
  EXPECT_EQ(library.FindSecSteelName(SEC_PIPE, L"x", {216.305, 8.19}, 3), L"PIPE-216.3x8.2");
  EXPECT_EQ(library.GetSecPipe().size(), 1u);
  // Outside the kinds: nothing.
  EXPECT_EQ(library.FindSecSteelName(-1, L"", {1, 2, 3, 4, 5, 6}, INT_MIN), L"");
  EXPECT_EQ(library.FindSecSteelName(12, L"", {1, 2, 3, 4, 5, 6}, INT_MIN), L"");
  // A built-up H ignores the type; the name found is the stored one, whatever it is.
  library.AddSecBuildH(L"my BH", 600, 250, 12, 25);
  EXPECT_EQ(library.FindSecSteelName(SEC_BUILD_H, L"anything", {600, 250, 12, 25}, INT_MIN), L"my BH");
  EXPECT_EQ(library.GetSecBuildH().size(), 1u);
}

TEST(SteelLibrary, ChannelSideGivenOrNot) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecSteel library(manager.get());
  // A given side becomes a suffix of the generated name, here _1.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_C, L"C", {100, 50, 5, 7.5, 8, 4}, 1), L"C-100x50x5x7.5x8x4_1");
  // INT_MIN matches the sided channel; another side makes a new one.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_C, L"c", {100, 50, 5, 7.5, 8, 4}, INT_MIN), L"C-100x50x5x7.5x8x4_1");
  // Side 0 differs from the stored side 1, so the same dimensions make a second channel.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_C, L"C", {100, 50, 5, 7.5, 8, 4}, 0), L"C-100x50x5x7.5x8x4_0");
  // The last dimension is 5 instead of 4, so nothing matches even with the side left open. The new
  // channel has no side and its name no suffix.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_C, L"C", {100, 50, 5, 7.5, 8, 5}, INT_MIN), L"C-100x50x5x7.5x8x5");
  EXPECT_EQ(library.GetSecRollC().size(), 3u);
}

TEST(SteelLibrary, ShortArraysGiveNoNameAndAddNothing) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_14, &log);
  CKelStbSecSteel library(manager.get());
  // An H shape needs five dimensions and gets four, which is logged as 4/5 below. No shape may be
  // added from incomplete data.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_H, L"H", {400, 200, 8, 13}, INT_MIN), L"");
  // The cast gives the null argument a pointer type, so that the call is made with a null array
  // and not with a list.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_H, L"H", static_cast<const double*>(nullptr), INT_MIN), L"");
  EXPECT_TRUE(library.GetSecRollH().empty());
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteel::FindSecSteelName 寸法の数が不足[4/5]\n"));
}

TEST(SteelLibrary, FindSecSteelTakesTheFirstInKindOrderIgnoringCase) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecSteel library(manager.get());
  // The T shape is added first but the H shape is found, as the kind order comes before the order
  // of adding. Between the two H shapes the earlier one wins.
  library.AddSecRollT(L"H-400x200x8x13x16", L"T", 1, 2, 3, 4, 5);
  library.AddSecRollH(L"H-400x200x8x13x16", L"H", 400, 200, 8, 13, 16);
  library.AddSecRollH(L"H-400x200x8x13x16", L"H", 1, 1, 1, 1, 1);
  CKelStbSecAbstract* found = library.FindSecSteel(L"h-400X200x8x13x16");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, library.GetSecRollH()[0].get());
  // The whole name has to match; a leading piece such as H-400 finds nothing.
  EXPECT_EQ(library.FindSecSteel(L"H-400"), nullptr);
  EXPECT_EQ(library.FindSecSteel(nullptr), nullptr);
}

TEST(SteelLibrary, LookupsFollowRenamesAndNewDimensions) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecSteel library(manager.get());
  library.AddSecRollH(L"A", L"H", 100, 100, 6, 8, 10);
  library.AddSecRollH(L"B", L"H", 200, 100, 6, 8, 10);
  // Two shapes share the name A, so the third is hidden behind the first until the first is
  // renamed.
  library.AddSecRollH(L"A", L"H", 300, 100, 6, 8, 10);
  CKelStbSecAbstract* first = library.GetSecRollH()[0].get();
  // The first shape takes the second's dimensions and a generated name.
  const double dims[] = {200, 100, 6, 8, 10};
  ASSERT_TRUE(first->SetByDims(L"H", dims, INT_MIN));
  // The first shape has given up the name A, so the lookup must move on to the third instead of
  // returning nothing or the old holder.
  EXPECT_EQ(library.FindSecSteel(L"a"), library.GetSecRollH()[2].get());
  EXPECT_EQ(library.FindSecSteel(L"H-200x100x6x8x10"), first);
  // Two shapes now have the dimensions 200x100, the first and B. The first is earlier in the list,
  // so its name is the answer.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_H, L"H", {200, 100, 6, 8, 10}, INT_MIN), L"H-200x100x6x8x10");
  // No shape has the old dimensions any more, so a fourth is created. A stale entry would have
  // answered with the first shape instead.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_H, L"H", {100, 100, 6, 8, 10}, INT_MIN), L"H-100x100x6x8x10");
  EXPECT_EQ(library.GetSecRollH().size(), 4u);
  // Set renames as well.
  static_cast<CKelStbSecRollH*>(first)->Set(L"Z", L"H", 1, 1, 1, 1, 1);
  EXPECT_EQ(library.FindSecSteel(L"z"), first);
  // The first shape has moved on to dimensions of 1, which leaves B as the first match for
  // 200x100.
  EXPECT_EQ(library.FindSecSteelName(SEC_ROLL_H, L"H", {200, 100, 6, 8, 10}, INT_MIN), L"B");
}

// The first match that the lookups give is the one a walk through the list gives, for values at and
// around the cell edges, huge values and NaN.
TEST(SteelLibrary, FirstMatchAgreesWithAWalkThroughTheList) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecSteel library(manager.get());
  // The fixed seed makes each run use the same sequence, so a failure can be repeated.
  std::mt19937 random(12345);
  // Several values lie 0.005 or 0.01 apart, so neighbours can match each other without being
  // equal. A lookup that checked a single cell could miss such a pair or return a later shape.
  const double values[] = {0.0, 0.62, 0.63, 0.625, 0.635, 0.64, 1.0, 1.005, 0.995, 1e16, -3.0, DBL_MIN};
  const auto pick = [&] { return values[random() % std::size(values)]; };
  const wchar_t* const types[] = {L"C", L"c", L"L"};
  // With so few values and types, many of the 400 shapes match one another, which makes the choice
  // of the first one matter.
  for (int i = 0; i < 400; ++i) {
    library.AddSecRollC((L"S" + std::to_wstring(i)).c_str(), types[random() % 3], pick(), pick(), 1, 1, 1, 1,
                        static_cast<int>(random() % 3) - 1);
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int q = 0; q < 2000; ++q) {
    // Now and then a shape takes new values and a generated name, or a name of another shape.
    if (q % 3 == 0) {
      CKelStbSecAbstract& shape = *library.GetSecRollC()[random() % library.GetSecRollC().size()];
      const std::vector<double> values{pick(), pick(), 1, 1, 1, 1};
      shape.SetByDims(types[random() % 3], std::span<const double>(values), static_cast<int>(random() % 3) - 1);
      const std::wstring other = L"S" + std::to_wstring(random() % 400);
      // This applies to every sixth round and gives the shape a name that another shape may hold.
      // In the other changing rounds the name is still looked up, and the answer may be null if
      // its holder was renamed.
      if (q % 2 == 0) static_cast<CKelStbSecRollC&>(shape).Set(other.c_str(), L"C", pick(), pick(), 1, 1, 1, 1, 0);
      const CKelStbSecAbstract* named = nullptr;
      for (const auto& candidate : library.GetSecRollC())
        if (IsSameName(candidate->GetName(), other.c_str())) {
          named = candidate.get();
          break;
        }
      EXPECT_EQ(library.FindSecSteel(other.c_str()), named);
    }
    std::vector<double> dims{pick(), pick(), 1, 1, 1, q % 97 == 0 ? nan : 1.0};
    const int side = q % 4 == 0 ? INT_MIN : static_cast<int>(random() % 3) - 1;
    const wchar_t* type = types[random() % 3];
    // The expected name is found by a plain walk before the library is asked, because asking may
    // add a shape that the walk would then find. An empty text means no match, which works since
    // the shapes here all have names.
    std::wstring expected;
    for (const auto& shape : library.GetSecRollC())
      if (shape->IsSame(type, std::span<const double>(dims), side)) {
        expected = shape->GetName();
        break;
      }
    const std::size_t before = library.GetSecRollC().size();
    const std::wstring name = library.FindSecSteelName(SEC_ROLL_C, type, std::span<const double>(dims), side);
    // Without a match the list must grow by exactly one; with a match it must stay as it was.
    if (expected.empty()) {
      EXPECT_EQ(library.GetSecRollC().size(), before + 1);
    } else {
      EXPECT_EQ(name, expected);
      EXPECT_EQ(library.GetSecRollC().size(), before);
    }
  }
}

TEST(SteelLibrary, LoadAndSave) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_14, &log);
  CKelStbSecSteel empty(manager.get());
  EXPECT_EQ(SavedFlat(empty), "<StbSecSteel />");
  ASSERT_TRUE(LoadElementText(empty, "<StbSecSteel/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteel::Load 空要素のため終了\n"));

  CKelStbSecSteel library(manager.get());
  // The pipe contains another pipe element with its own end tag, so skipping has to count depth:
  // stopping at the first matching end tag would leave the reader inside the outer pipe. The
  // unknown element holds an H shape named inner, which must not be loaded either.
  ASSERT_TRUE(LoadElementText(library,
                              "<StbSecSteel><StbSecPipe name=\"P1\" D=\"100\" t=\"5\">"
                              "<StbSecPipe name=\"nested\"></StbSecPipe><y/></StbSecPipe>"
                              "<StbSecRoll-X name=\"X\"><StbSecRoll-H name=\"inner\"/></StbSecRoll-X>text"
                              "<stbsecroll-h name=\"H1\" type=\"H\" A=\"1\" B=\"2\" t1=\"3\" t2=\"4\" r=\"5\"/>"
                              "</StbSecSteel>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecSteel::Load 未対応の子要素[StbSecRoll-X]\n"));
  EXPECT_TRUE(log.Holds(L"type=3 value=text\n"));
  // Children of a shape are skipped with their own subtrees, so the shapes after it still load.
  ASSERT_EQ(library.GetSecPipe().size(), 1u);
  ASSERT_EQ(library.GetSecRollH().size(), 1u);
  // Loaded shapes are found by name and by dimensions just like added ones.
  EXPECT_EQ(library.FindSecSteel(L"H1"), library.GetSecRollH()[0].get());
  EXPECT_EQ(library.FindSecSteelName(SEC_PIPE, L"", {100, 5}, INT_MIN), L"P1");
  // Kind order on saving, whatever the document's order.
  EXPECT_EQ(SavedFlat(library),
            "<StbSecSteel><StbSecRoll-H name=\"H1\" type=\"H\" A=\"1.000000\" B=\"2.000000\" t1=\"3.000000\" "
            "t2=\"4.000000\" r=\"5.000000\" /><StbSecPipe name=\"P1\" D=\"100.000000\" t=\"5.000000\" />"
            "</StbSecSteel>");
  // A shape without attributes fails the whole load; the shapes read before it stay.
  EXPECT_FALSE(LoadElementText(library, "<StbSecSteel><StbSecRoll-FB name=\"F\"/><StbSecRoll-Bar/>"
                                        "<StbSecRoll-Bar name=\"late\"/></StbSecSteel>"));
  EXPECT_EQ(library.GetSecRollFB().size(), 1u);
  EXPECT_TRUE(library.GetSecRollBar().empty());
}

TEST(SteelLibrary, SaveStopsAtTheFirstShapeThatCannotBeWritten) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecSteel library(manager.get());
  // The control character U+0001 is not allowed in XML text, so writing the pipe's name fails. The
  // pipe is added first, but the H shape comes before it in the kind order and is written without
  // trouble.
  library.AddSecPipe(L"P\x01", 100, 5);
  library.AddSecRollH(L"H1", L"H", 1, 2, 3, 4, 5);
  EXPECT_EQ(SaveElementText(library), "<failed>");
  EXPECT_TRUE(log.Holds(L"CKelStbSecPipe::Save 属性[name]の書き込みに失敗\n"));
  // The single line comes from the pipe: the library passes the failure on without a message of
  // its own.
  ASSERT_EQ(log.lines.size(), 1u);
}

TEST(SteelLibrary, DumpShowsOneHeaderForARunOfOneKind) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecSteel library(manager.get());
  library.AddSecRollBar(L"B1", 22);
  // DBL_MIN marks a dimension as unset and is dumped as omitted. The pipe is added between the two
  // bars, yet the dump goes by kind, so the bars end up next to each other under one header.
  library.AddSecPipe(L"P1", 100, DBL_MIN);
  library.AddSecRollBar(L"B2", 25);
  EXPECT_EQ(DumpRows([&](std::FILE* file) { library.Dump(file); }),
            L"StbSecPipe,name,D,t\n,P1,100.0,(省略)\nStbSecRoll-Bar,name,R\n,B1,22.0\n,B2,25.0\n");
}

}  // namespace
