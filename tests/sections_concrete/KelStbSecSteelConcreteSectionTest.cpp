// Tests of the sections with steel (SRC column and beam, CFT column): their one vocabulary with the names
// and write rules that follow the version, their children in a fixed order, their setters and dump rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "ConcreteTestSupport.h"
#include "sections_concrete/KelStbSecBeamSRC.h"
#include "sections_concrete/KelStbSecColumnCFT.h"
#include "sections_concrete/KelStbSecColumnSRC.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"

namespace {

// Loads the XML into a fresh section of type T under the given version and returns what that
// section saves, flattened for comparison. The manager gets the log before the load, so the caller
// can look up messages afterwards. A refused load comes back as the text "<not loaded>", which
// lets a table row expect a failure through the same string comparison as a success.
template <class T>
std::string SavedAfterLoad(int version, const std::string& xml, RecordingLog& log) {
  auto manager = MakeVersionManager(version, &log);
  T section(manager.get());
  if (!LoadElementText(section, xml)) return "<not loaded>";
  return SavedFlat(section);
}

// One row of the table. The function pointer is what lets rows for different section classes share
// one array, since each instantiation of SavedAfterLoad has the same signature.
struct Case {
  const char* what;
  std::string (*roundTrip)(int version, const std::string& xml, RecordingLog& log);
  int version;
  const char* input;
  // Compared as a whole, so attribute order, child order and number format all count.
  const char* saved;
  const wchar_t* logged;  // a line the log holds, or null
};

// The rows also pin value formats. A height_mortar of "50" returns as 50.000000, while
// enbedded_length "250.5" is cut to the whole number 250. The CFT flags return as true in 2.0 and
// FALSE in 1.x, whatever case was read. In the 1.x SRC row an unknown StbSecFigure holds another
// of the same name: the whole outer element has to be skipped for the base product behind it to be
// read.
const Case kCases[] = {
    {"2.0 SRC column writes its children as product, conventional base, figure", &SavedAfterLoad<CKelStbSecColumnSRC>,
     STB_VERSION_20,
     "<StbSecColumn_SRC id=\"1\" guid=\"g\" name=\"S1\"><StbSecSteelFigureColumn_SRC/>"
     "<StbSecBaseConventional_SRC height_mortar=\"50\"/>"
     "<StbSecBaseProduct_SRC product_company=\"A\" product_code=\"B\"/></StbSecColumn_SRC>",
     "<StbSecColumn_SRC id=\"1\" guid=\"g\" name=\"S1\"><StbSecBaseProduct_SRC product_company=\"A\" "
     "product_code=\"B\" height_mortar=\"0.000000\" /><StbSecBaseConventional_SRC height_mortar=\"50.000000\" />"
     "<StbSecSteelFigureColumn_SRC /></StbSecColumn_SRC>",
     nullptr},
    {"1.x SRC column skips its 1.x children and keeps the guid to itself", &SavedAfterLoad<CKelStbSecColumnSRC>,
     STB_VERSION_14,
     "<StbSecColumn_SRC id=\"1\" guid=\"g\" name=\"S1\" kind_column=\"POST\" color=\"red\"><StbSecFigure>"
     "<StbSecFigure/></StbSecFigure><StbSecBaseProduct product_company=\"A\" product_code=\"B\"/>"
     "</StbSecColumn_SRC>",
     "<StbSecColumn_SRC id=\"1\" name=\"S1\" kind_column=\"POST\"><StbSecBaseProduct product_company=\"A\" "
     "product_code=\"B\" /></StbSecColumn_SRC>",
     L"CKelStbSecColumnSRC::Load 未対応の子要素[StbSecFigure]\n"},
    {"SRC column logs unknown attributes", &SavedAfterLoad<CKelStbSecColumnSRC>, STB_VERSION_20,
     "<StbSecColumn_SRC id=\"1\" name=\"S1\" color=\"red\"/>", "<StbSecColumn_SRC id=\"1\" name=\"S1\" />",
     L"CKelStbSecColumnSRC::Load 未対応の属性[color]\n"},
    {"SRC beam reads isOutIn and writes isOutin", &SavedAfterLoad<CKelStbSecBeamSRC>, STB_VERSION_20,
     "<StbSecBeam_SRC id=\"2\" name=\"B\" isOutIn=\"TRUE\" isCanti=\"false\" kind_beam=\"GIRDER\"/>",
     "<StbSecBeam_SRC id=\"2\" name=\"B\" kind_beam=\"GIRDER\" isCanti=\"false\" isOutin=\"true\" />",
     L"CKelStbSecBeamSRC::Load 空要素のため終了\n"},
    {"SRC beam skips what it does not know", &SavedAfterLoad<CKelStbSecBeamSRC>, STB_VERSION_14,
     "<StbSecBeam_SRC id=\"2\" guid=\"g\" name=\"B\"><StbSecSteelBeam pos=\"ALL\"/></StbSecBeam_SRC>",
     "<StbSecBeam_SRC id=\"2\" name=\"B\" />", L"CKelStbSecBeamSRC::Load 未対応の子要素[StbSecSteelBeam]\n"},
    {"2.0 CFT column: isReferenceDirection, base_type not written", &SavedAfterLoad<CKelStbSecColumnCFT>,
     STB_VERSION_20,
     "<StbSecColumn_CFT id=\"3\" guid=\"g\" name=\"T\" isReferenceDirection=\"TRUE\" direction=\"FALSE\" "
     "base_type=\"EXPOSE\" enbedded_length=\"250.5\"/>",
     "<StbSecColumn_CFT id=\"3\" guid=\"g\" name=\"T\" isReferenceDirection=\"true\" enbedded_length=\"250\" />",
     L"CKelStbSecColumnCFT::Load 未対応の属性[direction]\n"},
    {"1.x CFT column: direction and base_type, no guid", &SavedAfterLoad<CKelStbSecColumnCFT>, STB_VERSION_14,
     "<StbSecColumn_CFT id=\"3\" guid=\"g\" name=\"T\" direction=\"false\" isReferenceDirection=\"TRUE\" "
     "base_type=\"EXPOSE\"/>",
     "<StbSecColumn_CFT id=\"3\" name=\"T\" direction=\"FALSE\" base_type=\"EXPOSE\" />",
     L"CKelStbSecColumnCFT::Load 未対応の属性[isReferenceDirection]\n"},
    {"1.x CFT column writes its entries before the bases and no 2.0 figure", &SavedAfterLoad<CKelStbSecColumnCFT>,
     STB_VERSION_14,
     "<StbSecColumn_CFT id=\"3\" name=\"T\"><StbSecSteelFigureColumn_CFT/>"
     "<StbSecBaseConventional_S height_mortar=\"30\"/><StbSecSteelColumn_CFT pos=\"ALL\" shape=\"P1\" "
     "strength_main=\"STK400\"/></StbSecColumn_CFT>",
     "<StbSecColumn_CFT id=\"3\" name=\"T\"><StbSecSteelColumn_CFT pos=\"ALL\" shape=\"P1\" "
     "strength_main=\"STK400\" /><StbSecBaseConventional_S height_mortar=\"30.000000\" /></StbSecColumn_CFT>",
     nullptr},
    {"2.0 CFT column writes the entries too, and the figure last", &SavedAfterLoad<CKelStbSecColumnCFT>,
     STB_VERSION_20,
     "<StbSecColumn_CFT id=\"3\" name=\"T\"><StbSecSteelFigureColumn_CFT/>"
     "<StbSecBaseProduct_CFT product_company=\"A\" product_code=\"B\"/><StbSecSteelColumn_CFT pos=\"ALL\" "
     "shape=\"P1\" strength_main=\"STK400\"/></StbSecColumn_CFT>",
     "<StbSecColumn_CFT id=\"3\" name=\"T\"><StbSecSteelColumn_CFT pos=\"ALL\" shape=\"P1\" "
     "strength_main=\"STK400\" /><StbSecBaseProduct_CFT product_company=\"A\" product_code=\"B\" "
     "height_mortar=\"0.000000\" /><StbSecSteelFigureColumn_CFT /></StbSecColumn_CFT>",
     nullptr},
    {"a steel entry that fails fails the CFT column", &SavedAfterLoad<CKelStbSecColumnCFT>, STB_VERSION_14,
     "<StbSecColumn_CFT id=\"3\" name=\"T\"><StbSecSteelColumn_CFT/></StbSecColumn_CFT>", "<not loaded>", nullptr},
    {"a base that fails fails the SRC column", &SavedAfterLoad<CKelStbSecColumnSRC>, STB_VERSION_20,
     "<StbSecColumn_SRC id=\"1\" name=\"S\"><StbSecBaseConventional_SRC/></StbSecColumn_SRC>", "<not loaded>",
     nullptr},
    {"an SRC column without attributes fails", &SavedAfterLoad<CKelStbSecColumnSRC>, STB_VERSION_20,
     "<StbSecColumn_SRC/>", "<not loaded>", nullptr},
};

TEST(SteelConcreteSection, LoadAndSave) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A new log for each row keeps a message from an earlier row from satisfying a later one.
    RecordingLog log;
    EXPECT_EQ(c.roundTrip(c.version, c.input, log), c.saved);
    // Null means the log is not checked for that row. It does not claim that the log is empty.
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

// The first entry has an attribute and loads, the second has none and fails the section. What was
// read before the failure is not rolled back: the caller gets false and a column that still holds
// entry "A".
TEST(SteelConcreteSection, CftEntryThatFailsIsNotKept) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecColumnCFT column(manager.get());
  EXPECT_FALSE(LoadElementText(column, "<StbSecColumn_CFT id=\"3\" name=\"T\"><StbSecSteelColumn_CFT pos=\"A\"/>"
                                       "<StbSecSteelColumn_CFT/></StbSecColumn_CFT>"));
  // An assertion that stops the test, because the next line indexes the first entry.
  ASSERT_EQ(column.GetSecSteelColumns().size(), 1u);
  EXPECT_EQ(column.GetSecSteelColumns()[0]->GetPos(), L"A");
}

