// Tests of the section catalogue in whole documents: every kind read and written in its list order, the
// catalogue's log texts, the manager's section and shape operations, the searches and unique names.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <vector>

#include "core/KelStbGridTestSupport.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "platform/Codec.h"
#include "sections_concrete/KelStbSecBarArrangementBeamRC.h"
#include "sections_concrete/KelStbSecBarArrangementColumnRC.h"
#include "sections_concrete/KelStbSecBarArrangementFoundationRC.h"
#include "sections_concrete/KelStbSecBeamRC.h"
#include "sections_concrete/KelStbSecColumnRC.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecFoundationRC.h"
#include "sections_concrete/KelStbSections.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBaseConventional_S_Plate.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_concrete/KelStbSecPileRC.h"
#include "sections_concrete/KelStbSecPileS.h"
#include "sections_steel/KelStbSecBeamS.h"
#include "sections_steel/KelStbSecBraceS.h"
#include "sections_steel/KelStbSecColumnS.h"
#include "sections_steel/KelStbSecSteel.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBrace.h"
#include "sections_steel/KelStbSecSteelColumn.h"

namespace {

// Dereferences each link unchecked, so the manager must already hold a root, a model and a
// catalogue. The tests also call it on a manager that has loaded nothing. The reference is not
// const, so that a test can add or set sections through it.
CKelStbSections& Sections(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetSections(); }

// The names of the section elements directly inside "StbSections", in the order they were written.
std::vector<std::string> SectionOrder(const std::string& saved) {
  // Scans the tags by hand and keeps a nesting depth. For <A/><B><C/></B> it takes A at depth 0,
  // takes B and goes to depth 1, passes over C, and returns to 0 at the end tag of B, which gives
  // A and B. A text without the catalogue gives an empty list.
  std::vector<std::string> names;
  const std::string flat = Flat(saved);
  std::size_t at = flat.find("<StbSections");
  if (at == std::string::npos) return names;
  int depth = 0;
  // Searching from at + 1 steps past the tag just handled; on the first round that is the opening
  // tag of StbSections itself, which therefore is not listed.
  for (at = flat.find('<', at + 1); at != std::string::npos; at = flat.find('<', at + 1)) {
    if (flat.compare(at, 2, "</") == 0) {
      // An end tag at depth 0 closes StbSections. Stopping there keeps elements that follow the
      // catalogue in the model out of the list.
      if (depth == 0) break;
      --depth;
      continue;
    }
    // The name ends at the first blank, slash or closing bracket, so <StbSecSteel>, <StbSecSteel/>
    // and <StbSecSteel name="A"> give the same text.
    const std::size_t end = flat.find_first_of(" />", at + 1);
    const std::size_t close = flat.find('>', at);
    if (depth == 0) names.push_back(flat.substr(at + 1, end - at - 1));
    // A self-closed element has no end tag to take the depth down again, so it must not raise it.
    // The test looks at the character before the first '>' and thus expects no such character
    // inside an attribute value.
    if (flat[close - 1] != '/') ++depth;
  }
  return names;
}

// Dumps the manager to a file of its own and gives the text back.
std::wstring DumpText(CKelStbManager& manager) {
  // The process id in the name keeps test processes that run side by side from overwriting each
  // other's dump. Calls within one process share the name, which works because each call reads and
  // removes its file before it returns.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kel_sections_dump_" + std::to_string(::getpid()) + ".csv");
  EXPECT_TRUE(manager.Dump(path.wstring().c_str()));
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. The empty braces are the end-of-stream iterator.
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);
  std::wstring text;
  // The dump is written in code page 932. It is decoded to wide text here, so that the tests can
  // search it with wide literals.
  EXPECT_TRUE(kel::DecodeCp932(bytes, text));
  return text;
}

// Joins the lines without a separator, since the log texts compared in these tests carry their own
// line break. The result is used as the message of a failed expectation.
std::string AllLines(const RecordingLog& log) {
  std::wstring all;
  for (const std::wstring& line : log.lines) all += line;
  return kel::ToUtf8(all);
}

// Every kind of section as a file of the version writes it, in the reverse of the catalogue's order, with a
// precast pile product and an element of another name among them.
struct DocumentCase {
  const char* version;
  const char* sections;
};

