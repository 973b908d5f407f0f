// Tests of the steel column section: the direction's name by version, both steels read and the version's
// written, Set by version with its bases, the base criteria, the bases' names by the section's exact type,
// the dump.
#include "sections_steel/KelStbSecColumnS.h"

#include <gtest/gtest.h>

#include "SteelTestSupport.h"

namespace {

// The stored direction is one value under two attribute names, and only the name belonging to the
// manager's version is read. The other name is logged as unsupported, but Load still succeeds.
TEST(SecColumnS, DirectionTakesTheVersionsNameOnly) {
  RecordingLog log;
  auto manager20 = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecColumnS section20(manager20.get());
  ASSERT_TRUE(LoadElementText(section20, "<StbSecColumn_S id=\"1\" name=\"C1\" direction=\"FALSE\" isReferenceDirection=\"true\"/>"));
  // The value 1 comes from isReferenceDirection. Had the FALSE under the 1.x name been read as
  // well, the two attributes would compete for the same field.
  EXPECT_EQ(section20.GetDirection(), 1);
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnS::Load 未対応の属性[direction]\n"));
  // 2.0 writes the value in lower case as "true", while the 1.x versions write TRUE or FALSE.
  EXPECT_EQ(SavedFlat(section20), "<StbSecColumn_S id=\"1\" name=\"C1\" isReferenceDirection=\"true\" />");

  auto manager14 = MakeVersionManager(STB_VERSION_14, &log);
  CKelStbSecColumnS section14(manager14.get());
  ASSERT_TRUE(LoadElementText(section14, "<StbSecColumn_S id=\"1\" name=\"C1\" isReferenceDirection=\"TRUE\"/>"));
  // INT_MIN is the unset state, distinct from 0 for false. An unset direction is left out on
  // saving, so a section that never had the attribute does not gain one.
  EXPECT_EQ(section14.GetDirection(), INT_MIN);
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnS::Load 未対応の属性[isReferenceDirection]\n"));
  EXPECT_EQ(SavedFlat(section14), "<StbSecColumn_S id=\"1\" name=\"C1\" />");

  EXPECT_STREQ(GetDirectionAttributeName(STB_VERSION_20), L"isReferenceDirection");
  EXPECT_STREQ(GetDirectionAttributeName(STB_VERSION_14), L"direction");
  // A version number that is not 2.0, such as 0, falls back to the 1.x name.
  EXPECT_STREQ(GetDirectionAttributeName(0), L"direction");
}

// Text other than "true" counts as false, including "1" and the empty string. An attribute that is
// present but empty therefore gives 0, not the unset INT_MIN.
TEST(SecColumnS, DirectionIsTrueOnlyForTrueInAnyCase) {
  auto manager = MakeVersionManager(STB_VERSION_13);
  for (const auto& [text, value] : std::vector<std::pair<std::string, int>>{
           {"tRuE", 1}, {"1", 0}, {"yes", 0}, {"false", 0}, {"", 0}}) {
    // A new section for each text keeps a value read in one round from showing up in the next.
    CKelStbSecColumnS section(manager.get());
    ASSERT_TRUE(LoadElementText(section, "<StbSecColumn_S id=\"1\" name=\"C\" direction=\"" + text + "\"/>")) << text;
    EXPECT_EQ(section.GetDirection(), value) << text;
    // Saving normalises the spelling: "tRuE" goes in and TRUE comes out, "yes" goes in and FALSE
    // comes out.
    EXPECT_EQ(SavedFlat(section), std::string("<StbSecColumn_S id=\"1\" name=\"C\" direction=\"") +
                                      (value ? "TRUE" : "FALSE") + "\" />")
        << text;
  }
}

// The figure stands between two 1.x entries, so the second entry is found only if Load leaves the
// reader at the right place after the figure. The three shapes differ to show which element each
// saved part came from.
const char* const kBothSteels =
    "<StbSecColumn_S id=\"3\" guid=\"g\" name=\"C1\" floor=\"1F\" kind_column=\"COLUMN\" base_type=\"EXPOSE\">"
    "<StbSecSteelColumn pos=\"TOP\" shape=\"BX-1\" strength_main=\"BCR295\"/>"
    "<StbSecSteelFigureColumn_S><StbSecSteelColumn_S_Same shape=\"BX-2\" strength_main=\"BCR295\"/></StbSecSteelFigureColumn_S>"
    "<StbSecSteelColumn pos=\"BOTTOM\" shape=\"BX-3\" strength_main=\"BCR295\"/>"
    "</StbSecColumn_S>";

// The same text is loaded under both versions. Both kinds of steel are kept in memory each time,
// and saving picks the figure in 2.0 and the entries in 1.4.
TEST(SecColumnS, ReadsBothSteelsInEitherVersionAndWritesTheVersionsOwn) {
  auto manager20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnS section20(manager20.get());
  ASSERT_TRUE(LoadElementText(section20, kBothSteels));
  // The search by position ignores case and returns the stored entry itself. An unknown position
  // and a null one both give null.
  EXPECT_EQ(section20.FindSecSteelColumn(L"top"), section20.GetSecSteelColumns()[0].get());
  EXPECT_EQ(section20.FindSecSteelColumn(L"CENTER"), nullptr);
  EXPECT_EQ(section20.FindSecSteelColumn(nullptr), nullptr);
  EXPECT_EQ(section20.GetBaseType(), L"EXPOSE");
  // base_type is not a 2.0 attribute of the section; guid is.
  EXPECT_EQ(SavedFlat(section20),
            "<StbSecColumn_S id=\"3\" guid=\"g\" name=\"C1\" floor=\"1F\" kind_column=\"COLUMN\">"
            "<StbSecSteelFigureColumn_S><StbSecSteelColumn_S_Same shape=\"BX-2\" strength_main=\"BCR295\" />"
            "</StbSecSteelFigureColumn_S></StbSecColumn_S>");

  auto manager14 = MakeVersionManager(STB_VERSION_14);
  CKelStbSecColumnS section14(manager14.get());
  ASSERT_TRUE(LoadElementText(section14, kBothSteels));
  ASSERT_NE(section14.GetSecSteelFigure(false), nullptr);
  // The guid was read but is not written in 1.4, whereas base_type is. In 2.0 it is the other way
  // round.
  EXPECT_EQ(SavedFlat(section14),
            "<StbSecColumn_S id=\"3\" name=\"C1\" floor=\"1F\" kind_column=\"COLUMN\" base_type=\"EXPOSE\">"
            "<StbSecSteelColumn pos=\"TOP\" shape=\"BX-1\" strength_main=\"BCR295\" />"
            "<StbSecSteelColumn pos=\"BOTTOM\" shape=\"BX-3\" strength_main=\"BCR295\" /></StbSecColumn_S>");
}

// Load returns false when the tag has no attributes, yet an element with attributes and no content
// is a success that ends early with a log line of its own.
TEST(SecColumnS, LoadRefusesNoAttributesAndSkipsUnknownChildren) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecColumnS bare(manager.get());
  EXPECT_FALSE(LoadElementText(bare, "<StbSecColumn_S/>"));
  CKelStbSecColumnS empty(manager.get());
  ASSERT_TRUE(LoadElementText(empty, "<StbSecColumn_S id=\"9\"/>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnS::Load 空要素のため終了\n"));

