// Tests of the steel shapes: generated names, the match test, short arrays, the version rules of Save and
// what Load keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "SteelTestSupport.h"
#include "sections_steel/KelStbSecBuildH.h"
#include "sections_steel/KelStbSecPipe.h"
#include "sections_steel/KelStbSecRollBar.h"
#include "sections_steel/KelStbSecRollBox.h"
#include "sections_steel/KelStbSecRollC.h"
#include "sections_steel/KelStbSecRollFB.h"
#include "sections_steel/KelStbSecRollH.h"
#include "sections_steel/KelStbSecRollLightC.h"
#include "sections_steel/KelStbSecRollLipC.h"
#include "sections_steel/KelStbSecSteel.h"

namespace {

// One call of FindSecSteelName and the name it must return. The rows fill the fields by position,
// so their order is part of the table. A side of INT_MIN means that no side is given.
struct NameCase {
  int kind;
  const wchar_t* type;
  std::vector<double> dims;
  int side;
  const wchar_t* name;
};

TEST(SteelShape, SetByDimsBuildsTheNameFromThePattern) {
  // A name is a prefix, a hyphen and the dimensions joined by x, with _side added for a kind that
  // has a side when one is given: 216.3 and 8.2 become PIPE-216.3x8.2, and a channel with side 1
  // ends in _1. BUILD_H uses its fixed prefix BH and ignores the type, while an empty type leaves
  // ROLL_H with a bare hyphen. The bar drops its side of 5 because the kind has none. DBL_MIN
  // prints as 0.
  const NameCase cases[] = {
      {SEC_ROLL_H, L"H", {400, 200, 8, 13, 16}, INT_MIN, L"H-400x200x8x13x16"},
      {SEC_BUILD_H, L"ignored", {600, 250, 12, 25}, INT_MIN, L"BH-600x250x12x25"},
      {SEC_PIPE, L"", {216.3, 8.2}, INT_MIN, L"PIPE-216.3x8.2"},
      {SEC_ROLL_C, L"C", {100, 50, 5, 7.5, 8, 4}, 1, L"C-100x50x5x7.5x8x4_1"},
      {SEC_ROLL_BAR, L"", {22}, 5, L"Bar-22"},
      {SEC_ROLL_H, L"", {400, 200, 8, 13, DBL_MIN}, INT_MIN, L"-400x200x8x13x0"},
      {SEC_ROLL_LIP_C, L"", {100, 50, 20, 2.3}, 0, L"Lip-100x50x20x2.3_0"},
      {SEC_ROLL_LIGHT_C, L"C", {60, 30, 10, 1.6, 3}, INT_MIN, L"LightC-60x30x10x1.6x3"},
      // The type is put in as it stands, never read as a format.
      {SEC_ROLL_BOX, L"%s%d%%s", {200, 200, 9, 22.5}, INT_MIN, L"%s%d%%s-200x200x9x22.5"},
  };
  // The library starts without shapes, so these names have to be generated. Once a held shape
  // matches, its stored name is returned instead.
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecSteel library(manager.get());
  for (const NameCase& c : cases) {
    EXPECT_EQ(library.FindSecSteelName(c.kind, c.type, std::span<const double>(c.dims), c.side), c.name);
  }
}

TEST(SteelShape, SideNotGivenKeepsTheStoredSideAndAddsNoSuffix) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecRollC channel(manager.get());
  const double dims[] = {100, 50, 5, 7.5, 8, 4};
  ASSERT_TRUE(channel.SetByDims(L"C", dims, 1));
  // The first call has to store side 1, or there would be nothing to keep here. This call rebuilds
  // the name without _1 and leaves the stored side alone.
  ASSERT_TRUE(channel.SetByDims(L"C", dims, INT_MIN));
  EXPECT_EQ(channel.GetName(), L"C-100x50x5x7.5x8x4");
  EXPECT_EQ(channel.GetSide(), 1);
  // The match test: any side given as INT_MIN, the stored one, not another.
  EXPECT_TRUE(channel.IsSame(L"c", dims, INT_MIN));
  EXPECT_TRUE(channel.IsSame(L"C", dims, 1));
  // Side 0 is a real value and is compared with the stored 1, whereas INT_MIN leaves the side out
  // of the comparison.
  EXPECT_FALSE(channel.IsSame(L"C", dims, 0));
  // A different type fails even though dimensions and side agree. Letter case alone is no
  // difference, as the lower case c above shows.
  EXPECT_FALSE(channel.IsSame(L"L", dims, 1));
  // This channel has never been given a side. It matches a query without one but not side 0, so an
  // unset side is not the same as FALSE.
  CKelStbSecRollC unsided(manager.get());
  unsided.SetByDims(L"C", dims, INT_MIN);
  EXPECT_TRUE(unsided.IsSame(L"C", dims, INT_MIN));
  EXPECT_FALSE(unsided.IsSame(L"C", dims, 0));
}