// The reversed order makes the save test meaningful: sections written in list order cannot simply
// have kept the order they were read in. The two documents describe similar sections in the form
// of their version. In 1.4 the covers and bar diameters are attributes of the section and counts
// are named count_; in 2.0.2 they sit on the bar arrangement and its bars, with counts named N_.
const DocumentCase kDocuments[] = {
    {"1.4",
     "<StbSecSteel><StbSecPipe name=\"P-216.3x8.2\" D=\"216.3\" t=\"8.2\"/></StbSecSteel>"
     "<StbSecPile_S id=\"11\" name=\"PS1\"/>"
     "<StbSecPileProduct id=\"20\" name=\"PC\"><StbSecPileProduct_PHC id_order=\"1\"/></StbSecPileProduct>"
     "<StbSecPile_RC id=\"10\" name=\"P1\" strength_concrete=\"Fc24\" depth_cover=\"100\"><StbSecFigure>"
     "<StbSecStraight D=\"1200\"/></StbSecFigure></StbSecPile_RC>"
     "<StbSecFoundation_RC id=\"9\" name=\"F1\" strength_concrete=\"Fc24\" depth_cover_top=\"70\" "
     "depth_cover_bottom=\"70\" depth_cover_side=\"70\"><StbSecFigure><StbSecRect DX=\"2000\" DY=\"2000\" "
     "depth=\"1000\"/></StbSecFigure><StbSecBar_Arrangement><StbSecRect pos=\"X_BOTTOM\" D=\"D19\" count=\"10\"/>"
     "</StbSecBar_Arrangement></StbSecFoundation_RC>"
     "<StbSecBrace_S id=\"8\" name=\"V1\" floor=\"2\" kind_brace=\"VERTICAL\"><StbSecSteelBrace pos=\"ALL\" "
     "shape=\"L-65x65x6\" strength_main=\"SS400\" strength_web=\"SS400\"/></StbSecBrace_S>"
     "<StbSecBeam_SRC id=\"7\" name=\"SRG1\" floor=\"2\" kind_beam=\"GIRDER\"/>"
     "<StbSecBeam_S id=\"6\" name=\"SG1\" floor=\"2\" kind_beam=\"GIRDER\" isCanti=\"FALSE\"><StbSecSteelBeam "
     "pos=\"ALL\" shape=\"H-600x200x11x17\" strength_main=\"SN490B\" strength_web=\"SN490B\"/></StbSecBeam_S>"
     "<StbSecBeam_RC id=\"5\" name=\"G1\" floor=\"2\" kind_beam=\"GIRDER\" isFoundation=\"FALSE\" "
     "isCanti=\"FALSE\" D_reinforcement_main=\"D25\" D_stirrup=\"D13\" strength_concrete=\"Fc24\">"
     "<StbSecFigure><StbSecStraight width=\"400\" depth=\"800\"/></StbSecFigure><StbSecBar_Arrangement>"
     "<StbSecBeam_Same_Section count_main_top_1st=\"4\" count_main_bottom_1st=\"4\" count_stirrup=\"2\" "
     "pitch_stirrup=\"200\"/></StbSecBar_Arrangement></StbSecBeam_RC>"
     "<StbSecColumn_SRC id=\"4\" name=\"SRC1\" floor=\"1\" kind_column=\"COLUMN\"/>"
     "<StbSecColumn_CFT id=\"3\" name=\"CFT1\" floor=\"1\" kind_column=\"COLUMN\" strength_concrete=\"Fc36\">"
     "<StbSecSteelColumn_CFT pos=\"ALL\" shape=\"P-216.3x8.2\" strength_main=\"STK400\"/>"
     "</StbSecColumn_CFT>"
     "<StbSecColumn_S id=\"2\" name=\"C1\" floor=\"1\" kind_column=\"COLUMN\" direction=\"TRUE\" "
     "base_type=\"EXPOSE\"><StbSecSteelColumn pos=\"ALL\" shape=\"BX-400x400x19\" strength_main=\"BCR295\" "
     "strength_web=\"BCR295\"/></StbSecColumn_S>"
     "<StbOther/>"
     "<StbSecColumn_RC id=\"1\" name=\"RC1\" floor=\"1\" kind_column=\"COLUMN\" D_reinforcement_main=\"D25\" "
     "D_reinforcement_band=\"D13\" strength_concrete=\"Fc24\"><StbSecFigure><StbSecRect DX=\"600\" DY=\"600\"/>"
     "</StbSecFigure><StbSecBar_Arrangement><StbSecRect_Column_Same count_main_X_1st=\"4\" "
     "count_main_Y_1st=\"4\" count_main_total=\"12\" pitch_band=\"100\" count_band_dir_X=\"2\" "
     "count_band_dir_Y=\"2\"/></StbSecBar_Arrangement></StbSecColumn_RC>"},
    {"2.0.2",
     "<StbSecSteel><StbSecPipe name=\"P-216.3x8.2\" D=\"216.3\" t=\"8.2\"/></StbSecSteel>"
     "<StbSecPile_S id=\"11\" name=\"PS1\"><StbSecFigurePile_S><StbSecPile_S_Straight "
     "id_order=\"1\" length_pile=\"10000\" D=\"500\" t=\"9\" strength=\"SKK400\"/></StbSecFigurePile_S>"
     "</StbSecPile_S>"
     "<StbSecPileProduct id=\"20\" name=\"PC\"><StbSecPileProduct_PHC id_order=\"1\"/></StbSecPileProduct>"
     "<StbSecPile_RC id=\"10\" name=\"P1\" strength_concrete=\"Fc24\"><StbSecFigurePile_RC>"
     "<StbSecPile_RC_Straight D=\"1200\"/></StbSecFigurePile_RC></StbSecPile_RC>"
     "<StbSecFoundation_RC id=\"9\" name=\"F1\" strength_concrete=\"Fc24\">"
     "<StbSecFigureFoundation_RC><StbSecFoundation_RC_Rect width_X=\"2000\" width_Y=\"2000\" depth=\"1000\"/>"
     "</StbSecFigureFoundation_RC><StbSecBarArrangementFoundation_RC depth_cover_top=\"70\" "
     "depth_cover_bottom=\"70\" depth_cover_side=\"70\"><StbSecBarFoundation_RC_Rect pos=\"X_BOTTOM\" "
     "D=\"D19\" N=\"10\"/></StbSecBarArrangementFoundation_RC></StbSecFoundation_RC>"
     "<StbSecBrace_S id=\"8\" guid=\"g8\" name=\"V1\" floor=\"2\" kind_brace=\"VERTICAL\">"
     "<StbSecSteelFigureBrace_S><StbSecSteelBrace_S_Same shape=\"L-65x65x6\" strength_main=\"SS400\"/>"
     "</StbSecSteelFigureBrace_S></StbSecBrace_S>"
     "<StbSecBeam_SRC id=\"7\" guid=\"g7\" name=\"SRG1\" floor=\"2\" kind_beam=\"GIRDER\"/>"
     "<StbSecBeam_S id=\"6\" guid=\"g6\" name=\"SG1\" floor=\"2\" kind_beam=\"GIRDER\" isCanti=\"false\">"
     "<StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight pos=\"ALL\" shape=\"H-600x200x11x17\" "
     "strength_main=\"SN490B\"/></StbSecSteelFigureBeam_S></StbSecBeam_S>"
     "<StbSecBeam_RC id=\"5\" name=\"G1\" floor=\"2\" kind_beam=\"GIRDER\" isFoundation=\"false\" "
     "isCanti=\"false\" strength_concrete=\"Fc24\"><StbSecFigureBeam_RC><StbSecBeam_RC_Straight width=\"400\" "
     "depth=\"800\"/></StbSecFigureBeam_RC><StbSecBarArrangementBeam_RC depth_cover_left=\"40\" "
     "depth_cover_right=\"40\" depth_cover_top=\"40\" depth_cover_bottom=\"40\"><StbSecBarBeam_RC_Same "
     "D_main=\"D25\" D_stirrup=\"D13\" N_main_top_1st=\"4\" N_main_bottom_1st=\"4\" N_stirrup=\"2\" "
     "pitch_stirrup=\"200\" strength_main=\"SD390\" strength_stirrup=\"SD295\"/></StbSecBarArrangementBeam_RC>"
     "</StbSecBeam_RC>"
     "<StbSecColumn_SRC id=\"4\" guid=\"g4\" name=\"SRC1\" floor=\"1\" kind_column=\"COLUMN\">"
     "<StbSecSteelFigureColumn_SRC/><StbSecBaseConventional_SRC height_mortar=\"50\"/>"
     "<StbSecBaseProduct_SRC product_company=\"A\" product_code=\"B\"/></StbSecColumn_SRC>"
     "<StbSecColumn_CFT id=\"3\" guid=\"g3\" name=\"CFT1\" floor=\"1\" kind_column=\"COLUMN\" "
     "strength_concrete=\"Fc36\"><StbSecSteelFigureColumn_CFT><StbSecSteelColumn_CFT_Same "
     "shape=\"P-216.3x8.2\" strength=\"STK400\"/></StbSecSteelFigureColumn_CFT></StbSecColumn_CFT>"
     "<StbSecColumn_S id=\"2\" guid=\"g2\" name=\"C1\" floor=\"1\" kind_column=\"COLUMN\" "
     "isReferenceDirection=\"true\"><StbSecSteelFigureColumn_S><StbSecSteelColumn_S_Same "
     "shape=\"BX-400x400x19\" strength_main=\"BCR295\"/></StbSecSteelFigureColumn_S></StbSecColumn_S>"
     "<StbOther/>"
     "<StbSecColumn_RC id=\"1\" name=\"RC1\" floor=\"1\" kind_column=\"COLUMN\" "
     "strength_concrete=\"Fc24\"><StbSecFigureColumn_RC><StbSecColumn_RC_Rect width_X=\"600\" width_Y=\"600\"/>"
     "</StbSecFigureColumn_RC><StbSecBarArrangementColumn_RC depth_cover_start_X=\"40\" "
     "depth_cover_end_X=\"40\" depth_cover_start_Y=\"40\" depth_cover_end_Y=\"40\"><StbSecBarColumn_RC_RectSame "
     "D_main=\"D25\" D_band=\"D13\" strength_main=\"SD390\" strength_band=\"SD295\" N_main_X_1st=\"4\" "
     "N_main_Y_1st=\"4\" N_main_total=\"12\" pitch_band=\"100\" N_band_direction_X=\"2\" "
     "N_band_direction_Y=\"2\"/></StbSecBarArrangementColumn_RC></StbSecColumn_RC>"},
};

class SectionDocument : public ::testing::TestWithParam<DocumentCase> {};

