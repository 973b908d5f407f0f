// Tests of the column bases: the base product's version split, the conventional base's top and bottom forms,
// names by owner kind, the plate's corner band, the anchor bolt name and the rib plate's optional widths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/SteelTestSupport.h"

namespace {

// Positions a reader on the first element of the text and hands it to the callback.
template <class F>
bool WithReaderOn(const std::string& xml, F&& load) {
  // The reader lives in this call, so the callback must finish its loading before it returns and
  // must not keep a reference.
  kel::XmlReader reader;
  reader.OpenMemory(xml.data(), xml.size());
  kel::XmlNodeType type = kel::XmlNodeType::None;
  // Nodes ahead of the first element are passed over. The callback's own result is returned, so a
  // false can come from a refused load.
  while (reader.Read(&type) == kel::XmlReadResult::Ok)
    if (type == kel::XmlNodeType::Element) return load(reader);
  // Reached when the text ends, or the reader stops, before an element was found.
  return false;
}

// Saves in the top form, through the flag of SaveEx. The writer is flushed before the bytes are
// taken, and a failure of either step gives "<failed>", which cannot be mistaken for saved XML.
std::string SaveTop(CKelStbSecBaseConventional_S& base) {
  kel::MemorySink sink;
  kel::XmlWriter writer(sink);
  if (!base.SaveEx(writer, true) || !writer.Flush()) return "<failed>";
  return sink.GetBytes();
}

// Goes through LoadEx because LoadElementText has no parameter for the top flag.
bool LoadTop(CKelStbSecBaseConventional_S& base, const std::string& xml) {
  return WithReaderOn(xml, [&](kel::XmlReader& reader) { return base.LoadEx(reader, true); });
}

TEST(SecBaseProduct, WritesMortarAndDirectionOnlyIn20) {
  stStbSecBaseProduct record{L"Maker", L"P-1"};
  auto v14 = MakeVersionManager(STB_VERSION_14);
  // The owner kind is the same in both halves of the test. In 1.x it does not affect the name,
  // which stays plain; in 2.0 it adds the _S suffix.
  CKelStbSecBaseProduct old(v14.get(), SecBaseOwnerKind::ColumnS);
  old.Set(&record, 50.0);
  EXPECT_EQ(SaveElementText(old), "<StbSecBaseProduct product_company=\"Maker\" product_code=\"P-1\" />");

  auto v20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseProduct product(v20.get(), SecBaseOwnerKind::ColumnS);
  // The direction was not given here, and the expected text has no direction_type. The mortar
  // height behaves differently: 2.0 writes it even when unset.
  product.Set(&record, 50.0);
  EXPECT_EQ(SaveElementText(product),
            "<StbSecBaseProduct_S product_company=\"Maker\" product_code=\"P-1\" height_mortar=\"50.000000\" />");
  // Never given a mortar height, it is still written.
  CKelStbSecBaseProduct bare(v20.get(), SecBaseOwnerKind::ColumnCFT);
  EXPECT_EQ(SaveElementText(bare),
            "<StbSecBaseProduct_CFT product_company=\"\" product_code=\"\" height_mortar=\"0.000000\" />");
}

TEST(SecBaseProduct, ReadsEveryAttributeInEveryVersion) {
  RecordingLog log;
  auto v13 = MakeVersionManager(STB_VERSION_13, &log);
  CKelStbSecBaseProduct product(v13.get());
  // PRODUCT_COMPANY in capitals is accepted, so attribute names are matched without regard to
  // case. direction_type and height_mortar are read although 1.3 is loaded, because the version
  // split concerns writing.
  ASSERT_TRUE(LoadElementText(product, "<StbSecBaseProduct PRODUCT_COMPANY=\"M\" product_code=\"C\" "
                                       "direction_type=\"2\" height_mortar=\"30\" color=\"red\"/>"));
  EXPECT_EQ(product.GetProductCompany(), L"M");
  EXPECT_EQ(product.GetDirectionType(), 2);
  EXPECT_EQ(product.GetHeightMortar(), 30.0);
  // The whole list is compared, so the unknown color must be the one thing logged.
  EXPECT_EQ(log.lines, std::vector<std::wstring>{L"CKelStbSecBaseProduct::Load 未対応の属性[color]\n"});
  // A 2.0 owner of another kind writes the plain name, with the loaded direction.
  auto v20 = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseProduct other(v20.get(), SecBaseOwnerKind::Other);
  ASSERT_TRUE(LoadElementText(other, "<StbSecBaseProduct product_company=\"M\" direction_type=\"2\"/>"));
  EXPECT_EQ(SaveElementText(other), "<StbSecBaseProduct product_company=\"M\" product_code=\"\" "
                                    "direction_type=\"2\" height_mortar=\"0.000000\" />");
  // An element without attributes is refused, even by an object that was loaded before.
  EXPECT_FALSE(LoadElementText(other, "<StbSecBaseProduct/>"));
}

TEST(SecBaseProduct, IsSameComparesBothTextsWithCase) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseProduct product(manager.get());
  const stStbSecBaseProduct record{L"Maker", L"P-1"};
  product.Set(&record, 50.0);
  EXPECT_TRUE(product.IsSame(&record));
  // Each of the two records differs in one text and matches in the other, so a comparison that
  // looked at a single text would fail one of the checks.
  const stStbSecBaseProduct otherCase{L"maker", L"P-1"};
  const stStbSecBaseProduct otherCode{L"Maker", L"P-2"};
  EXPECT_FALSE(product.IsSame(&otherCase));
  EXPECT_FALSE(product.IsSame(&otherCode));
  EXPECT_FALSE(product.IsSame(nullptr));
  // A null record keeps the texts.
  product.Set(nullptr, 10.0);
  EXPECT_TRUE(product.IsSame(&record));
}