  CKelStbSecColumnS section(manager.get());
  // The unknown element contains a StbSecColumn_S tag of its own, so the skip has to cover the
  // whole subtree. The entry that follows it must still be loaded.
  ASSERT_TRUE(LoadElementText(section,
                              "<StbSecColumn_S id=\"2\"><Other><StbSecColumn_S/></Other>"
                              "<StbSecSteelColumn pos=\"ALL\" shape=\"BX-3\" strength_main=\"BCR295\"/></StbSecColumn_S>"));
  EXPECT_EQ(section.GetSecSteelColumns().size(), 1u);
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnS::Load 未対応の子要素[Other]\n"));

  // A failing child fails the section at once.
  CKelStbSecColumnS failing(manager.get());
  // The base product has no attributes and fails to load. The section returns false there and
  // then, so the entry after it is not read and the list stays empty.
  EXPECT_FALSE(LoadElementText(failing,
                               "<StbSecColumn_S id=\"2\"><StbSecBaseProduct_S/>"
                               "<StbSecSteelColumn pos=\"ALL\" shape=\"BX-3\" strength_main=\"BCR295\"/></StbSecColumn_S>"));
  EXPECT_TRUE(failing.GetSecSteelColumns().empty());
}

// A second figure, base product or base element reads into the child already there: what the first gave and
// the second lacks stays.
TEST(SecColumnS, RepeatedSingleChildrenReadIntoTheOneThere) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnS section(manager.get());
  ASSERT_TRUE(LoadElementText(
      section,
      "<StbSecColumn_S id=\"1\" name=\"C\">"
      "<StbSecSteelFigureColumn_S joint_id_top=\"4\"><StbSecSteelColumn_S_Same shape=\"A\" strength_main=\"S\"/>"
      "</StbSecSteelFigureColumn_S>"
      "<StbSecBaseProduct_S product_company=\"M\" product_code=\"P-1\"/>"
      "<StbSecBaseConventional_S height_mortar=\"30\"><StbSecBaseConventional_S_Plate t=\"20\"/>"
      "</StbSecBaseConventional_S>"
      "<StbSecBaseConventionalTop_S><StbSecBaseConventional_S_Plate t=\"12\"/></StbSecBaseConventionalTop_S>"
      "<StbSecSteelFigureColumn_S joint_id_bottom=\"5\"><StbSecSteelColumn_S_Same shape=\"B\" strength_main=\"S\"/>"
      "</StbSecSteelFigureColumn_S>"
      "<StbSecBaseProduct_S product_code=\"P-2\"/>"
      "<StbSecBaseConventional_S height_mortar=\"40\"><StbSecBaseConventional_S_RibPlate A1=\"1\"/>"
      "</StbSecBaseConventional_S>"
      "<StbSecBaseConventionalTop_S><StbSecBaseConventional_S_AnchorBolt N_X=\"2\"/></StbSecBaseConventionalTop_S>"
      "</StbSecColumn_S>"));
  CKelStbSecSteelFigureColumnS* figure = section.GetSecSteelFigure(false);
  ASSERT_NE(figure, nullptr);
  // Parts from both figures are collected, A and then B. Each figure gives one joint id, and
  // reading the second does not reset the top id 4 to unset.
  EXPECT_EQ(figure->GetSame().size(), 2u);
  EXPECT_EQ(figure->GetJointIdTop(), 4);
  EXPECT_EQ(figure->GetJointIdBottom(), 5);
  CKelStbSecBaseProduct* product = section.GetSecBaseProduct(false);
  ASSERT_NE(product, nullptr);
  // The second product gives only a code, so P-2 replaces P-1 while the company M from the first
  // is kept.
  EXPECT_EQ(product->GetProductCompany(), L"M");
  EXPECT_EQ(product->GetProductCode(), L"P-2");
  CKelStbSecBaseConventional_S* bottom = section.GetSecBaseConventional(false, false);
  ASSERT_NE(bottom, nullptr);
  // The height 40 replaces 30, and the base ends up with the plate of the first element and the
  // rib plate of the second.
  EXPECT_EQ(bottom->GetHeightMortar(), 40.0);
  EXPECT_NE(bottom->GetSecBasePlate(false), nullptr);
  EXPECT_NE(bottom->GetSecBaseRibPlate(false), nullptr);
  // The second argument selects the base, true for the top and false for the bottom. The two are
  // merged separately: the top keeps its plate thickness of 12 and gains the anchor bolts.
  CKelStbSecBaseConventional_S* top = section.GetSecBaseConventional(false, true);
  ASSERT_NE(top, nullptr);
  ASSERT_NE(top->GetSecBasePlate(false), nullptr);
  EXPECT_EQ(top->GetSecBasePlate(false)->GetThick(), 12.0);
  EXPECT_NE(top->GetSecBaseAnchorBolt(false), nullptr);
}