// Loads a document, checks what the log says was left out, saves it, reloads the saved text and
// then looks at single sections and the dump. The expected list is used twice, for the saved
// elements and, with its last name replaced, for the dump rows.
TEST_P(SectionDocument, EveryKindLoadsAndSavesInListOrder) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The load must succeed although the document holds a product and an element the catalogue does
  // not take; both are logged and passed over.
  ASSERT_TRUE(LoadText(manager, GridDocument(GetParam().version,
                                             "<StbSections>" + std::string(GetParam().sections) + "</StbSections>")));
  EXPECT_TRUE(log.Holds(L"CKelStbSections::Load 既製コンクリート杭は未対応のため除外\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbSections::Load 未対応の子要素[StbOther]\n"));
  // Nothing else of a file as other tools write it goes unread.
  int unread = 0;
  // The comparison yields a bool, so each log line with that word adds 1. The product and StbOther
  // account for the expected 2; an attribute or child added to the documents that the loader does
  // not know raises the count.
  for (const std::wstring& line : log.lines) unread += line.find(L"未対応") != std::wstring::npos;
  EXPECT_EQ(unread, 2) << AllLines(log);

  const std::string saved = SaveText(manager);
  // StbSecPileProduct and StbOther are missing from this list because they were skipped on loading
  // and so cannot be written back.
  const std::vector<std::string> expected = {
      "StbSecColumn_RC", "StbSecColumn_S", "StbSecColumn_CFT", "StbSecColumn_SRC",    "StbSecBeam_RC",
      "StbSecBeam_S",    "StbSecBeam_SRC", "StbSecBrace_S",    "StbSecFoundation_RC", "StbSecPile_RC",
      "StbSecPile_S",    "StbSecSteel"};
  EXPECT_EQ(SectionOrder(saved), expected) << saved;
  // What was written reads back into the same document.
  CKelStbManager again;
  ASSERT_TRUE(LoadText(again, saved));
  // Comparing the full text also covers attribute values and number formatting, which the list of
  // names above does not.
  EXPECT_EQ(SaveText(again), saved);

  const CKelStbSections& sections = Sections(manager);
  EXPECT_EQ(sections.GetSecColumnS(2)->GetName(), L"C1");
  EXPECT_EQ(sections.GetSecColumnRC(2), nullptr);  // ids are looked for per kind
  // Every section has its rows in the dump, in list order.
  const std::wstring dump = DumpText(manager);
  // Each search starts at the row found before it, so a row that comes too early is not found.
  // After a miss the position stays where it was, and the later names are still checked from the
  // last good row.
  std::size_t at = 0;
  std::vector<std::string> rows = expected;
  rows.back() = "StbSecPipe";  // the shape library writes its shapes' rows
  for (const std::string& name : rows) {
    // The line break before and the comma after the name pin down the whole first cell. Without
    // the comma, StbSecColumn_S would also match a row of StbSecColumn_SRC.
    const std::size_t found = dump.find(L"\n" + std::wstring(name.begin(), name.end()) + L",", at);
    EXPECT_NE(found, std::wstring::npos) << name << "\n" << kel::ToUtf8(dump);
    if (found != std::wstring::npos) at = found;
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, SectionDocument, ::testing::ValuesIn(kDocuments));

// The pile comes first in the document and the column last, after the product. The column is spelt
// in lower case, which the loader is expected to accept, and it is written back with its usual
// capitals.
TEST(SectionCatalogue, WritesTheRcColumnBeforeThePileAndGoesOnAfterAProduct) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbSections><StbSecPile_RC id=\"1\" name=\"P1\"/>"
                                                    "<StbSecPileProduct id=\"2\"><StbSecPileProduct_PHC/>"
                                                    "<StbSecColumn_RC id=\"9\" name=\"inner\"/></StbSecPileProduct>"
                                                    "<stbseccolumn_rc id=\"3\" name=\"C1\"/></StbSections>")));
  EXPECT_TRUE(log.Holds(L"CKelStbSections::Load 既製コンクリート杭は未対応のため除外\n"));
  const std::vector<std::string> expected = {"StbSecColumn_RC", "StbSecPile_RC"};
  EXPECT_EQ(SectionOrder(SaveText(manager)), expected);
  // The column with id 9 stands inside the product. Were the product's children read as sections,
  // it would turn up here and as another entry in the saved order.
  EXPECT_EQ(Sections(manager).GetSecColumnRC(9), nullptr);  // the product is skipped whole
  EXPECT_EQ(Sections(manager).GetSecColumnRC(3)->GetName(), L"C1");
}

// The steel column has neither id nor name and fails to load, and that fails the whole document.
// What was read before it stays in the catalogue, so a failed load is not rolled back: beam 1 is
// there, beam 2 after the failure was not read.
TEST(SectionCatalogue, ASectionThatFailsStopsTheLoad) {
  RecordingLog log;
  CKelStbManager manager(&log);
  EXPECT_FALSE(LoadText(manager, GridDocument("2.0", "<StbSections><StbSecBeam_S id=\"1\" name=\"B1\"/>"
                                                     "<StbSecColumn_S/><StbSecBeam_S id=\"2\" name=\"B2\"/>"
                                                     "</StbSections>")));
  EXPECT_NE(Sections(manager).GetSecBeamS(1), nullptr);
  EXPECT_EQ(Sections(manager).GetSecBeamS(2), nullptr);
  // The failing section itself is not left behind in its list half filled.
  EXPECT_TRUE(Sections(manager).GetSecColumnS().empty());
}

// Two edge cases of the catalogue: one with no children, which is no error and is written back as
// an empty element, and one with two shape libraries.
TEST(SectionCatalogue, EmptyCatalogueAndRepeatedLibraries) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4", "<StbSections/>")));
  EXPECT_TRUE(log.Holds(L"CKelStbSections::Load 空要素のため終了\n"));
  EXPECT_NE(SavedModel(manager).find("<StbSections />"), std::string::npos) << SavedModel(manager);

  CKelStbManager two;
  ASSERT_TRUE(LoadText(two, GridDocument("1.4", "<StbSections><StbSecSteel><StbSecPipe name=\"A\" D=\"1\" "
                                                "t=\"1\"/></StbSecSteel><StbSecSteel><StbSecPipe name=\"B\" "
                                                "D=\"2\" t=\"1\"/></StbSecSteel></StbSections>")));
  // Each StbSecSteel becomes a library of its own instead of being merged into the first. The
  // getter without an argument gives the first, and the save writes both in the order they were
  // read.
  ASSERT_EQ(Sections(two).GetSecSteels().size(), 2u);
  EXPECT_EQ(Sections(two).GetSecSteel(), Sections(two).GetSecSteels().front().get());
  const std::string saved = SavedModel(two);
  EXPECT_LT(saved.find("name=\"A\""), saved.find("name=\"B\"")) << saved;
}

// Both StbSections elements feed the same list, which ends up as 5 "A", 5 "B", 6 "A". Ids and
// names may repeat in it, and lookups settle on the first match in that order.
TEST(SectionCatalogue, ASecondCatalogueAppendsAndTheFirstOfAnIdIsFound) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbSections><StbSecBeam_S id=\"5\" name=\"A\"/></StbSections>"
                                                    "<StbSections><StbSecBeam_S id=\"5\" name=\"B\"/>"
                                                    "<StbSecBeam_S id=\"6\" name=\"A\"/></StbSections>")));
  ASSERT_EQ(Sections(manager).GetSecBeamS().size(), 3u);
  // Two sections have id 5. The lookup gives the one named A, as it was read first.
  EXPECT_EQ(Sections(manager).GetSecBeamS(5)->GetName(), L"A");
  EXPECT_EQ(manager.FindSecBeamS(L"A", nullptr, nullptr, INT_MIN), 5);
  // The search by name finds the second section and returns its id, 5. Since ids repeat here,
  // looking that id up again leads to section A, not to the one the search matched.
  EXPECT_EQ(manager.FindSecBeamS(L"B", nullptr, nullptr, INT_MIN), 5);
  const std::string saved = SavedModel(manager);
  // B was read before the beam with id 6 and must also be written before it, so the second
  // catalogue goes to the end of the list in its own order.
  EXPECT_LT(saved.find("name=\"B\""), saved.find("id=\"6\"")) << saved;
}

// The dump names a member's section beside its id when the catalogue holds one.
TEST(SectionCatalogue, MemberRowsNameTheirSections) {
  // Column 20 refers to section 12, which exists, and column 21 to section 13, which does not. The
  // missing section is no load error; its id is then shown alone.
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbNodes><StbNode id=\"1\" x=\"0\" y=\"0\" z=\"0\"/><StbNode "
                                             "id=\"2\" x=\"0\" y=\"0\" z=\"3000\"/></StbNodes><StbMembers>"
                                             "<StbColumns><StbColumn id=\"20\" name=\"A\" idNode_bottom=\"1\" "
                                             "idNode_top=\"2\" rotate=\"0\" id_section=\"12\" "
                                             "kind_structure=\"S\"/><StbColumn id=\"21\" name=\"B\" "
                                             "idNode_bottom=\"1\" idNode_top=\"2\" rotate=\"0\" "
                                             "id_section=\"13\" kind_structure=\"S\"/></StbColumns>"
                                             "</StbMembers><StbSections><StbSecColumn_S id=\"12\" name=\"C1\"/>"
                                             "</StbSections>")));
  const std::wstring dump = DumpText(manager);
  EXPECT_NE(dump.find(L",12(C1),"), std::wstring::npos) << kel::ToUtf8(dump);
  // The comma directly after 13 proves that no bracketed name was added.
  EXPECT_NE(dump.find(L",13,"), std::wstring::npos) << kel::ToUtf8(dump);
  std::wstring label;
  manager.GetSecColumnSLabel(label, 12);
  EXPECT_EQ(label, L"12(C1)");
  // Section 12 is a column, so the beam label finds no name for it and falls back to the bare id.
  // This also shows that the label text is replaced, since it still held 12(C1) from the call
  // before.
  manager.GetSecBeamSLabel(label, 12);
  EXPECT_EQ(label, L"12");
  // A name is shown as it is, never read as a format.
  ASSERT_EQ(manager.AddSecBraceS(L"%s%d", nullptr, nullptr, nullptr, INT_MIN, INT_MIN, nullptr), 22);
  manager.GetSecBraceSLabel(label, 22);
  EXPECT_EQ(label, L"22(%s%d)");
}