TEST(SecBaseProduct, DumpsTextsAsTheyAreAndNumbersByTheirUnsetText) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecBaseProduct product(manager.get(), SecBaseOwnerKind::ColumnSRC);
  const stStbSecBaseProduct record{L"", L"P-1"};
  product.Set(&record, 50.0);
  // The dump has a height_mortar column in 1.4 too, although saving in that version leaves the
  // value out. It prints one decimal, 50.0, where the saved 2.0 text has six. The empty company
  // stays an empty column; the direction that was not set prints as (省略).
  EXPECT_EQ(DumpRows([&](std::FILE* file) { product.Dump(file); }),
            L"StbSecBaseProduct,product_company,product_code,direction_type,height_mortar\n,,P-1,(省略),50.0\n");
}

// Names of a base with all three parts, by owner kind and top flag.
struct NameCase {
  SecBaseOwnerKind owner;
  bool top;
  std::string base;
  std::string part;  // the infix of the part names
};

// Builds the readable suffix of each test's name, for example ColumnCFTTop. The suffixes must be
// unique and free of punctuation, or googletest rejects them.
std::string NameCaseLabel(const testing::TestParamInfo<NameCase>& info) {
  // Indexed with the numeric value of the owner kind, so the order here has to follow the order of
  // the enumeration.
  static const char* const kOwners[] = {"ColumnS", "ColumnCFT", "ColumnSRC", "Other"};
  return std::string(kOwners[static_cast<int>(info.param.owner)]) + (info.param.top ? "Top" : "Bottom");
}

// Empty on purpose: it ties the parameter type to the test suite.
class SecBaseConventionalNames : public testing::TestWithParam<NameCase> {};