// Two records with different positions and shapes. The empty web strength is left out of the saved
// parts and shown as (省略) in the dump.
const std::vector<stStbSecSteelColumn> kTwoRecords{{L"TOP", L"BX-1", L"BCR295", L""},
                                                   {L"BOTTOM", L"BX-2", L"BCR295", L""}};

// The version decides where Set puts the same records: into the list of entries in 1.x, with no
// figure created, or into the figure in 2.0, with the list left empty.
TEST(SecColumnS, SetFillsEntriesIn1xAndTheFigureIn20) {
  auto manager14 = MakeVersionManager(STB_VERSION_14);
  CKelStbSecColumnS section14(manager14.get());
  // A direction of 0 is a set value and is written as FALSE. The joint ids 5 and 6 have no
  // attribute in 1.4 and do not appear in the output.
  ASSERT_TRUE(section14.Set(1, L"C1", &kTwoRecords, L"1F", L"COLUMN", 0, L"EXPOSE", nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, 5, 6));
  EXPECT_EQ(section14.GetSecSteelColumns().size(), 2u);
  EXPECT_EQ(section14.GetSecSteelFigure(false), nullptr);
  EXPECT_EQ(SavedFlat(section14),
            "<StbSecColumn_S id=\"1\" name=\"C1\" floor=\"1F\" kind_column=\"COLUMN\" direction=\"FALSE\" "
            "base_type=\"EXPOSE\"><StbSecSteelColumn pos=\"TOP\" shape=\"BX-1\" strength_main=\"BCR295\" />"
            "<StbSecSteelColumn pos=\"BOTTOM\" shape=\"BX-2\" strength_main=\"BCR295\" /></StbSecColumn_S>");

  auto manager20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnS section20(manager20.get());
  // In 2.0 the base type and the joint ids are written on the figure and not on the section. Two
  // records give NotSame parts. A null name is stored as empty, and the name attribute is still
  // written.
  ASSERT_TRUE(section20.Set(1, nullptr, &kTwoRecords, nullptr, nullptr, INT_MIN, L"EXPOSE", nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, 5, 6));
  EXPECT_TRUE(section20.GetSecSteelColumns().empty());
  EXPECT_EQ(section20.GetName(), L"");
  EXPECT_EQ(SavedFlat(section20),
            "<StbSecColumn_S id=\"1\" name=\"\"><StbSecSteelFigureColumn_S base_type=\"EXPOSE\" joint_id_top=\"5\" "
            "joint_id_bottom=\"6\"><StbSecSteelColumn_S_NotSame pos=\"TOP\" shape=\"BX-1\" strength_main=\"BCR295\" />"
            "<StbSecSteelColumn_S_NotSame pos=\"BOTTOM\" shape=\"BX-2\" strength_main=\"BCR295\" />"
            "</StbSecSteelFigureColumn_S></StbSecColumn_S>");
}