// The name is accepted when the section is added, which is why both calls return ids. The fault
// shows on saving, where the failed attribute must make the whole save fail and not just leave the
// attribute out.
TEST(SectionCatalogue, AFailedSectionWriteFailsTheSave) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // A control character cannot be written in XML.
  ASSERT_EQ(manager.AddSecBeamS(L"G\x01", nullptr, nullptr, nullptr, INT_MIN, 0, INT_MIN, INT_MIN), 1);
  ASSERT_EQ(manager.AddSecBraceS(L"V1", nullptr, nullptr, nullptr, INT_MIN, INT_MIN, nullptr), 2);
  EXPECT_EQ(SaveText(manager), "<failed>");
  // The log names the section kind and the attribute, which is how a user can find the entry that
  // blocked the save.
  EXPECT_TRUE(log.Holds(L"CKelStbSecBeamS::Save 属性[name]の書き込みに失敗\n")) << AllLines(log);
}

}  // namespace

namespace {

// Adds a column between nodes 1 and 2 with the given section. DBL_MIN stands for a number that is
// not given, as INT_MIN does for integers and nullptr for texts. It is the smallest positive
// normal double, so 0.0 remains a value that can be given, as the rotation here is.
int AddColumnOn(CKelStbManager& manager, int section) {
  return manager.AddColumn(L"C", 1, 2, 0.0, section, L"S", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                           DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr, DBL_MIN, DBL_MIN,
                           nullptr, nullptr, -1);
}

// The bar sets are passed as pairs of diameter and count in the order X bottom, Y bottom, X top, Y
// top and horizontal. The caller controls the X top pair and the chamfers; Y top is left out with
// two null pointers, so no test using this helper expects a Y_TOP set.
int AddFooting(CKelStbManager& manager, const wchar_t* name, const double* chamfers, const double* xTop,
               const int* xTopCount) {
  const double size[3] = {2000, 1800, 900};
  const double d = 19;
  const int n = 8;
  return manager.AddSecFoundationRC(name, size, chamfers, &d, &n, &d, &n, xTop, xTopCount, nullptr, nullptr, &d, &n,
                                    L"Fc24", 70, 70, 70);
}

// Uses the shorter overload, which makes a strip footing. Its four bar sets run main bottom,
// transverse bottom, main top, transverse top. Main bars are given by diameter and pitch,
// transverse bars by diameter and count, so the pointers alternate between pitch and n.
int AddStrip(CKelStbManager& manager) {
  const double size[2] = {1200, 600};
  const double d = 16;
  const double pitch = 200;
  const int n = 6;
  return manager.AddSecFoundationRC(L"FG1", size, &d, &pitch, &d, &n, &d, &pitch, &d, &n, L"Fc24", 70, 70, 70);
}

// The counts are either null or 18 numbers, six layers for each of start, centre and end. The name
// and the remaining values are fixed, so sections made by this helper differ in their counts and
// id alone.
int AddBeamRC(CKelStbManager& manager, const int* counts) {
  const double size[2] = {400, 800};
  const int stirrups = 2;
  const double pitch = 100;
  return manager.AddSecBeamRC(L"G1", size, L"D25", counts, L"D13", &stirrups, &pitch, L"2", L"GIRDER", 0, 0, INT_MIN,
                              nullptr, nullptr, nullptr, nullptr, nullptr, L"Fc24", L"SD390", nullptr, L"SD295",
                              nullptr, nullptr, 40, 40, 40, 40, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, nullptr);
}

// A model of every section kind built through the manager alone, with the document of that version.
class BuiltModel : public ::testing::TestWithParam<const char*> {};

// Builds the model through the manager, saves it, loads it twice more and compares the texts. The
// expected ids are written out because nodes, members and sections draw on the same counter; a
// call added in between shifts the numbers after it.
TEST_P(BuiltModel, SavesAndReloadsIntoTheSameSections) {
  CKelStbManager manager;
  // Without a version no document is loaded, and the calls below work on the manager as
  // constructed. With one, an otherwise plain document of that version is loaded first, which
  // decides the form the new sections are made in.
  if (*GetParam()) {
    ASSERT_TRUE(LoadText(manager, GridDocument(GetParam(), "")));
  }
  EXPECT_EQ(manager.AddNode(0, 0, 0, false, nullptr, INT_MIN), 1);
  EXPECT_EQ(manager.AddNode(0, 0, 3000, false, nullptr, INT_MIN), 2);
  const std::vector<stStbSecSteelColumn> columns = {{L"ALL", L"H-400x400x13x21", L"SN490B", L"SN490B"}};
  // Just the thickness and the two lengths are set; the other fields of the plate keep what the
  // type gives them by default.
  stStbSecBaseConventionalPlate plate;
  plate.thickness = 40;
  plate.lengthX = 700;
  plate.lengthY = 700;
  EXPECT_EQ(manager.AddSecColumnS(L"C1", &columns, L"1", L"COLUMN", 1, L"EXPOSE", nullptr, &plate, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, INT_MIN, INT_MIN),
            3);
  // Refers to the steel column section made just above, which must therefore have received id 3.
  EXPECT_EQ(AddColumnOn(manager, 3), 4);
  const std::vector<stStbSecSteelBeam> beams = {{L"ALL", L"H-600x200x11x17", L"SN490B", L"SN490B"}};
  EXPECT_EQ(manager.AddSecBeamS(L"G1", &beams, L"2", L"GIRDER", 0, 0, INT_MIN, INT_MIN), 5);
  const std::vector<stStbSecSteelBrace> braces = {{L"ALL", L"L-65x65x6", L"SS400", L"SS400"}};
  EXPECT_EQ(manager.AddSecBraceS(L"V1", &braces, L"2", L"VERTICAL", INT_MIN, INT_MIN, nullptr), 6);
  const double size[2] = {600, 700};
  EXPECT_EQ(manager.AddSecColumnRC(L"RC1", size, 50.0, L"1", L"COLUMN"), 7);
  // Three equal groups of six, so the beam gets a single bar set for its whole length.
  const int counts[18] = {4, 2, 0, 0, 2, 4, 4, 2, 0, 0, 2, 4, 4, 2, 0, 0, 2, 4};
  EXPECT_EQ(AddBeamRC(manager, counts), 8);
  // The pair at the second corner is cut by 100 on both sides, which makes footing 9 an octagon;
  // the reloaded section is checked for that further down.
  const double chamfers[8] = {0, 0, 100, 100, 0, 0, 0, 0};
  const double d = 22;
  const int n = 10;
  EXPECT_EQ(AddFooting(manager, L"F1", chamfers, &d, &n), 9);
  EXPECT_EQ(AddStrip(manager), 10);
  EXPECT_EQ(manager.AddSecPileRC(L"P1", 1200, L"Fc24", 100, 150), 11);
  EXPECT_EQ(manager.AddSecPileS(L"PS1", 10000, 500, 9, L"SKK400"), 12);
  // Shapes are known by name and take no id. That is why the node added after them gets 13,
  // directly after the steel pile with 12.
  EXPECT_TRUE(manager.AddSecRollH(L"H-400x400x13x21", L"H", 400, 400, 13, 21, 22));
  EXPECT_TRUE(manager.AddSecRollL(L"L-65x65x6", L"L", 65, 65, 6, 6, 8.5, 3, 1));
  const double pipe[2] = {216.3, 8.2};
  EXPECT_EQ(manager.FindSecSteelName(4, L"", pipe, INT_MIN), L"PIPE-216.3x8.2");
  EXPECT_EQ(manager.AddNode(1, 0, 0, false, nullptr, INT_MIN), 13);  // one counter for every kind

  const std::string saved = SaveText(manager);
  CKelStbManager reloaded;
  ASSERT_TRUE(LoadText(reloaded, saved));
  const std::string again = SaveText(reloaded);
  // A 1.x document reads a rectangle's missing depth as 0 and keeps no steel pile segments, so it settles
  // after one reading; a 2.0 document reads back exactly.
  if (*GetParam()) {
    EXPECT_EQ(again, saved);
  }
  // The second text is loaded and saved once more. This holds for both parameters and shows that a
  // document stops changing after its first reading, even where that reading altered it.
  CKelStbManager third;
  ASSERT_TRUE(LoadText(third, again));
  EXPECT_EQ(SaveText(third), again);
  const CKelStbSections& sections = Sections(reloaded);
  EXPECT_EQ(sections.GetSecColumnS(3)->GetName(), L"C1");
  EXPECT_EQ(sections.GetSecBeamS(5)->GetName(), L"G1");
  EXPECT_EQ(sections.GetSecBraceS(6)->GetName(), L"V1");
  // The outline kinds are checked on the reloaded sections, so the saved elements alone must be
  // enough to tell rectangle, octagon and strip apart.
  EXPECT_EQ(sections.GetSecColumnRC(7)->GetSecFigure()->GetKind(), SF_RECT);
  EXPECT_EQ(sections.GetSecFoundationRC(9)->GetSecFigure()->GetKind(), SF_OCTAGON);
  EXPECT_EQ(sections.GetSecFoundationRC(10)->GetSecFigure()->GetKind(), SF_CONTINUOUS);
  EXPECT_EQ(sections.GetSecPileRC(11)->GetName(), L"P1");
  EXPECT_EQ(sections.GetSecPileS(12)->GetName(), L"PS1");
  // Section 3 was built with one base plate. Asking for it with 0 gives a base, asking with 1
  // gives none, so the plate did not end up under both after the reload.
  EXPECT_NE(reloaded.GetSecBaseConventional(3, 0), nullptr);
  EXPECT_EQ(reloaded.GetSecBaseConventional(3, 1), nullptr);
  // New ids continue past every id the document holds.
  EXPECT_EQ(reloaded.AddSecPileRC(L"P2", 900, nullptr, DBL_MIN, DBL_MIN), 14);
}

INSTANTIATE_TEST_SUITE_P(Versions, BuiltModel, ::testing::Values("", "2.0"));

}  // namespace