TEST_P(SecBaseConventionalNames, FollowTheOwnerKind) {
  const NameCase& c = GetParam();
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseConventional_S base(manager.get(), c.owner);
  // The records keep their default values. A part is created because its pointer is not null,
  // whatever the record holds.
  stStbSecBaseConventionalPlate plate;
  stStbSecBaseConventionalBolt bolt;
  stStbSecBaseConventionalRib rib;
  ASSERT_TRUE(base.Set(&plate, &bolt, &rib, 50.0));
  kel::MemorySink sink;
  kel::XmlWriter writer(sink);
  ASSERT_TRUE(base.SaveEx(writer, c.top));
  ASSERT_TRUE(writer.Flush());
  const std::string& text = sink.GetBytes();
  // rfind with position 0 can match at the very start alone, so this is a "starts with" check. The
  // closing bracket in the pattern proves that a top base has no attributes and that a bottom base
  // has height_mortar and nothing more.
  EXPECT_EQ(text.rfind("<" + c.base + (c.top ? ">" : " height_mortar=\"50.000000\">"), 0), 0u) << text;
  for (const char* part : {"Plate", "AnchorBolt", "RibPlate"})
    EXPECT_NE(text.find("<StbSecBaseConventional_" + c.part + "_" + part + " "), std::string::npos) << text;
  // What was written reads back under the same owner kind, parts included.
  CKelStbSecBaseConventional_S again(manager.get(), c.owner);
  // Owner kind and top flag must be the ones used for writing. Under another kind the part names
  // would be unknown and the parts skipped.
  ASSERT_TRUE(WithReaderOn(text, [&](kel::XmlReader& reader) { return again.LoadEx(reader, c.top); }));
  EXPECT_NE(again.GetSecBasePlate(false), nullptr);
  EXPECT_NE(again.GetSecBaseAnchorBolt(false), nullptr);
  EXPECT_NE(again.GetSecBaseRibPlate(false), nullptr);
}

// The base name and the part infix have to be given separately because they can differ: the bottom
// base of a CFT column is called _S while its parts carry CFT. The kind Other has no top name of
// its own and uses the same text for both flags.
INSTANTIATE_TEST_SUITE_P(
    Owners, SecBaseConventionalNames,
    testing::Values(NameCase{SecBaseOwnerKind::ColumnS, false, "StbSecBaseConventional_S", "S"},
                    NameCase{SecBaseOwnerKind::ColumnS, true, "StbSecBaseConventionalTop_S", "S"},
                    NameCase{SecBaseOwnerKind::ColumnCFT, false, "StbSecBaseConventional_S", "CFT"},
                    NameCase{SecBaseOwnerKind::ColumnCFT, true, "StbSecBaseConventionalTop_CFT", "CFT"},
                    NameCase{SecBaseOwnerKind::ColumnSRC, false, "StbSecBaseConventional_SRC", "SRC"},
                    NameCase{SecBaseOwnerKind::ColumnSRC, true, "StbSecBaseConventionalTop_SRC", "SRC"},
                    NameCase{SecBaseOwnerKind::Other, false, "StbSecBaseConventional_S", "S"},
                    NameCase{SecBaseOwnerKind::Other, true, "StbSecBaseConventional_S", "S"}),
    NameCaseLabel);

TEST(SecBaseConventional, OwnerKindSetLaterRenamesTheParts) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseConventional_S base(manager.get());
  // The plate is created before the owner kind is set, so the new kind must be passed on to a part
  // that already exists.
  base.GetSecBasePlate(true);
  base.SetOwnerKind(SecBaseOwnerKind::ColumnSRC);
  EXPECT_STREQ(base.GetElementName(), L"StbSecBaseConventional_SRC");
  EXPECT_STREQ(base.GetSecBasePlate(false)->GetElementName(), L"StbSecBaseConventional_SRC_Plate");
  // A part created afterwards takes the new kind too.
  EXPECT_STREQ(base.GetSecBaseRibPlate(true)->GetElementName(), L"StbSecBaseConventional_SRC_RibPlate");
}