// Set gives the base product and the bottom base a mortar height of 50 and the top base 0. The
// arguments come as plate, bolt and rib for the bottom, followed by the same three for the top.
TEST(SecColumnS, SetBuildsTheBasesWithTheirMortarHeights) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  const stStbSecBaseProduct product{L"Maker", L"P-1"};
  stStbSecBaseConventionalPlate plate;
  plate.thickness = 40;
  plate.lengthX = 600;
  plate.lengthY = 650;
  const stStbSecBaseConventionalBolt bolt;
  const stStbSecBaseConventionalRib rib;

  CKelStbSecColumnS section(manager.get());
  // Null stands for having no product, so it matches a section without one. Once a product is set,
  // only a record equal to it matches and null no longer does.
  EXPECT_TRUE(section.IsSameSecBaseProduct(nullptr));
  EXPECT_FALSE(section.IsSameSecBaseProduct(&product));
  EXPECT_FALSE(section.HasSecBasePlate());
  // Bolt and rib records without their plate record are ignored.
  ASSERT_TRUE(section.Set(1, L"C1", nullptr, nullptr, nullptr, INT_MIN, nullptr, &product, &plate, nullptr, nullptr,
                          nullptr, &bolt, &rib, INT_MIN, INT_MIN));
  ASSERT_NE(section.GetSecBaseProduct(false), nullptr);
  EXPECT_EQ(section.GetSecBaseProduct(false)->GetHeightMortar(), 50.0);
  EXPECT_TRUE(section.IsSameSecBaseProduct(&product));
  EXPECT_FALSE(section.IsSameSecBaseProduct(nullptr));
  ASSERT_NE(section.GetSecBaseConventional(false, false), nullptr);
  EXPECT_EQ(section.GetSecBaseConventional(false, false)->GetHeightMortar(), 50.0);
  EXPECT_TRUE(section.HasSecBasePlate());
  EXPECT_EQ(section.GetSecBaseConventional(false, true), nullptr);
  EXPECT_FALSE(section.HasSecBaseTopPlate());

  // This second Set passes only a top plate. The bottom base built by the first call remains, as
  // the last check of this part reads it without a null test.
  ASSERT_TRUE(section.Set(1, L"C1", nullptr, nullptr, nullptr, INT_MIN, nullptr, nullptr, nullptr, nullptr, nullptr,
                          &plate, nullptr, nullptr, INT_MIN, INT_MIN));
  ASSERT_NE(section.GetSecBaseConventional(false, true), nullptr);
  EXPECT_EQ(section.GetSecBaseConventional(false, true)->GetHeightMortar(), 0.0);
  EXPECT_TRUE(section.HasSecBaseTopPlate());
  // The bolt record of the first call belonged to the top base, which had no plate then. It must
  // not have ended up on the bottom base.
  EXPECT_EQ(section.GetSecBaseConventional(false, false)->GetSecBaseAnchorBolt(false), nullptr);

  // A bottom base without a plate does not count as having one, and asking creates nothing.
  CKelStbSecColumnS noPlate(manager.get());
  // Passing true creates an empty bottom base, which is how a base without a plate comes about
  // here. HasSecBasePlate looks for the plate, not for the base.
  noPlate.GetSecBaseConventional(true, false);
  EXPECT_FALSE(noPlate.HasSecBasePlate());
  EXPECT_EQ(noPlate.GetSecBaseConventional(false, false)->GetSecBasePlate(false), nullptr);
}