TEST(SteelShape, DimensionsMatchWithinTheToleranceBothBoundsIncluded) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecPipe pipe(manager.get());
  // Both stored values get the same absolute tolerance of 0.01, whatever their size: 400 accepts
  // 399.99 to 400.01, and 0.01 accepts 0.0 to 0.02.
  pipe.Set(L"P", 400, 0.01);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each failing row has one value out of range while the other matches exactly: 400.02 is 0.02
  // away from 400, and 0.021 is 0.011 away from 0.01. The nan row fails because a comparison with
  // NaN is false.
  const struct {
    double d, t;
    bool same;
  } cases[] = {{400, 0.01, true},    {400.005, 0.01, true}, {400.01, 0.0, true},  {399.99, 0.02, true},
               {400.02, 0.01, false}, {399.98, 0.01, false}, {400, 0.021, false}, {nan, 0.01, false}};
  for (const auto& c : cases) {
    const double dims[] = {c.d, c.t};
    // A pipe has neither type nor side to compare, so the text any and side 7 must not affect the
    // result.
    EXPECT_EQ(pipe.IsSame(L"any", dims, 7), c.same) << c.d << " " << c.t;
  }
  // A stored NaN does not match even a query for NaN, since NaN is not within the tolerance of
  // itself. The null type is accepted because a pipe does not compare types.
  pipe.Set(L"P", nan, 1);
  const double dims[] = {nan, 1};
  EXPECT_FALSE(pipe.IsSame(nullptr, dims, INT_MIN));
}

TEST(SteelShape, ShortOrMissingArraysAreRefusedWithoutReadingPastThem) {
  // Declared before the manager that receives its address, so it is destroyed after it.
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_14, &log);
  CKelStbSecRollH shape(manager.get());
  // The accepted call fills the shape first, so the checks below can tell a refused call from one
  // that overwrote part of the data.
  const double full[] = {400, 200, 8, 13, 16};
  shape.SetByDims(L"H", full, INT_MIN);
  // One value fewer than the five an H shape takes. The vector holds exactly these four, so
  // reading a fifth would go past its end.
  const std::vector<double> four{1, 2, 3, 4};
  EXPECT_FALSE(shape.SetByDims(L"H", std::span<const double>(four), INT_MIN));
  // A null pointer counts as zero dimensions, which gives the [0/5] in the log rather than a
  // message of its own.
  EXPECT_FALSE(shape.SetByDims(L"H", static_cast<const double*>(nullptr), INT_MIN));
  EXPECT_EQ(shape.GetName(), L"H-400x200x8x13x16");
  // Still 400 and not 1: the count is checked before any field is changed, so a refused call
  // leaves name and dimensions as they were.
  EXPECT_EQ(shape.GetA(), 400);
  EXPECT_FALSE(shape.IsSame(L"H", std::span<const double>(four.data(), 4), INT_MIN));
  EXPECT_FALSE(shape.IsSame(L"H", static_cast<const double*>(nullptr), INT_MIN));
  std::vector<double> out{-1, -1};
  std::wstring type = L"kept";
  int side = 3;
  // The name is returned even when the output array is too short, so a caller can't detect the
  // shortage from the return value. Neither the type nor the two slots that do exist are written.
  EXPECT_EQ(shape.GetDims(type, std::span<double>(out), side), L"H-400x200x8x13x16");
  EXPECT_EQ(out, (std::vector<double>{-1, -1}));
  EXPECT_EQ(type, L"kept");
  // The brackets hold the count given and the count needed. The 4 comes from the short vector, the
  // 0 from the null pointer and the 2 from the output array of GetDims.
  EXPECT_TRUE(log.Holds(L"CKelStbSecRollH::SetByDims 寸法の数が不足[4/5]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecRollH::SetByDims 寸法の数が不足[0/5]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecRollH::IsSame 寸法の数が不足[4/5]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecRollH::GetDims 寸法の数が不足[2/5]\n"));
}