TEST(SteelConcreteSection, CftSetAppendsEntriesAndMakesTheProductOnlyWhenGiven) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnCFT column(manager.get());
  const std::vector<stStbSecSteelColumnCFT> records = {
      {L"BOTTOM", L"P-1", L"STK400"}, {L"Center", L"P-2", L"STK490"}, {L"TOP", L"P-3", L"STK400"}};
  // The 1 is read back below as the direction and the 300 as the embedded length. The null last
  // argument is the product, so no product child may appear in the saved text.
  ASSERT_TRUE(column.Set(9, L"T", records, L"1F", nullptr, nullptr, 1, L"EMBEDDED", 300, nullptr));
  ASSERT_EQ(column.GetSecSteelColumns().size(), 3u);
  // The stored position is "Center", so the match ignores case. Comparing addresses shows that the
  // result is the entry the section owns, not a copy.
  EXPECT_EQ(column.FindSecSteelColumn(L"CENTER"), column.GetSecSteelColumns()[1].get());
  // The position is matched as plain text. "ALL" is no wildcard for the three entries present.
  EXPECT_EQ(column.FindSecSteelColumn(L"ALL"), nullptr);
  EXPECT_EQ(column.FindSecSteelColumn(nullptr), nullptr);
  EXPECT_EQ(column.GetBaseType(), L"EMBEDDED");
  EXPECT_EQ(StartTag(SavedFlat(column)).find("StbSecBaseProduct"), std::string::npos);
  EXPECT_EQ(SavedFlat(column).find("StbSecBaseProduct"), std::string::npos);

  const stStbSecBaseProduct product{L"Maker", L"X-1"};
  // Null texts, INT_MIN and an empty record list all mean "not given". Records are appended rather
  // than replacing the old ones, so the count stays at 3 + 0 = 3, and direction 1 and length 300
  // survive from the first call.
  ASSERT_TRUE(column.Set(9, L"T", {}, nullptr, nullptr, nullptr, INT_MIN, nullptr, INT_MIN, &product));
  EXPECT_EQ(column.GetSecSteelColumns().size(), 3u);
  EXPECT_EQ(column.GetDirection(), 1);
  EXPECT_EQ(column.GetEnbeddedLength(), 300);
  // Set has no argument for the mortar height: a product made this way comes with 50.0. A product
  // loaded without the attribute saves 0.000000 instead, as the 2.0 CFT row of the table shows.
  EXPECT_EQ(column.GetSecBaseProduct()->GetHeightMortar(), 50.0);
  EXPECT_EQ(column.GetSecBaseProduct()->GetProductCode(), L"X-1");
}