// A class derived from the S column is not an S column when its bases are named.
class DerivedColumnS : public CKelStbSecColumnS {
public:
  using CKelStbSecColumnS::CKelStbSecColumnS;
};

// Uses the element names that go with an S column: the product with the _S ending and the separate
// name for the top base. The top base is empty to show that its presence alone is kept.
const char* const kWithBases =
    "<StbSecColumn_S id=\"4\" name=\"C2\">"
    "<StbSecBaseProduct_S product_company=\"M\" product_code=\"P\" height_mortar=\"50\"/>"
    "<StbSecBaseConventional_S height_mortar=\"30\"><StbSecBaseConventional_S_Plate B_X=\"600\" B_Y=\"600\" t=\"40\" "
    "strength=\"SN490B\" D_bolthole=\"30\"/></StbSecBaseConventional_S>"
    "<StbSecBaseConventionalTop_S/>"
    "</StbSecColumn_S>";

// The same text is loaded by an S column and by a class derived from it. Only the exact class
// recognises the S column names; the derived one logs those elements as unsupported and carries
// on.
TEST(SecColumnS, BasesAreNamedAfterTheSectionsExactType) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnS section(manager.get());
  ASSERT_TRUE(LoadElementText(section, kWithBases));
  EXPECT_EQ(section.GetSecBaseConventional(false, false)->GetHeightMortar(), 30.0);
  ASSERT_NE(section.GetSecBaseConventional(false, true), nullptr);
  // The bases are written in a fixed order of product, bottom and top. The top base has neither
  // attributes nor children and is still saved as an empty element.
  EXPECT_EQ(SavedFlat(section),
            "<StbSecColumn_S id=\"4\" name=\"C2\">"
            "<StbSecBaseProduct_S product_company=\"M\" product_code=\"P\" height_mortar=\"50.000000\" />"
            "<StbSecBaseConventional_S height_mortar=\"30.000000\"><StbSecBaseConventional_S_Plate B_X=\"600.000000\" "
            "B_Y=\"600.000000\" t=\"40.000000\" strength=\"SN490B\" D_bolthole=\"30.000000\" />"
            "</StbSecBaseConventional_S><StbSecBaseConventionalTop_S /></StbSecColumn_S>");

  RecordingLog log;
  auto logged = MakeVersionManager(STB_VERSION_20, &log);
  DerivedColumnS derived(logged.get());
  ASSERT_TRUE(LoadElementText(derived, kWithBases));
  EXPECT_EQ(derived.GetSecBaseProduct(false), nullptr);
  EXPECT_EQ(derived.GetSecBaseConventional(false, true), nullptr);
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnS::Load 未対応の子要素[StbSecBaseProduct_S]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecColumnS::Load 未対応の子要素[StbSecBaseConventionalTop_S]\n"));
  const stStbSecBaseProduct product{L"M", L"P"};
  stStbSecBaseConventionalPlate plate;
  // Set does not depend on element names, so the derived section does get a product and a top base
  // here. Only the names used on saving differ.
  derived.Set(4, L"C2", nullptr, nullptr, nullptr, INT_MIN, nullptr, &product, nullptr, nullptr, nullptr, &plate,
              nullptr, nullptr, INT_MIN, INT_MIN);
  const std::string saved = SavedFlat(derived);
  // The product is written without the _S ending. The failed expectation prints the saved text,
  // since a search result alone would not show what was written.
  EXPECT_NE(saved.find("<StbSecBaseProduct product_company"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("StbSecBaseConventionalTop_S"), std::string::npos) << saved;
}