TEST(SteelShape, GetDimsGivesTypeDimensionsAndSideOfTheKind) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  // The -1 values mark slots that were not written. Six slots are enough for the largest kind, and
  // a larger array than needed is allowed.
  double dims[6] = {-1, -1, -1, -1, -1, -1};
  std::wstring type = L"before";
  int side = 9;
  CKelStbSecRollBar bar(manager.get());
  bar.Set(L"Bar-22", 22);
  EXPECT_EQ(bar.GetDims(type, dims, side), L"Bar-22");
  EXPECT_EQ(dims[0], 22);
  // The bar has one dimension, so only the first slot is filled.
  EXPECT_EQ(dims[1], -1);
  // The bar replaces the type with an empty text but leaves the side at 9, because the kind has no
  // side to give.
  EXPECT_EQ(type, L"");
  EXPECT_EQ(side, 9);
  // The flat bar leaves the type text as it is.
  type = L"before";
  CKelStbSecRollFB flat(manager.get());
  flat.Set(L"FB", 50, 6);
  flat.GetDims(type, dims, side);
  EXPECT_EQ(type, L"before");
  EXPECT_EQ(dims[1], 6);
  CKelStbSecRollLipC lip(manager.get());
  // Unlike the two kinds above, this one has both a type and a side, so both variables are
  // overwritten: before becomes C and 9 becomes 0.
  lip.Set(L"L1", L"C", 100, 50, 20, 2.3, 0);
  EXPECT_EQ(lip.GetDims(type, dims, side), L"L1");
  EXPECT_EQ(type, L"C");
  EXPECT_EQ(dims[3], 2.3);
  EXPECT_EQ(side, 0);
}

TEST(SteelShape, LoadKeepsWhatIsGivenAndLogsWhatIsNot) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_14, &log);
  CKelStbSecRollH empty(manager.get());
  // An element without attributes fails to load.
  EXPECT_FALSE(LoadElementText(empty, "<StbSecRoll-H/>"));
  CKelStbSecRollH onlyName(manager.get());
  // One attribute is enough for success. A side is unknown to this kind and only logged, the text
  // abc reads as 0.0 and the child element does not make the load fail.
  ASSERT_TRUE(LoadElementText(onlyName, "<StbSecRoll-H name=\"H1\" side=\"TRUE\" A=\"abc\"><x/></StbSecRoll-H>"));
  EXPECT_EQ(onlyName.GetType(), L"");
  EXPECT_EQ(onlyName.GetA(), 0.0);
  // DBL_MIN marks a dimension that was not given, which keeps B apart from A, where an unreadable
  // text was given and became 0.0.
  EXPECT_EQ(onlyName.GetB(), DBL_MIN);
  EXPECT_TRUE(log.Holds(L"CKelStbSecRollH::Load 未対応の属性[side]\n"));
  // Saving loses that distinction: with six decimals DBL_MIN and 0.0 both come out as 0.000000.
  // The type is written even when empty.
  EXPECT_EQ(SavedFlat(onlyName), "<StbSecRoll-H name=\"H1\" type=\"\" A=\"0.000000\" B=\"0.000000\" t1=\"0.000000\" "
                                 "t2=\"0.000000\" r=\"0.000000\" />");
  // The word true is accepted in any letter case. Other text, such as yes, gives 0 and does not
  // leave the side unset.
  for (const auto& [text, side] : {std::pair{"TrUe", 1}, {"FALSE", 0}, {"yes", 0}}) {
    CKelStbSecRollC channel(manager.get());
    ASSERT_TRUE(LoadElementText(channel, std::string("<StbSecRoll-C name=\"C\" side=\"") + text + "\"/>"));
    EXPECT_EQ(channel.GetSide(), side) << text;
  }
}