namespace {

// Loads S column sections of these names (ids 1, 2, ...) into a 2.0 document.
void LoadColumnsS(CKelStbManager& manager, const std::vector<std::string>& names) {
  std::string sections;
  int id = 0;
  for (const std::string& name : names)
    sections += "<StbSecColumn_S id=\"" + std::to_string(++id) + "\" name=\"" + name + "\"/>";
  // A fatal assertion returns from this helper but does not end the calling test, which would go
  // on and then fail on its own expectation.
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbSections>" + sections + "</StbSections>")));
}

struct UniqueNameCase {
  std::vector<std::string> names;
  const wchar_t* base;
  const wchar_t* expected;
};

// The result is the base, an underscore and one more than the highest suffix found; gaps are not
// filled, so C1 and C1_3 give C1_4. A name that merely begins with the base counts with suffix 0,
// which is why C10 and C1_x both give C1_1. Letter case is ignored, as c1_5 shows. A negative
// suffix leaves the base itself as the answer.
const UniqueNameCase kUniqueNames[] = {
    {{}, L"C1", L"C1"},
    {{"C1"}, L"C1", L"C1_1"},
    {{"C1", "C1_3"}, L"C1", L"C1_4"},
    {{"C1_2"}, L"C1", L"C1_3"},
    {{"C10"}, L"C1", L"C1_1"},
    {{"c1_5"}, L"C1", L"C1_6"},
    {{"C1_x"}, L"C1", L"C1_1"},
    {{"C1_-4"}, L"C1", L"C1"},
    {{"C"}, L"C1", L"C1"},
    {{"B1_7", "C2"}, L"", L"_1"},
    {{"_5"}, nullptr, L"_6"},
    {{"C%s_2"}, L"C%s", L"C%s_3"},  // names are never formats
    // A suffix at or beyond INT_MAX reads as INT_MAX, and one more than it is still a free name.
    {{"C1_2147483647"}, L"C1", L"C1_2147483648"},
    {{"C1_99999999999"}, L"C1", L"C1_2147483648"},
};

class UniqueName : public ::testing::TestWithParam<UniqueNameCase> {};

TEST_P(UniqueName, FollowsTheHighestSuffixOfTheBase) {
  CKelStbManager manager;
  LoadColumnsS(manager, GetParam().names);
  EXPECT_EQ(manager.GetUniqueSecColumnSName(GetParam().base), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, UniqueName, ::testing::ValuesIn(kUniqueNames));

// The five sections are arranged so that each criterion singles out a different one: 1 differs in
// letter case, 2 has a base without a plate, 3 a base with one, 4 a product base and 5 another
// kind.
TEST(SectionSearch, SteelColumnsByExactNameAndTheirBases) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0",
                                             "<StbSections><StbSecColumn_S id=\"1\" name=\"c1\" kind_column=\"COLUMN\"/>"
                                             "<StbSecColumn_S id=\"2\" name=\"C1\" floor=\"1F\" kind_column=\"COLUMN\">"
                                             "<StbSecBaseConventional_S height_mortar=\"50\"/></StbSecColumn_S>"
                                             "<StbSecColumn_S id=\"3\" name=\"C1\" kind_column=\"COLUMN\">"
                                             "<StbSecBaseConventional_S height_mortar=\"50\"><StbSecBaseConventional_S_Plate "
                                             "B_X=\"600\" B_Y=\"600\" t=\"40\"/></StbSecBaseConventional_S>"
                                             "</StbSecColumn_S><StbSecColumn_S id=\"4\" name=\"C1\">"
                                             "<StbSecBaseProduct_S product_company=\"K\" product_code=\"P1\"/>"
                                             "</StbSecColumn_S><StbSecColumn_S id=\"5\" name=\"C1\" "
                                             "kind_column=\"POST\"/></StbSections>")));
  // Exact names, the first match in list order; a bottom base without a plate counts as no plate.
  EXPECT_EQ(manager.FindSecColumnS(L"C1", nullptr, nullptr, INT_MIN, nullptr, nullptr, false, false), 2);
  // The name is compared with its case, so c1 finds section 1 and C1 above passes over it to reach
  // section 2.
  EXPECT_EQ(manager.FindSecColumnS(L"c1", nullptr, nullptr, INT_MIN, nullptr, nullptr, false, false), 1);
  // Section 2 matches in name and kind but its base has no plate, so asking for a plate moves on
  // to section 3. The lower-case "column" matches COLUMN: kinds are compared without regard to
  // case.
  EXPECT_EQ(manager.FindSecColumnS(L"C1", nullptr, L"column", INT_MIN, nullptr, nullptr, true, false), 3);
  // The floor is compared with its case, unlike the kind: 1f does not match the 1F of section 2. A
  // search that finds nothing returns -1.
  EXPECT_EQ(manager.FindSecColumnS(L"C1", L"1f", nullptr, INT_MIN, nullptr, nullptr, false, false), -1);
  EXPECT_EQ(manager.FindSecColumnS(L"C1", nullptr, L"post", INT_MIN, nullptr, nullptr, false, false), 5);
  stStbSecBaseProduct product{L"K", L"P1"};
  // A product restricts the search to a base with the same company and code. Both are compared
  // exactly, so changing P1 to p1 below leaves no match.
  EXPECT_EQ(manager.FindSecColumnS(L"C1", nullptr, nullptr, INT_MIN, nullptr, &product, false, false), 4);
  product.product_code = L"p1";
  EXPECT_EQ(manager.FindSecColumnS(L"C1", nullptr, nullptr, INT_MIN, nullptr, &product, false, false), -1);
  EXPECT_EQ(manager.FindSecColumnS(L"C", nullptr, nullptr, INT_MIN, nullptr, nullptr, false, false), -1);
  // A null name is an empty one; the searches create no base.
  EXPECT_EQ(manager.FindSecColumnS(nullptr, nullptr, nullptr, INT_MIN, nullptr, nullptr, false, false), -1);
  // Section 1 was read without a base and was visited by the searches above. It must still have
  // none, or a mere search would change what is saved.
  EXPECT_EQ(Sections(manager).GetSecColumnS(1)->GetSecBaseConventional(false, false), nullptr);
  EXPECT_EQ(manager.GetSecBaseConventional(2, 1), nullptr);
  EXPECT_NE(manager.GetSecBaseConventional(2, 2), nullptr);
}