TEST(SteelConcreteSection, SrcBeamSetStoresEachFlagFromItsOwnArgument) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecBeamSRC beam(manager.get());
  const std::vector<stStbSecSteelBeam> records = {{L"ALL", L"H-1", L"SN400", L""},
                                                  {L"END", L"H-2", L"SN400", L""}};
  // isCanti and isOutin get opposite values, 1 and 0, so a mix-up of the two arguments would show.
  // INT_MIN leaves isFoundation unset. With the 0 in front of the joint ids, the two records give
  // a single Straight entry with the values of the "ALL" record, and 5 becomes joint_id_start
  // while the unset end id is left out.
  ASSERT_TRUE(beam.Set(4, L"B", records, nullptr, L"BEAM", 1, 0, INT_MIN, 0, 5, INT_MIN));
  EXPECT_EQ(beam.GetIsCanti(), 1);
  EXPECT_EQ(beam.GetIsOutin(), 0);
  EXPECT_EQ(beam.GetIsFoundation(), INT_MIN);
  // A section never given isFoundation writes none; the figure takes the records, kind and joint ids.
  EXPECT_EQ(SavedFlat(beam),
            "<StbSecBeam_SRC id=\"4\" name=\"B\" kind_beam=\"BEAM\" isCanti=\"true\" isOutin=\"false\">"
            "<StbSecSteelFigureBeam_SRC joint_id_start=\"5\"><StbSecSteelBeam_SRC_Straight pos=\"ALL\" "
            "shape=\"H-1\" strength_main=\"SN400\" /></StbSecSteelFigureBeam_SRC></StbSecBeam_SRC>");
}