TEST(SteelShape, VersionRulesOfSave) {
  // The radius is given as a lower case r for each version, although the two older ones write R,
  // so reading must accept either case.
  const std::string box = "<StbSecRoll-BOX name=\"B1\" type=\"BCR\" A=\"200\" B=\"200\" t=\"9\" r=\"22.5\"/>";
  const std::string channel = "<StbSecRoll-C name=\"C1\" type=\"C\" A=\"1\" B=\"1\" t1=\"1\" t2=\"1\" r1=\"1\" "
                              "r2=\"1\" side=\"false\"/>";
  const std::string light = "<KelStbSecRoll-LightC name=\"L1\" side=\"false\"/>";
  for (int version : {STB_VERSION_13, STB_VERSION_14, STB_VERSION_20}) {
    SCOPED_TRACE(version);
    const bool is20 = version == STB_VERSION_20;
    auto manager = MakeVersionManager(version);
    CKelStbSecRollBox rollBox(manager.get());
    ASSERT_TRUE(LoadElementText(rollBox, box));
    EXPECT_EQ(SavedFlat(rollBox), std::string("<StbSecRoll-BOX name=\"B1\" type=\"BCR\" A=\"200.000000\" "
                                              "B=\"200.000000\" t=\"9.000000\" ") +
                                      (is20 ? "r" : "R") + "=\"22.500000\" />");
    CKelStbSecRollC rollC(manager.get());
    ASSERT_TRUE(LoadElementText(rollC, channel));
    // Compares two truth values: the upper case FALSE must be present for versions 13 and 14 and
    // absent for version 20.
    EXPECT_EQ(SavedFlat(rollC).find("side=\"FALSE\"") != std::string::npos, !is20);
    CKelStbSecRollLightC lightC(manager.get());
    ASSERT_TRUE(LoadElementText(lightC, light));
    // The light channel writes its side in each of the three versions, and only the letter case
    // changes. The closing mark in the text also requires side to be the last attribute.
    const char* sideFalse = is20 ? " side=\"false\" />" : " side=\"FALSE\" />";
    EXPECT_NE(SavedFlat(lightC).find(sideFalse), std::string::npos);
    // INT_MIN keeps the side read from the element, so the same text must still be found after the
    // other fields are replaced.
    lightC.Set(L"L1", L"C", 1, 2, 3, 4, 5, INT_MIN);
    EXPECT_NE(SavedFlat(lightC).find(sideFalse), std::string::npos);
  }
}

TEST(SteelShape, DumpRows) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecRollC channel(manager.get());
  // DBL_MIN makes the B column show the marker for an omitted value instead of a number. The side
  // was never given either, but its column shows TRUE.
  channel.Set(L"C1", L"C", 400, DBL_MIN, 5, 7.5, 8, 4, INT_MIN);
  CKelStbSecRollBox box(manager.get());
  box.Set(L"B1", L"BCR", 200, 200, 9, 22.5);
  // Each shape writes a heading row and then a data row whose first column is empty. The box
  // heading says R even for version 20, where Save writes r.
  EXPECT_EQ(DumpRows([&](std::FILE* file) {
              channel.Dump(file);
              box.Dump(file);
            }),
            L"StbSecRoll-C,name,type,A,B,t1,t2,r1,r2,side\n,C1,C,400.0,(省略),5.0,7.5,8.0,4.0,TRUE\n"
            L"StbSecRoll-BOX,name,type,A,B,t,R\n,B1,BCR,200.0,200.0,9.0,22.5\n");
}