TEST(SecBaseConventional, TopAndBottomAttributes) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBaseConventional_S top(manager.get(), SecBaseOwnerKind::ColumnS);
  // A head base without attributes loads and writes none; its height_mortar is taken as 0.0.
  ASSERT_TRUE(LoadTop(top, "<StbSecBaseConventionalTop_S/>"));
  EXPECT_EQ(SaveTop(top), "<StbSecBaseConventionalTop_S />");
  // The height of 75 is in the input but is not taken over: the top form leaves the value at 0.0.
  ASSERT_TRUE(LoadTop(top, "<StbSecBaseConventionalTop_S height_mortar=\"75\"/>"));
  EXPECT_EQ(top.GetHeightMortar(), 0.0);

  CKelStbSecBaseConventional_S bottom(manager.get(), SecBaseOwnerKind::ColumnS);
  // The plate in this text has an attribute and could load by itself. Its absence afterwards shows
  // that a bottom base without attributes is refused before its children are read.
  EXPECT_FALSE(LoadElementText(bottom, "<StbSecBaseConventional_S><StbSecBaseConventional_S_Plate t=\"1\"/>"
                                       "</StbSecBaseConventional_S>"));
  EXPECT_EQ(bottom.GetSecBasePlate(false), nullptr);
  // Drops the messages of the earlier loads, since the list is compared as a whole below.
  log.lines.clear();
  ASSERT_TRUE(LoadElementText(bottom, "<StbSecBaseConventional_S height_mortar=\"60\" kind=\"x\"/>"));
  EXPECT_EQ(bottom.GetHeightMortar(), 60.0);
  // Attributes are handled before the check for an empty element, which fixes the order of the two
  // lines.
  EXPECT_EQ(log.lines, (std::vector<std::wstring>{L"CKelStbSecBaseConventional_S::Load 未対応の属性[kind]\n",
                                                  L"CKelStbSecBaseConventional_S::Load 空要素のため終了\n"}));
  EXPECT_EQ(bottom.GetSecBasePlate(false), nullptr);
}

TEST(SecBaseConventional, ChildrenUnknownSkippedAndRepeatedPlateMerged) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBaseConventional_S base(manager.get(), SecBaseOwnerKind::ColumnCFT);
  // Under a CFT column the S plate name is unknown; the CFT plate read twice keeps the second's corners only.
  ASSERT_TRUE(LoadElementText(base, "<StbSecBaseConventional_S height_mortar=\"50\">"
                                    "<StbSecBaseConventional_S_Plate t=\"9\"><Inner/></StbSecBaseConventional_S_Plate>"
                                    "<StbSecBaseConventional_CFT_Plate B_X=\"500\" C1_X=\"20\" C1_Y=\"20\" t=\"25\"/>"
                                    "<!--c-->"
                                    "<StbSecBaseConventional_CFT_Plate B_Y=\"600\" C2_X=\"30\"/>"
                                    "<StbSecBaseConventional_CFT_RibPlate A1=\"1\" B1=\"2\"/>"
                                    "</StbSecBaseConventional_S>"));
  EXPECT_TRUE(log.Holds(L"CKelStbSecBaseConventional_S::Load 未対応の子要素[StbSecBaseConventional_S_Plate]\n"));
  // Nodes that are not elements, such as the XML comment between the plates, are logged by node
  // type and value and do not stop the load.
  EXPECT_TRUE(log.Holds(L"type=8 value=c\n"));
  const CKelStbSecBaseConventional_S_Plate* plate = base.GetSecBasePlate(false);
  ASSERT_NE(plate, nullptr);
  // The two plate elements end up in one object. B_X 500 and t 25 stay from the first, B_Y 600
  // comes from the second. The t of 9 belongs to the skipped S plate.
  EXPECT_EQ(plate->GetLengthX(), 500.0);
  EXPECT_EQ(plate->GetLengthY(), 600.0);
  EXPECT_EQ(plate->GetThick(), 25.0);
  // Index 0 is C1_X. The first plate gave it 20, but each load resets the corners, and the second
  // plate sets just C2_X, index 1, to 30.
  EXPECT_EQ(plate->GetCornerX(0), 0.0);
  EXPECT_EQ(plate->GetCornerX(1), 30.0);
  EXPECT_NE(base.GetSecBaseRibPlate(false), nullptr);
  EXPECT_EQ(base.GetSecBaseAnchorBolt(false), nullptr);
  // A part that fails fails the base.
  EXPECT_FALSE(LoadElementText(base, "<StbSecBaseConventional_S height_mortar=\"50\">"
                                     "<StbSecBaseConventional_CFT_AnchorBolt/></StbSecBaseConventional_S>"));
}