// The version rule for the guid applies when saving, not when loading, so a 1.x section can hold a
// guid that its own output lacks.
TEST(SteelConcreteSection, GuidReadFrom1xStaysInMemory) {
  auto manager = MakeVersionManager(STB_VERSION_14);
  CKelStbSecColumnSRC column(manager.get());
  ASSERT_TRUE(LoadElementText(column, "<StbSecColumn_SRC id=\"1\" guid=\"g-1\" name=\"S\"/>"));
  EXPECT_EQ(column.GetGuid(), L"g-1");
  EXPECT_EQ(SavedFlat(column), "<StbSecColumn_SRC id=\"1\" name=\"S\" />");
}

TEST(SteelConcreteSection, GettersCreateOnlyWhenAsked) {
  auto manager = MakeVersionManager(STB_VERSION_20);
  CKelStbSecColumnSRC column(manager.get());
  // The lookups with false have to come first. A child made by a call with true stays in the
  // section, and later lookups with false find it.
  EXPECT_EQ(column.GetSecBaseConventional(false), nullptr);
  EXPECT_EQ(column.GetSecSteelFigure(false), nullptr);
  EXPECT_EQ(column.GetSecBaseProduct(false), nullptr);
  ASSERT_NE(column.GetSecBaseConventional(true), nullptr);
  EXPECT_EQ(column.GetSecBaseConventional(false)->GetElementName(), std::wstring(L"StbSecBaseConventional_SRC"));
  ASSERT_NE(column.GetSecBaseProduct(true), nullptr);
  EXPECT_EQ(column.GetSecBaseProduct(false)->GetElementName(), std::wstring(L"StbSecBaseProduct_SRC"));
  CKelStbSecColumnCFT cft(manager.get());
  EXPECT_EQ(cft.GetSecBaseConventional(false), nullptr);
  // Called without an argument on a fresh section, the getter returns a child, so its default is
  // to create. Code that just wants to look must pass false.
  ASSERT_NE(cft.GetSecBaseProduct(), nullptr);
  EXPECT_EQ(cft.GetSecBaseProduct()->GetElementName(), std::wstring(L"StbSecBaseProduct_CFT"));
}

