// Elements that the ST-Bridge 2.0.2 schema names apart from the library's own vocabulary: both names are read,
// a read element keeps its name on saving, and one made here takes the name of the document's version.
#include <gtest/gtest.h>

#include <string>

#include "core/KelStbGridTestSupport.h"

namespace {

// The version is passed as text because the cases tell "2.0" from "2.0.2" in the file while
// expecting the same reading of names.
std::string Sections(const std::string& version, const std::string& sections) {
  return "<ST_BRIDGE version=\"" + version + "\"><StbModel><StbSections>" + sections +
         "</StbSections></StbModel></ST_BRIDGE>";
}

std::string Steel(const std::string& version, const std::string& shape) {
  return Sections(version, "<StbSecSteel>" + shape + "</StbSecSteel>");
}

// Only the name of the bar element varies. Its attributes are the same under both names, so a
// difference in the result can come only from the name.
std::string Foundation(const std::string& barElement) {
  return Sections("2.0",
                  "<StbSecFoundation_RC id=\"9\" name=\"F1\" strength_concrete=\"Fc24\"><StbSecFigureFoundation_RC>"
                  "<StbSecFoundation_RC_Rect width_X=\"2000\" width_Y=\"2000\" depth=\"1000\"/>"
                  "</StbSecFigureFoundation_RC><StbSecBarArrangementFoundation_RC depth_cover_top=\"70\"><" +
                      barElement +
                      " pos=\"X_BOTTOM\" D=\"D19\" N=\"10\"/></StbSecBarArrangementFoundation_RC>"
                      "</StbSecFoundation_RC>");
}

// The grade parameter is the name of the attribute, "SD" or "strength", and not its value, which
// is SD345 in each case.
std::string Strengths(const std::string& version, const std::string& list, const std::string& entry,
                      const std::string& grade) {
  return "<ST_BRIDGE version=\"" + version + "\"><StbCommon project_name=\"P\" app_name=\"A\"><" + list + "><" +
         entry + " D=\"D13\" " + grade + "=\"SD345\"/></" + list + "></StbCommon></ST_BRIDGE>";
}

struct ReadCase {
  std::string document;
  // Fragments to search for, not the whole text.
  std::vector<const char*> written;  // texts the saved document holds
};

TEST(ElementSpelling, ReadUnderEitherNameAndWrittenBackAsRead) {
  // Starts with a space and leaves out the type, so that a case can put type="" in front of it or
  // not.
  const std::string lipC = " name=\"C-100x50x20x2.3\" H=\"100\" A=\"50\" C=\"20\" t=\"2.3\"/>";
  // The space after each tag name makes the match exact: "<StbSecBarFoundation_RC_Tri " is not
  // found in a document that holds the Triangle name. Several cases pair a version with the name
  // that it would not choose itself, such as StbSecFlatBar in 1.4, to show that the name read wins
  // over the version.
  const ReadCase cases[] = {
      {Steel("2.0.2", "<StbSecFlatBar name=\"FB-9x50\" B=\"50\" t=\"9\"/>"), {"<StbSecFlatBar "}},
      {Steel("2.0.2", "<StbSecRoll-FB name=\"FB-9x50\" B=\"50\" t=\"9\"/>"), {"<StbSecRoll-FB "}},
      {Steel("2.0.2", "<StbSecRoundBar name=\"RB-22\" R=\"11\"/>"), {"<StbSecRoundBar "}},
      {Steel("2.0.2", "<StbSecRoll-Bar name=\"RB-22\" R=\"11\"/>"), {"<StbSecRoll-Bar "}},
      {Steel("2.0.2", "<StbSecLipC type=\"\"" + lipC), {"<StbSecLipC "}},
      {Steel("1.4", "<StbSecRoll-LipC" + lipC), {"<StbSecRoll-LipC "}},
      {Steel("1.4", "<StbSecFlatBar name=\"FB-9x50\" B=\"50\" t=\"9\"/>"), {"<StbSecFlatBar "}},
      {Foundation("StbSecBarFoundation_RC_Triangle"), {"<StbSecBarFoundation_RC_Triangle "}},
      {Foundation("StbSecBarFoundation_RC_Tri"), {"<StbSecBarFoundation_RC_Tri "}},
      {Strengths("2.0", "StbReinforcement_Strength_List", "StbReinforcement_Strength", "SD"),
       {"<StbReinforcement_Strength_List>", "<StbReinforcement_Strength D=\"D13\" SD=\"SD345\" />"}},
      {Strengths("2.0.2", "StbReinforcementStrengthList", "StbReinforcementStrength", "strength"),
       {"<StbReinforcementStrengthList>", "<StbReinforcementStrength D=\"D13\" strength=\"SD345\" />"}},
      {Strengths("1.4", "StbReinforcement_Strength_List", "StbReinforcement_Strength", "SD"),
       {"<StbReinforcement_Strength_List>", "<StbReinforcement_Strength D=\"D13\" SD=\"SD345\" />"}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.document);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, c.document));
    // A successful load is not proof enough, since unknown parts are logged and skipped without
    // failing it. No line may therefore hold the text used for unsupported elements and
    // attributes.
    for (const std::wstring& line : log.lines) EXPECT_EQ(line.find(L"未対応"), std::wstring::npos) << line;
    const std::string saved = SaveText(manager);
    for (const char* text : c.written) EXPECT_NE(saved.find(text), std::string::npos) << saved;
    // A second round must give the same text, so the kept name has to survive its own saving and
    // reading.
    CKelStbManager again;
    ASSERT_TRUE(LoadText(again, saved));
    EXPECT_EQ(SaveText(again), saved);
  }
}

// The counterpart of the test above: these elements have no name from a file, so the version alone
// decides. For the strengths it also decides the attribute, SD in 1.4 and strength in 2.0.
TEST(ElementSpelling, MadeHereTakesTheNameOfTheVersion) {
  const struct {
    const char* version;
    std::vector<const char*> written;
  } cases[] = {
      {"1.4",
       {"<StbSecRoll-FB ", "<StbSecRoll-Bar ", "<StbSecRoll-LipC ", "<StbReinforcement_Strength_List>",
        "<StbReinforcement_Strength D=\"D13\" SD=\"SD345\" />"}},
      {"2.0",
       {"<StbSecFlatBar ", "<StbSecRoundBar ", "<StbSecLipC ", "<StbReinforcementStrengthList>",
        "<StbReinforcementStrength D=\"D13\" strength=\"SD345\" />"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    CKelStbManager manager;
    // The root must be loaded before the adds, because it sets the version. It holds nothing else,
    // so the adds have to create the sections and the common part themselves.
    ASSERT_TRUE(LoadText(manager, std::string("<ST_BRIDGE version=\"") + c.version + "\"/>"));
    ASSERT_TRUE(manager.AddSecRollFB(L"FB-9x50", 50.0, 9.0));
    ASSERT_TRUE(manager.AddSecRollBar(L"RB-22", 11.0));
    ASSERT_TRUE(manager.AddSecRollLipC(L"C-100x50x20x2.3", L"", 100.0, 50.0, 20.0, 2.3, INT_MIN));
    ASSERT_TRUE(manager.AddReinforcementStrength(L"D13", L"SD345"));
    const std::string saved = SaveText(manager);
    for (const char* text : c.written) EXPECT_NE(saved.find(text), std::string::npos) << saved;
  }
}

}  // namespace