TEST(SecBaseConventional, SetOnlyCreatesThePartsGivenAndGetHandsOutCopies) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseConventional_S base(manager.get(), SecBaseOwnerKind::ColumnS);
  stStbSecBaseConventionalPlate plate;
  plate.thickness = 25;
  plate.lengthX = 500;
  plate.lengthY = 600;
  ASSERT_TRUE(base.Set(&plate, nullptr, nullptr, 50.0));
  EXPECT_EQ(base.GetSecBaseAnchorBolt(false), nullptr);
  EXPECT_EQ(base.GetSecBaseRibPlate(false), nullptr);
  // Corners and offsets left at zero are not written, whereas an empty strength and a zero
  // D_bolthole are.
  EXPECT_EQ(SaveElementText(base),
            "<StbSecBaseConventional_S height_mortar=\"50.000000\">\r\n"
            "  <StbSecBaseConventional_S_Plate B_X=\"500.000000\" B_Y=\"600.000000\" t=\"25.000000\" strength=\"\" "
            "D_bolthole=\"0.000000\" />\r\n"
            "</StbSecBaseConventional_S>");

  std::unique_ptr<stStbSecBaseConventionalPlate> outPlate;
  std::unique_ptr<stStbSecBaseConventionalBolt> outBolt;
  double mortar = 0;
  // A null output pointer is accepted for a part the caller does not want, here the rib. The plate
  // arrives as a new record owned by the caller, while the bolt pointer stays null because the
  // base has no bolt.
  ASSERT_TRUE(base.Get(&outPlate, &outBolt, nullptr, &mortar));
  EXPECT_EQ(mortar, 50.0);
  ASSERT_NE(outPlate, nullptr);
  EXPECT_EQ(outPlate->lengthY, 600.0);
  EXPECT_EQ(outPlate->temp, 0);
  EXPECT_EQ(outBolt, nullptr);
}

TEST(SecBaseConventional, AFailedPartWriteFailsTheBaseAndIsLoggedOnce) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_20, &log);
  CKelStbSecBaseConventional_S base(manager.get(), SecBaseOwnerKind::ColumnS);
  stStbSecBaseConventionalPlate plate;
  // XML cannot hold this character: the writer refuses the attribute.
  plate.strength = L"SN\x01";
  stStbSecBaseConventionalRib rib;
  base.Set(&plate, nullptr, &rib, 50.0);
  EXPECT_EQ(SaveElementText(base), "<failed>");
  // The part that fails writes the message. The base passes the failure on without a line of its
  // own, so one line is expected.
  EXPECT_EQ(log.lines,
            std::vector<std::wstring>{L"CKelStbSecBaseConventional_S_Plate::Save 属性[strength]の書き込みに失敗\n"});
}