// Returns the first two lines of the section's dump, the header and the value row, and drops the
// rows that follow.
template <class T>
std::wstring OwnRows(int version, const std::string& xml) {
  auto manager = MakeVersionManager(version);
  T section(manager.get());
  if (!LoadElementText(section, xml)) return L"<not loaded>";
  const std::wstring text = DumpText([&section](std::FILE* file) { section.Dump(file); });
  const std::size_t first = text.find(L'\n');
  // The second newline is searched from just behind the first, and the + 1 keeps it in the result.
  // For "a\nb\nc\n" the newlines are at 1 and 3, so four characters are taken: "a\nb\n". With
  // fewer than two newlines the search gives npos, npos + 1 wraps to 0 and the result is empty.
  return text.substr(0, text.find(L'\n', first + 1) + 1);
}

TEST(SteelConcreteSection, DumpRows) {
  // A text that was never given prints as (省略), but the name read as "" prints as an empty column.
  // That is why two commas stand before 2F.
  EXPECT_EQ(OwnRows<CKelStbSecColumnSRC>(STB_VERSION_14, "<StbSecColumn_SRC id=\"1\" name=\"\" floor=\"2F\"/>"),
            L"StbSecColumn_SRC,id,guid,name,floor,kind_column,strength_concrete\n,1,(省略),,2F,(省略),(省略)\n");
  // isCanti is absent from the input and still prints as TRUE: the dump shows an unset flag as
  // set. isFoundation is given here but has no column.
  EXPECT_EQ(OwnRows<CKelStbSecBeamSRC>(STB_VERSION_20, "<StbSecBeam_SRC id=\"2\" name=\"B\" isFoundation=\"TRUE\" "
                                                       "isOutin=\"FALSE\"/>"),
            L"StbSecBeam_SRC,id,guid,name,floor,kind_beam,isCanti,isOutin\n"
            L",2,(省略),B,(省略),(省略),TRUE,FALSE\n");
  // The flag's column follows the version: isReferenceDirection in 2.0, direction in 1.x. It is
  // unset here and so prints TRUE, while an unset enbedded_length prints (省略) in the 1.x case
  // below.
  EXPECT_EQ(OwnRows<CKelStbSecColumnCFT>(STB_VERSION_20, "<StbSecColumn_CFT id=\"3\" name=\"T\" "
                                                         "enbedded_length=\"250\"/>"),
            L"StbSecColumn_CFT,id,guid,name,floor,kind_column,strength_concrete,isReferenceDirection,base_type,"
            L"enbedded_length\n,3,(省略),T,(省略),(省略),(省略),TRUE,(省略),250\n");
  EXPECT_EQ(OwnRows<CKelStbSecColumnCFT>(STB_VERSION_14, "<StbSecColumn_CFT id=\"3\" name=\"T\" direction=\"FALSE\"/>"),
            L"StbSecColumn_CFT,id,guid,name,floor,kind_column,strength_concrete,direction,base_type,"
            L"enbedded_length\n,3,(省略),T,(省略),(省略),(省略),FALSE,(省略),(省略)\n");
}

}  // namespace