// Every kind, filled through the library's add operation with distinct values: the attributes written (names,
// order, values), the dimensions GetDims gives back in order, each dimension taking part in the match test,
// the generated name from the same values, and the written element read back into the same fields.
TEST(SteelShape, EveryKindAgreesAcrossAddSaveGetDimsMatchNameAndLoad) {
  using Add = std::function<void(CKelStbSecSteel&)>;
  // One kind with the call that adds it and the results expected from it. The shape is always
  // added under the name n, which lets the later steps tell a stored name from a generated one.
  struct KindCase {
    int kind;
    Add add;
    const wchar_t* type;
    // At most 6, the size of the array that GetDims fills below.
    int dimCount;
    int side;
    std::string saved;
    const wchar_t* name;
  };
  // The dimensions count up from 101 in the order of the arguments, so two swapped fields would
  // change the saved text or the order that GetDims gives back.
  const KindCase cases[] = {
      {SEC_ROLL_H, [](CKelStbSecSteel& l) { l.AddSecRollH(L"n", L"H", 101, 102, 103, 104, 105); }, L"H", 5, INT_MIN,
       "<StbSecRoll-H name=\"n\" type=\"H\" A=\"101.000000\" B=\"102.000000\" t1=\"103.000000\" t2=\"104.000000\" "
       "r=\"105.000000\" />",
       L"H-101x102x103x104x105"},
      {SEC_BUILD_H, [](CKelStbSecSteel& l) { l.AddSecBuildH(L"n", 101, 102, 103, 104); }, L"", 4, INT_MIN,
       "<StbSecBuild-H name=\"n\" A=\"101.000000\" B=\"102.000000\" t1=\"103.000000\" t2=\"104.000000\" />",
       L"BH-101x102x103x104"},
      {SEC_ROLL_BOX, [](CKelStbSecSteel& l) { l.AddSecRollBox(L"n", L"BCR", 101, 102, 103, 104); }, L"BCR", 4,
       INT_MIN,
       "<StbSecRoll-BOX name=\"n\" type=\"BCR\" A=\"101.000000\" B=\"102.000000\" t=\"103.000000\" R=\"104.000000\" />",
       L"BCR-101x102x103x104"},
      {SEC_BUILD_BOX, [](CKelStbSecSteel& l) { l.AddSecBuildBox(L"n", 101, 102, 103, 104); }, L"", 4, INT_MIN,
       "<StbSecBuild-BOX name=\"n\" A=\"101.000000\" B=\"102.000000\" t1=\"103.000000\" t2=\"104.000000\" />",
       L"BBOX-101x102x103x104"},
      {SEC_PIPE, [](CKelStbSecSteel& l) { l.AddSecPipe(L"n", 101, 102); }, L"", 2, INT_MIN,
       "<StbSecPipe name=\"n\" D=\"101.000000\" t=\"102.000000\" />", L"PIPE-101x102"},
      {SEC_ROLL_T, [](CKelStbSecSteel& l) { l.AddSecRollT(L"n", L"T", 101, 102, 103, 104, 105); }, L"T", 5, INT_MIN,
       "<StbSecRoll-T name=\"n\" type=\"T\" A=\"101.000000\" B=\"102.000000\" t1=\"103.000000\" t2=\"104.000000\" "
       "r=\"105.000000\" />",
       L"T-101x102x103x104x105"},
      {SEC_ROLL_C, [](CKelStbSecSteel& l) { l.AddSecRollC(L"n", L"C", 101, 102, 103, 104, 105, 106, 1); }, L"C", 6, 1,
       "<StbSecRoll-C name=\"n\" type=\"C\" A=\"101.000000\" B=\"102.000000\" t1=\"103.000000\" t2=\"104.000000\" "
       "r1=\"105.000000\" r2=\"106.000000\" side=\"TRUE\" />",
       L"C-101x102x103x104x105x106_1"},
      {SEC_ROLL_L, [](CKelStbSecSteel& l) { l.AddSecRollL(L"n", L"L", 101, 102, 103, 104, 105, 106, 0); }, L"L", 6, 0,
       "<StbSecRoll-L name=\"n\" type=\"L\" A=\"101.000000\" B=\"102.000000\" t1=\"103.000000\" t2=\"104.000000\" "
       "r1=\"105.000000\" r2=\"106.000000\" side=\"FALSE\" />",
       L"L-101x102x103x104x105x106_0"},
      {SEC_ROLL_LIP_C, [](CKelStbSecSteel& l) { l.AddSecRollLipC(L"n", L"C", 101, 102, 103, 104, 1); }, L"C", 4, 1,
       "<StbSecRoll-LipC name=\"n\" type=\"C\" H=\"101.000000\" A=\"102.000000\" C=\"103.000000\" t=\"104.000000\" "
       "side=\"TRUE\" />",
       L"LipC-101x102x103x104_1"},
      {SEC_ROLL_FB, [](CKelStbSecSteel& l) { l.AddSecRollFB(L"n", 101, 102); }, L"", 2, INT_MIN,
       "<StbSecRoll-FB name=\"n\" B=\"101.000000\" t=\"102.000000\" />", L"FB-101x102"},
      {SEC_ROLL_BAR, [](CKelStbSecSteel& l) { l.AddSecRollBar(L"n", 101); }, L"", 1, INT_MIN,
       "<StbSecRoll-Bar name=\"n\" R=\"101.000000\" />", L"Bar-101"},
      {SEC_ROLL_LIGHT_C, [](CKelStbSecSteel& l) { l.AddSecRollLightC(L"n", L"C", 101, 102, 103, 104, 105, 0); }, L"C",
       5, 0,
       "<KelStbSecRoll-LightC name=\"n\" type=\"C\" H=\"101.000000\" A=\"102.000000\" B=\"103.000000\" "
       "t=\"104.000000\" r=\"105.000000\" side=\"FALSE\" />",
       L"LightC-101x102x103x104x105_0"},
  };
  // The expected texts depend on this version: under version 20 the box would write r instead of
  // R, and the light channel its side in lower case.
  auto manager = MakeVersionManager(STB_VERSION_14);
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new library for each row, because the shapes share the name n and are looked up by it.
    CKelStbSecSteel library(manager.get());
    c.add(library);
    CKelStbSecAbstract* shape = library.FindSecSteel(L"n");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetShapeKind(), c.kind);
    EXPECT_EQ(SavedFlat(*shape), c.saved);

    std::vector<double> dims(6, -1.0);
    std::wstring type = L"before";
    int side = 7;
    shape->GetDims(type, std::span<double>(dims), side);
    for (int i = 0; i < c.dimCount; ++i) EXPECT_EQ(dims[i], 101.0 + i) << i;
    // The flat bar does not touch the type, so the variable still says before and can't equal the
    // empty type of its row.
    if (c.kind != SEC_ROLL_FB) {
      EXPECT_EQ(type, c.type);
    }
    // A kind without a side must leave the 7 in place.
    EXPECT_EQ(side, SecSteelHasSide(c.kind) ? c.side : 7);

    // Cuts off the unused slots, so the array holds exactly the number of values the kind takes.
    dims.resize(c.dimCount);
    EXPECT_TRUE(shape->IsSame(c.type, std::span<const double>(dims), c.side));
    for (int i = 0; i < c.dimCount; ++i) {
      // A new copy for each dimension, so only one value is off at a time and a dimension left out
      // of the comparison would be noticed.
      std::vector<double> near = dims;
      near[i] += 0.01;
      EXPECT_TRUE(shape->IsSame(c.type, std::span<const double>(near), c.side)) << i;
      // The second step makes the difference 0.02: 101.01 still matches 101, but 101.02 does not.
      near[i] += 0.01;
      EXPECT_FALSE(shape->IsSame(c.type, std::span<const double>(near), c.side)) << i;
    }

    // An empty library is needed here. The one above holds a matching shape and would return n
    // instead of a generated name.
    CKelStbSecSteel generated(manager.get());
    EXPECT_EQ(generated.FindSecSteelName(c.kind, c.type, std::span<const double>(dims), c.side), c.name);

    CKelStbSecSteel loaded(manager.get());
    ASSERT_TRUE(LoadElementText(loaded, "<StbSecSteel>" + c.saved + "</StbSecSteel>"));
    // Getting n back, and not a generated name, shows that type, dimensions and side were read
    // into the fields that the match test compares.
    EXPECT_EQ(loaded.FindSecSteelName(c.kind, c.type, std::span<const double>(dims), c.side), L"n");
  }
}

}  // namespace