TEST(SecBasePlate, CornersAndOffsetsOutsideTheBandOnly) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseConventional_S_Plate plate(manager.get(), SecBaseOwnerKind::ColumnS);
  // The element is called P because loading a plate does not check the element name. B_Y "abc" is
  // not a number and is read as 0. The band reaches 0.0001 around zero: C2_X 0.00005 and offset_Y
  // -0.0001 lie in it and are left out, 0.0002 and -0.0002 lie outside and are written.
  ASSERT_TRUE(LoadElementText(plate, "<P B_X=\"500\" B_Y=\"abc\" C2_X=\"0.00005\" C3_Y=\"0.0002\" C4_X=\"-0.0002\" "
                                     "t=\"25\" strength=\"SN490B\" D_bolthole=\"30\" offset_Y=\"-0.0001\"/>"));
  EXPECT_EQ(SaveElementText(plate),
            "<StbSecBaseConventional_S_Plate B_X=\"500.000000\" B_Y=\"0.000000\" C3_Y=\"0.000200\" "
            "C4_X=\"-0.000200\" t=\"25.000000\" strength=\"SN490B\" D_bolthole=\"30.000000\" />");
  // Read without corners or offsets, it writes none, though Set had given some.
  stStbSecBaseConventionalPlate record;
  record.corners[0] = 15;
  record.offsetX = 40;
  plate.Set(record);
  // A load first clears the corners and offsets, so the 15 and 40 from Set do not survive a text
  // that lacks them.
  ASSERT_TRUE(LoadElementText(plate, "<P t=\"9\"/>"));
  EXPECT_EQ(plate.GetCornerX(0), 0.0);
  EXPECT_EQ(plate.GetHenshinX(), 0.0);
  // An element without attributes fails and leaves the corners as they were.
  plate.Set(record);
  // The check for attributes comes before that clearing, which is why a refused load leaves the
  // old values in place.
  EXPECT_FALSE(LoadElementText(plate, "<P/>"));
  EXPECT_EQ(plate.GetCornerX(0), 15.0);
  EXPECT_EQ(plate.GetHenshinX(), 40.0);
}

TEST(SecBasePlate, SetKeepsTheBoltIdsAndAnUnsetTemp) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseConventional_S_Plate plate(manager.get());
  const double length[2] = {1, 2};
  // Gives the plate id 7, bolt ids 11 and 12 and temp 13, so that the second Set has something to
  // keep or to replace.
  plate.Set(7, 3.0, length, nullptr, nullptr, nullptr, 11, 12, 13);
  stStbSecBaseConventionalPlate record;
  record.thickness = 20;
  record.boltHoleDiameter = 26;
  record.strength = L"SS400";
  record.temp = INT_MIN;
  // The record form resets the plate's own id to INT_MIN and leaves the bolt ids alone. A temp of
  // INT_MIN counts as not given, so 13 stays, and Get hands it out again.
  plate.Set(record);
  EXPECT_EQ(plate.GetId(), INT_MIN);
  EXPECT_EQ(plate.GetIdBolt(), 11);
  EXPECT_EQ(plate.GetIdBoltNum(), 12);
  EXPECT_EQ(plate.GetTemp(), 13);
  stStbSecBaseConventionalPlate back;
  plate.Get(back);
  EXPECT_EQ(back.thickness, 20.0);
  EXPECT_EQ(back.boltHoleDiameter, 26.0);
  EXPECT_EQ(back.strength, L"SS400");
  EXPECT_EQ(back.temp, 13);
}

TEST(SecBaseAnchorBolt, NameAndFlagsFromTheRecord) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseConventional_S_AnchorBolt bolt(manager.get(), SecBaseOwnerKind::ColumnSRC);
  stStbSecBaseConventionalBolt record;
  record.kind = 1;
  record.arrangement = 2;
  // The name is built from the whole part of the diameter, cut toward zero: 24.9 gives M24.
  record.diameter = 24.9;
  record.nX = 3;
  ASSERT_TRUE(bolt.Set(record));
  EXPECT_EQ(SaveElementText(bolt),
            "<StbSecBaseConventional_SRC_AnchorBolt kind_bolt=\"HTB\" name_bolt=\"M24\" length_bolt=\"0.000000\" "
            "strength_bolt=\"\" arrangement_bolt=\"STD\" D1_X=\"0.000000\" D2_X=\"0.000000\" D1_Y=\"0.000000\" "
            "D2_Y=\"0.000000\" N_X=\"3\" N_Y=\"0\" />");
  // The negative value tells cutting from rounding down, which would give M-23.
  record.diameter = -22.7;
  ASSERT_TRUE(bolt.Set(record));
  EXPECT_EQ(bolt.GetNameBolt(), L"M-22");

  // "htb" in small letters does not match HTB and comes back as kind 0, so this value is compared
  // with case. The diameter 16.0 is recovered from the name M16. N_X is missing in the text and
  // keeps the 3 set earlier.
  ASSERT_TRUE(LoadElementText(bolt, "<B kind_bolt=\"htb\" name_bolt=\"M16\" arrangement_bolt=\"CUT\"/>"));
  stStbSecBaseConventionalBolt back;
  bolt.Get(back);
  EXPECT_EQ(back.kind, 0);
  EXPECT_EQ(back.arrangement, 1);
  EXPECT_EQ(back.diameter, 16.0);
  EXPECT_EQ(back.nX, 3);
}