// The entries of one kind share a name, so that the criterion under test decides which is found.
// Section 2 differs from section 3 in one cover depth alone, 40 instead of 50.
TEST(SectionSearch, OtherKindsCompareTheirCriteria) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbSections><StbSecColumn_RC id=\"1\" name=\"R1\" "
                                             "D_reinforcement_main=\"D25\" D_reinforcement_band=\"D13\"/>"
                                             "<StbSecColumn_RC id=\"2\" name=\"R1\" depth_cover_start_X=\"50\" "
                                             "depth_cover_end_X=\"50\" depth_cover_start_Y=\"50\" "
                                             "depth_cover_end_Y=\"40\"/><StbSecColumn_RC id=\"3\" name=\"R1\" "
                                             "depth_cover_start_X=\"50\" depth_cover_end_X=\"50\" "
                                             "depth_cover_start_Y=\"50\" depth_cover_end_Y=\"50\"/>"
                                             "<StbSecBeam_S id=\"4\" name=\"G1\"/><StbSecBeam_S id=\"5\" name=\"G1\" "
                                             "isCanti=\"TRUE\"/><StbSecBrace_S id=\"6\" name=\"V1\" "
                                             "kind_brace=\"VERTICAL\"/><StbSecBeam_RC id=\"7\" name=\"B1\" "
                                             "D_reinforcement_main=\"D25\" D_stirrup=\"D10\" isCanti=\"TRUE\"/>"
                                             "<StbSecFoundation_RC id=\"8\" name=\"F1\" depth_cover_top=\"70\"/>"
                                             "<StbSecColumn_CFT id=\"9\" name=\"T1\" enbedded_length=\"3\"/>"
                                             "</StbSections>")));
  // Passes one value for the four cover depths. With 50.0 section 2 is rejected because its last
  // cover is 40, and section 3 is found, which shows that a single differing cover is enough to
  // exclude a section.
  auto findRC = [&](const wchar_t* main, const wchar_t* band, double cover) {
    return manager.FindSecColumnRC(L"R1", main, band, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, cover, cover, cover, cover, nullptr, DBL_MIN,
                                   DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  };
  // The bar diameter is matched without regard to case. DBL_MIN leaves the covers out of the
  // comparison.
  EXPECT_EQ(findRC(L"d25", L"D13", DBL_MIN), 1);
  // An empty text is a criterion here and not a wildcard: section 1 has bar diameters and is
  // passed over, and section 2, which has none, is the first match.
  EXPECT_EQ(findRC(L"", L"", DBL_MIN), 2);
  EXPECT_EQ(findRC(L"", L"", 50.0), 3);
  EXPECT_EQ(findRC(nullptr, nullptr, 50.0), 3);  // required texts: null reads as empty
  // A NaN criterion is a value, never "not given", and equals no field (not even an unset one).
  EXPECT_EQ(findRC(L"", L"", std::numeric_limits<double>::quiet_NaN()), -1);
  EXPECT_EQ(manager.FindSecBeamS(L"G1", nullptr, nullptr, INT_MIN), 4);
  // Beam 4 has no isCanti attribute and still matches 0, so a missing flag compares as false. With
  // INT_MIN above the flag is not compared and the same beam is found as the first of its name.
  EXPECT_EQ(manager.FindSecBeamS(L"G1", nullptr, nullptr, 0), 4);
  EXPECT_EQ(manager.FindSecBeamS(L"G1", nullptr, nullptr, 1), 5);
  EXPECT_EQ(manager.FindSecBraceS(L"V1", nullptr, L"vertical"), 6);
  EXPECT_EQ(manager.FindSecBraceS(L"V1", L"", nullptr), 6);  // an empty floor matches only an empty one
  EXPECT_EQ(manager.FindSecBraceS(L"V1", L"2F", nullptr), -1);
  // Section 7 was read with isCanti set to TRUE, so 1 finds it and the same search with 0 does
  // not. INT_MIN on both sides of the flag leaves the neighbouring criteria out.
  EXPECT_EQ(manager.FindSecBeamRC(L"B1", L"D25", L"D10", nullptr, nullptr, INT_MIN, 1, INT_MIN, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            7);
  EXPECT_EQ(manager.FindSecBeamRC(L"B1", L"D25", L"D10", nullptr, nullptr, INT_MIN, 0, INT_MIN, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            -1);
  const double top = 70;
  const double other = 60;
  // The footing covers come in as pointers, where null means not compared. A given 70 must equal
  // the cover read, and 60 in its place excludes the section.
  EXPECT_EQ(manager.FindSecFoundationRC(L"F1", nullptr, &top, nullptr, nullptr), 8);
  EXPECT_EQ(manager.FindSecFoundationRC(L"F1", nullptr, &other, nullptr, nullptr), -1);
  // The search for CFT columns is called on the catalogue directly, not through the manager. The
  // length is read from the attribute spelt enbedded_length, so that spelling is part of what is
  // tested.
  EXPECT_EQ(Sections(manager).FindSecColumnCFT(L"T1", nullptr, nullptr, nullptr, INT_MIN, 3, nullptr), 9);
  EXPECT_EQ(Sections(manager).FindSecColumnCFT(L"T1", nullptr, nullptr, nullptr, INT_MIN, 4, nullptr), -1);
}

}  // namespace

namespace {

struct ChamferCase {
  const char* label;
  // Eight widths, two for each of the four corners in turn; elements 2 and 3 belong to corner 2.
  std::vector<double> chamfers;  // empty: no array
  SEC_FIGURE_ENUM kind;
};

// A corner counts as cut when both its widths lie outside the band from -0.0001 to 0.0001. The
// bounds belong to the band, so 0.0001 twice is still a rectangle. 100 beside 0.00005 is one too,
// because the second width is inside. The size counts and not the sign: -5 twice gives an octagon.
const ChamferCase kChamfers[] = {
    {"none cut", {0, 0, 0, 0, 0, 0, 0, 0}, SF_RECT},
    {"corner 2 cut", {0, 0, 100, 100, 0, 0, 0, 0}, SF_OCTAGON},
    {"one width inside the band", {0, 0, 100, 0.00005, 0, 0, 0, 0}, SF_RECT},
    {"the band's bound", {0.0001, 0.0001, 0, 0, 0, 0, 0, 0}, SF_RECT},
    {"the band's lower bound", {0, 0, 0, 0, -0.0001, -0.0001, 0, 0}, SF_RECT},
    {"negative cuts", {0, 0, 0, 0, 0, 0, -5, -5}, SF_OCTAGON},
    {"no array", {}, SF_RECT},
};

class FootingOutline : public ::testing::TestWithParam<ChamferCase> {};

TEST_P(FootingOutline, IsAnOctagonOnlyWithACutCorner) {
  CKelStbManager manager;
  const std::vector<double>& chamfers = GetParam().chamfers;
  // The empty vector is turned into a null pointer explicitly, since data() of an empty vector is
  // not guaranteed to be null.
  const int id = AddFooting(manager, L"F", chamfers.empty() ? nullptr : chamfers.data(), nullptr, nullptr);
  ASSERT_EQ(id, 1);
  const CKelStbSecFoundationRC* section = Sections(manager).GetSecFoundationRC(id);
  EXPECT_EQ(section->GetSecFigure()->GetKind(), GetParam().kind) << GetParam().label;
  double sizes[4] = {};
  // GetSize returns how many values it has written. At least two are needed before the array can
  // be read, and the first two are the footing's widths in X and Y, whether or not a corner is
  // cut.
  ASSERT_GE(section->GetSecFigure()->GetSize(sizes), 2);
  EXPECT_EQ(sizes[0], 2000.0);
  EXPECT_EQ(sizes[1], 1800.0);
}

INSTANTIATE_TEST_SUITE_P(Chamfers, FootingOutline, ::testing::ValuesIn(kChamfers));

// Lists the positions in the order of the arrangement, so the tests that compare the result check
// the order of the sets as well as which exist.
std::vector<std::wstring> BarPositions(const CKelStbSecBarArrangement& bars) {
  std::vector<std::wstring> positions;
  for (int i = 0; i < bars.GetCount(); ++i) positions.push_back(bars.GetAt(i)->GetPos());
  return positions;
}

// Three footings that differ in their X top pair: diameter 0 with 4 bars, diameter 22 with 0 bars,
// and 22 with 4. A zero in either place makes no set, and just the third has X_TOP, which then
// stands before HORIZONTAL.
TEST(SectionCreation, FootingBarSetsNeedADiameterAndACount) {
  CKelStbManager manager;
  const double zero = 0.0;
  const double d = 22;
  const int none = 0;
  const int n = 4;
  const int noTop = AddFooting(manager, L"F", nullptr, &zero, &n);
  const int noCount = AddFooting(manager, L"F", nullptr, &d, &none);
  const int withTop = AddFooting(manager, L"F", nullptr, &d, &n);
  const std::vector<std::wstring> without = {L"X_BOTTOM", L"Y_BOTTOM", L"HORIZONTAL"};
  const std::vector<std::wstring> with = {L"X_BOTTOM", L"Y_BOTTOM", L"X_TOP", L"HORIZONTAL"};
  EXPECT_EQ(BarPositions(*Sections(manager).GetSecFoundationRC(noTop)->GetSecBarArrangement()), without);
  EXPECT_EQ(BarPositions(*Sections(manager).GetSecFoundationRC(noCount)->GetSecBarArrangement()), without);
  EXPECT_EQ(BarPositions(*Sections(manager).GetSecFoundationRC(withTop)->GetSecBarArrangement()), with);
}

// A manager that has loaded nothing names the sets as 1.x does, without the last E of TRANSVERSE.
// Once a document of 2.0 or 2.1.0 is loaded, the names have it.
TEST(SectionCreation, StripFootingTransverseSetsAreNamedByVersion) {
  CKelStbManager old;
  const std::vector<std::wstring> names1x = {L"MAIN_BOTTOM", L"TRANSVERS_BOTTOM", L"MAIN_TOP", L"TRANSVERS_TOP"};
  EXPECT_EQ(BarPositions(*Sections(old).GetSecFoundationRC(AddStrip(old))->GetSecBarArrangement()), names1x);
  const std::vector<std::wstring> names20 = {L"MAIN_BOTTOM", L"TRANSVERSE_BOTTOM", L"MAIN_TOP", L"TRANSVERSE_TOP"};
  for (const char* version : {"2.1.0", "2.0"}) {
    CKelStbManager later;
    ASSERT_TRUE(LoadText(later, GridDocument(version, "")));
    EXPECT_EQ(BarPositions(*Sections(later).GetSecFoundationRC(AddStrip(later))->GetSecBarArrangement()), names20)
        << version;
  }
  CKelStbManager current;
  ASSERT_TRUE(LoadText(current, GridDocument("2.0", "")));
  // A layer without its pitch (main) or count (transverse) gets no set.
  const double size[2] = {1200, 600};
  const double d = 16;
  const double pitch = 200;
  const int n = 6;
  // Main bottom has a diameter but no pitch, transverse bottom a diameter but no count, and
  // transverse top a count but no diameter. Main top alone is complete, so it is the one set made.
  const int id = current.AddSecFoundationRC(L"FG2", size, &d, nullptr, &d, nullptr, &d, &pitch, nullptr, &n, nullptr,
                                            DBL_MIN, DBL_MIN, DBL_MIN);
  const std::vector<std::wstring> top = {L"MAIN_TOP"};
  EXPECT_EQ(BarPositions(*Sections(current).GetSecFoundationRC(id)->GetSecBarArrangement()), top);
}

TEST(SectionCreation, BeamBarSetsSplitWhenTheCountsDiffer) {
  CKelStbManager manager;
  int counts[18] = {4, 2, 0, 0, 2, 4, 4, 2, 0, 0, 2, 4, 4, 2, 0, 0, 2, 4};
  const int same = AddBeamRC(manager, counts);
  // Six layers come before those of the centre, so this is the centre's last layer. Layers run
  // from the top face down, which makes it the outermost bottom layer, and 3 against 4 at start
  // and end splits the set.
  counts[6 + 5] = 3;  // one bottom count of the centre
  const int split = AddBeamRC(manager, counts);
  // Without counts there is nothing that differs between the positions, so one set for the whole
  // beam is expected, as with equal counts.
  const int unset = AddBeamRC(manager, nullptr);
  const std::vector<std::wstring> whole = {L""};
  const std::vector<std::wstring> three = {L"START", L"CENTER", L"END"};
  EXPECT_EQ(BarPositions(*Sections(manager).GetSecBeamRC(same)->GetSecBarArrangement()), whole);
  EXPECT_EQ(BarPositions(*Sections(manager).GetSecBeamRC(split)->GetSecBarArrangement()), three);
  EXPECT_EQ(BarPositions(*Sections(manager).GetSecBeamRC(unset)->GetSecBarArrangement()), whole);
  // Each position takes its own counts, the layers in their order from the top face down.
  const CKelStbSecBarArrangement& bars = *Sections(manager).GetSecBeamRC(split)->GetSecBarArrangement();
  EXPECT_EQ(bars.GetAt(1)->GetKind(), SBA_BEAM_START_CENTER_END_SECTION);
  const std::string saved = SavedModel(manager);
  // The centre was given as 4, 2, 0, 0, 2, 3 from top to bottom. Bottom layers are numbered from
  // the bottom face, so the last number becomes count_main_bottom_1st and the bottom half appears
  // in reverse: 3, 2, 0.
  EXPECT_NE(saved.find("pos=\"CENTER\" count_main_top_1st=\"4\" count_main_top_2nd=\"2\" count_main_top_3rd=\"0\" "
                       "count_main_bottom_1st=\"3\" count_main_bottom_2nd=\"2\" count_main_bottom_3rd=\"0\""),
            std::string::npos)
      << saved;
}

// The short form takes a single cover of 50 and uses it on the four sides, so the long search with
// 50 in each place must find the section. Bar diameters are not part of the short form and are
// searched for as empty texts.
TEST(SectionCreation, TheShortRcColumnFormFindsItselfByItsCover) {
  CKelStbManager manager;
  const double size[2] = {600, 600};
  const int id = manager.AddSecColumnRC(L"C1", size, 50.0, L"1F", L"COLUMN");
  ASSERT_EQ(id, 1);
  EXPECT_EQ(manager.FindSecColumnRC(L"C1", L"", L"", L"1F", L"COLUMN", nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, 50.0, 50.0, 50.0, 50.0, nullptr, DBL_MIN,
                                    DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN),
            1);
  const CKelStbSecColumnRC& section = *Sections(manager).GetSecColumnRC(1);
  // The section has a bar set although no bars were given; its main diameter is empty, which is
  // what the search above matched.
  ASSERT_EQ(section.GetSecBarArrangement()->GetCount(), 1);
  EXPECT_EQ(section.GetSecBarArrangement()->GetAt(0)->GetDMain(), L"");
  double sizes[4] = {};
  EXPECT_EQ(section.GetSecFigure()->GetSize(sizes), 2);
  EXPECT_EQ(sizes[1], 600.0);

  // A 2.0 section keeps no cover depths: only unset covers find it.
  CKelStbManager current;
  ASSERT_TRUE(LoadText(current, GridDocument("2.0", "")));
  const int next = current.AddSecColumnRC(L"C1", size, 50.0, L"1F", L"COLUMN");
  ASSERT_NE(next, -1);
  auto find = [&](double cover) {
    return current.FindSecColumnRC(L"C1", L"", L"", L"1F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, cover, cover, cover, cover, nullptr, DBL_MIN,
                                   DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  };
  EXPECT_EQ(find(50.0), -1);
  EXPECT_EQ(find(DBL_MIN), next);
}

// Calls the adding functions with nothing given. The ids 1 to 8 in turn show that each call still
// made a section. The two footing calls differ in their number of arguments, 17 and 14, and so
// reach the two overloads.
TEST(SectionCreation, NullArgumentsAreNotGiven) {
  CKelStbManager manager;
  EXPECT_EQ(manager.AddSecColumnRC(nullptr, nullptr, nullptr, nullptr, INT_MIN, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, nullptr, DBL_MIN, DBL_MIN, DBL_MIN,
                                   DBL_MIN, DBL_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN,
                                   DBL_MIN, INT_MIN, INT_MIN),
            1);
  EXPECT_EQ(manager.AddSecBeamRC(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 INT_MIN, INT_MIN, INT_MIN, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                                 DBL_MIN, DBL_MIN, nullptr, nullptr),
            2);
  EXPECT_EQ(manager.AddSecColumnS(nullptr, nullptr, nullptr, nullptr, INT_MIN, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, INT_MIN, INT_MIN),
            3);
  EXPECT_EQ(manager.AddSecBeamS(nullptr, nullptr, nullptr, nullptr, INT_MIN, 0, INT_MIN, INT_MIN), 4);
  EXPECT_EQ(manager.AddSecBraceS(nullptr, nullptr, nullptr, nullptr, INT_MIN, INT_MIN, nullptr), 5);
  EXPECT_EQ(Sections(manager).AddSecColumnCFT(nullptr, nullptr, nullptr, nullptr, nullptr, INT_MIN, nullptr, INT_MIN,
                                              nullptr),
            6);
  EXPECT_EQ(manager.AddSecFoundationRC(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, DBL_MIN, DBL_MIN, DBL_MIN),
            7);
  EXPECT_EQ(manager.AddSecFoundationRC(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, DBL_MIN, DBL_MIN, DBL_MIN),
            8);
  // Footings 7 and 8 both have no name, and the search with a null name returns the first of them.
  EXPECT_EQ(manager.FindSecFoundationRC(nullptr, nullptr, nullptr, nullptr, nullptr), 7);
  EXPECT_EQ(manager.FindSecBeamS(nullptr, nullptr, nullptr, INT_MIN), 4);
  // Without sizes there is no shape to find or name, so the answer is an empty text and not an
  // error.
  EXPECT_EQ(manager.FindSecSteelName(4, nullptr, nullptr, INT_MIN), L"");
  EXPECT_EQ(manager.FindSecSteelName(12, nullptr, nullptr, INT_MIN), L"");
  // Sections with nothing set must not block a save, unlike a name that cannot be written.
  EXPECT_NE(SaveText(manager), "<failed>");
}

// The pile in the document has the largest 32-bit int as its id, so one more would overflow.
// Adding then returns -1 for either kind of pile, and the catalogue keeps its one section
// unchanged.
TEST(SectionCreation, NoSectionIsMadeOnceTheIdsRunOut) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "<StbSections><StbSecPile_RC id=\"2147483647\" name=\"P\"/>"
                                                    "</StbSections>")));
  EXPECT_EQ(manager.AddSecPileRC(L"P2", 900, nullptr, DBL_MIN, DBL_MIN), -1);
  EXPECT_EQ(manager.AddSecPileS(L"S", 1, 1, 1, nullptr), -1);
  EXPECT_EQ(Sections(manager).GetSecPileRC(2147483647)->GetName(), L"P");
  const std::vector<std::string> only = {"StbSecPile_RC"};
  EXPECT_EQ(SectionOrder(SaveText(manager)), only);
}