// INT_MIN is dumped as TRUE, although saving would leave the attribute out. The dump therefore
// cannot tell an unset direction from a true one.
TEST(SecColumnS, DumpShowsAnUnsetDirectionAsTrueUnderTheVersionsName) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecColumnS section(manager.get());
  const stStbSecBaseProduct product{L"M", L"P"};
  stStbSecBaseConventionalPlate plate;
  section.Set(7, L"C1", &kTwoRecords, nullptr, L"POST", INT_MIN, nullptr, &product, &plate, nullptr, nullptr,
              nullptr, nullptr, nullptr, INT_MIN, INT_MIN);
  // The product row shows the mortar height of 50 with one decimal. The plate passed to Set also
  // builds a bottom base, but the dump has no rows for it.
  EXPECT_EQ(DumpRows([&section](std::FILE* file) { section.Dump(file); }),
            L"StbSecColumn_S,id,guid,name,floor,kind_column,direction,base_type\n"
            L",7,(省略),C1,(省略),POST,TRUE,(省略)\n"
            L"StbSecSteelColumn,pos,shape,strength_main,strength_web\n"
            L",TOP,BX-1,BCR295,(省略)\n"
            L",BOTTOM,BX-2,BCR295,(省略)\n"
            L"StbSecBaseProduct,product_company,product_code,direction_type,height_mortar\n"
            L",M,P,(省略),50.0\n");

  // In 2.0 the header names the 2.0 attribute, and the figure's rows come last.
  auto manager20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnS section20(manager20.get());
  section20.Set(7, L"C1", &kTwoRecords, nullptr, nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, INT_MIN, INT_MIN);
  const std::wstring dump = DumpRows([&section20](std::FILE* file) { section20.Dump(file); });
  // The inner find stops at the first line break and the outer one, started just after it, at the
  // second. Adding 1 keeps that break, so the comparison covers exactly the section's header and
  // its row.
  EXPECT_EQ(dump.substr(0, dump.find(L'\n', dump.find(L'\n') + 1) + 1),
            L"StbSecColumn_S,id,guid,name,floor,kind_column,isReferenceDirection,base_type\n"
            L",7,(省略),C1,(省略),(省略),TRUE,(省略)\n");
  EXPECT_NE(dump.find(L"StbSecSteelFigureColumn_S,"), std::wstring::npos) << dump;
}

}  // namespace