TEST(SecBaseAnchorBolt, DiameterWithoutAWholeNumberIsRefused) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBaseConventional_S base(manager.get());
  stStbSecBaseConventionalBolt record;
  record.diameter = 20;
  ASSERT_TRUE(base.Set(nullptr, &record, nullptr, 50.0));
  // These values have no int form: NaN, the infinities, and numbers beyond the int range such as
  // 3.0e9 against a limit of 2147483647. Converting such a double to int is undefined in C++, so
  // the diameter must be refused before the conversion.
  for (double diameter : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), 3.0e9, -3.0e9, 1e300}) {
    record.diameter = diameter;
    record.nY = 4;
    EXPECT_FALSE(base.Set(nullptr, &record, nullptr, 50.0)) << diameter;
    // A refused diameter leaves the last valid name, M20 from the first Set, in place.
    EXPECT_EQ(base.GetSecBaseAnchorBolt(false)->GetNameBolt(), L"M20") << diameter;
  }
  std::unique_ptr<stStbSecBaseConventionalBolt> back;
  base.Get(nullptr, &back, nullptr, nullptr);
  ASSERT_NE(back, nullptr);
  // The refusal covers the name alone. The nY of 4 from the same record was stored although Set
  // returned false.
  EXPECT_EQ(back->nY, 4);
  // The largest whole numbers that fit are accepted.
  record.diameter = 2147483647.9;
  // 2147483647.9 is above the largest int but is accepted, because its whole part, 2147483647,
  // still fits. A limit check on the uncut value would refuse it.
  EXPECT_TRUE(base.Set(nullptr, &record, nullptr, 50.0));
  EXPECT_EQ(base.GetSecBaseAnchorBolt(false)->GetNameBolt(), L"M2147483647");
}

TEST(SecBaseRibPlate, SecondWidthsOptional) {
  RecordingLog log;
  auto manager = MakeVersionManager(STB_VERSION_14, &log);
  CKelStbSecBaseConventional_S_RibPlate rib(manager.get(), SecBaseOwnerKind::ColumnCFT);
  stStbSecBaseConventionalRib record;
  record.a2 = 5;
  record.b2 = 6;
  rib.Set(record);
  // The second widths 5 and 6 from Set are cleared by a load that does not mention them, so A2 and
  // B2 are missing from the saved text. N_Y "x" is read as 0.
  ASSERT_TRUE(LoadElementText(rib, "<R A1=\"10\" B1=\"20\" t=\"9\" strength=\"SS400\" N_X=\"2\" N_Y=\"x\" "
                                   "length_e_X=\"1.5\" length_e_Y=\"2.5\" gap=\"1\"/>"));
  EXPECT_EQ(SaveElementText(rib),
            "<StbSecBaseConventional_CFT_RibPlate A1=\"10.000000\" B1=\"20.000000\" t=\"9.000000\" "
            "strength=\"SS400\" N_X=\"2\" N_Y=\"0\" length_e_X=\"1.500000\" length_e_Y=\"2.500000\" />");
  EXPECT_TRUE(log.Holds(L"CKelStbSecBaseConventional_S_RibPlate::Load 未対応の属性[gap]\n"));
  ASSERT_TRUE(LoadElementText(rib, "<R A2=\"0.0002\" B2=\"-3\"/>"));
  // Just the second widths are reset on load: B1 is still 20 from the load before. They are
  // written when nonzero beyond a small band, negative values included.
  EXPECT_NE(SaveElementText(rib).find("A2=\"0.000200\" B1=\"20.000000\" B2=\"-3.000000\""), std::string::npos);
}

}  // namespace