// No library was loaded, so the first shape has to create it, and the later calls must reuse it;
// the list of libraries holds one at the end.
TEST(SectionCreation, ShapesGoToTheOneLibrary) {
  CKelStbManager manager;
  const double pipe[2] = {216.3, 8.2};
  EXPECT_EQ(manager.FindSecSteelName(4, L"", pipe, INT_MIN), L"PIPE-216.3x8.2");
  // The same sizes give the same name without a second entry. The count of 2 pipes below is this
  // one and the one added as P.
  EXPECT_EQ(manager.FindSecSteelName(4, L"", pipe, INT_MIN), L"PIPE-216.3x8.2");
  EXPECT_TRUE(manager.AddSecBuildH(L"BH", 600, 200, 9, 16));
  EXPECT_TRUE(manager.AddSecRollBox(L"BX", L"BCR", 400, 400, 19, 57));
  EXPECT_TRUE(manager.AddSecBuildBox(L"BB", 500, 500, 22, 22));
  EXPECT_TRUE(manager.AddSecPipe(L"P", 318.5, 6.9));
  EXPECT_TRUE(manager.AddSecRollT(L"T", L"T", 200, 200, 8, 12, 13));
  EXPECT_TRUE(manager.AddSecRollC(L"C", L"C", 150, 75, 6.5, 10, 15, 7.5, INT_MIN));
  EXPECT_TRUE(manager.AddSecRollLipC(L"LC", L"C", 100, 50, 20, 2.3, 1));
  EXPECT_TRUE(manager.AddSecRollFB(L"FB", 100, 9));
  EXPECT_TRUE(manager.AddSecRollBar(L"R", 16));
  EXPECT_TRUE(manager.AddSecRollLightC(L"LT", L"C", 100, 50, 50, 2.3, 3, 0));
  ASSERT_EQ(Sections(manager).GetSecSteels().size(), 1u);
  const CKelStbSecSteel& steel = *Sections(manager).GetSecSteel();
  EXPECT_EQ(steel.GetSecPipe().size(), 2u);
  EXPECT_EQ(steel.GetSecRollLightC().size(), 1u);
  // Shapes are found by name without regard to case: this one was added as FB.
  EXPECT_NE(steel.FindSecSteel(L"fb"), nullptr);
}

}  // namespace

namespace {

// A steel pile made through the manager keeps its segment through a save and a load, in 1.x as in 2.0.
TEST(SectionCreation, SteelPileSegmentsSurviveASaveAndALoad) {
  for (const char* version : {"1.4", "2.0"}) {
    SCOPED_TRACE(version);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, GridDocument(version, "")));
    // The result is compared with 0 because a failed call returns -1; the id itself does not
    // matter here.
    ASSERT_GT(manager.AddSecPileS(L"P1", 10000, 600, 12, L"SKK400"), 0);
    const std::string saved = SaveText(manager);
    // Looked for before the comparison, because two saves that had both lost the segment would be
    // equal and let the test pass.
    ASSERT_NE(saved.find("StbSecPile_S_Straight"), std::string::npos);
    CKelStbManager again;
    ASSERT_TRUE(LoadText(again, saved));
    EXPECT_EQ(SaveText(again), saved);
  }
}

}  // namespace

namespace {

// A section set again after it was added is found under its new id and name, as a scan would find it.
TEST(SectionSearch, ASectionSetAgainIsFoundUnderItsNewIdAndName) {
  CKelStbManager manager;
  const int first = manager.AddSecBeamS(L"G1", nullptr, nullptr, nullptr, INT_MIN, 0, INT_MIN, INT_MIN);
  const int second = manager.AddSecBeamS(L"G2", nullptr, nullptr, nullptr, INT_MIN, 0, INT_MIN, INT_MIN);
  CKelStbSections& sections = Sections(manager);
  // Set is called on the section itself and not through the catalogue, so a lookup that remembers
  // ids or names has to notice the change. The section moves from its first id to 70 and takes the
  // name the second beam already has.
  ASSERT_TRUE(sections.GetSecBeamS(first)->Set(70, L"G2", nullptr, nullptr, nullptr, INT_MIN, INT_MIN, 0, INT_MIN,
                                               INT_MIN));
  // The old id must find nothing; a stale entry would still lead to the section that is now 70.
  EXPECT_EQ(sections.GetSecBeamS(first), nullptr);
  ASSERT_NE(sections.GetSecBeamS(70), nullptr);
  // Both are named G2 now: the first in the list is found first.
  EXPECT_EQ(manager.FindSecBeamS(L"G2", nullptr, nullptr, INT_MIN), 70);
  EXPECT_EQ(manager.FindSecBeamS(L"G1", nullptr, nullptr, INT_MIN), -1);
  EXPECT_NE(sections.GetSecBeamS(second), nullptr);
}

}  // namespace
