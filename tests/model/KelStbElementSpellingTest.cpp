// Elements that the ST-Bridge 2.0.2 schema names apart from the library's own vocabulary: both names are read,
// a read element keeps its name on saving, and one made here takes the name of the document's version.
#include <gtest/gtest.h>

#include <string>

#include "core/KelStbGridTestSupport.h"

namespace {

std::string Document(const std::string& version, const std::string& sections) {
  return "<ST_BRIDGE version=\"" + version + "\"><StbModel><StbSections>" + sections +
         "</StbSections></StbModel></ST_BRIDGE>";
}

std::string Foundation(const std::string& barElement) {
  return "<StbSecFoundation_RC id=\"9\" name=\"F1\" strength_concrete=\"Fc24\"><StbSecFigureFoundation_RC>"
         "<StbSecFoundation_RC_Rect width_X=\"2000\" width_Y=\"2000\" depth=\"1000\"/></StbSecFigureFoundation_RC>"
         "<StbSecBarArrangementFoundation_RC depth_cover_top=\"70\"><" + barElement +
         " pos=\"X_BOTTOM\" D=\"D19\" N=\"10\"/></StbSecBarArrangementFoundation_RC></StbSecFoundation_RC>";
}

struct ReadCase {
  const char* version;
  std::string sections;
  const char* written;  // the element name the saved document holds
};

TEST(ElementSpelling, ReadUnderEitherNameAndWrittenBackAsRead) {
  const ReadCase cases[] = {
      {"2.0.2", "<StbSecSteel><StbSecFlatBar name=\"FB-9x50\" B=\"50\" t=\"9\"/></StbSecSteel>", "<StbSecFlatBar "},
      {"2.0.2", "<StbSecSteel><StbSecRoll-FB name=\"FB-9x50\" B=\"50\" t=\"9\"/></StbSecSteel>", "<StbSecRoll-FB "},
      {"2.0.2", "<StbSecSteel><StbSecRoundBar name=\"RB-22\" R=\"11\"/></StbSecSteel>", "<StbSecRoundBar "},
      {"2.0.2", "<StbSecSteel><StbSecRoll-Bar name=\"RB-22\" R=\"11\"/></StbSecSteel>", "<StbSecRoll-Bar "},
      {"2.0.2",
       "<StbSecSteel><StbSecLipC name=\"C-100x50x20x2.3\" type=\"\" H=\"100\" A=\"50\" C=\"20\" t=\"2.3\"/>"
       "</StbSecSteel>",
       "<StbSecLipC "},
      {"1.4",
       "<StbSecSteel><StbSecRoll-LipC name=\"C-100x50x20x2.3\" H=\"100\" A=\"50\" C=\"20\" t=\"2.3\"/>"
       "</StbSecSteel>",
       "<StbSecRoll-LipC "},
      {"1.4", "<StbSecSteel><StbSecFlatBar name=\"FB-9x50\" B=\"50\" t=\"9\"/></StbSecSteel>", "<StbSecFlatBar "},
      {"2.0", Foundation("StbSecBarFoundation_RC_Triangle"), "<StbSecBarFoundation_RC_Triangle "},
      {"2.0", Foundation("StbSecBarFoundation_RC_Tri"), "<StbSecBarFoundation_RC_Tri "},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.sections);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, Document(c.version, c.sections)));
    for (const std::wstring& line : log.lines) EXPECT_EQ(line.find(L"未対応"), std::wstring::npos) << line;
    const std::string saved = SaveText(manager);
    EXPECT_NE(saved.find(c.written), std::string::npos) << saved;
    CKelStbManager again;
    ASSERT_TRUE(LoadText(again, saved));
    EXPECT_EQ(SaveText(again), saved);
  }
}

TEST(ElementSpelling, MadeHereTakesTheNameOfTheVersion) {
  const struct {
    const char* version;
    const char* flatBar;
    const char* roundBar;
    const char* lipC;
  } cases[] = {
      {"1.4", "<StbSecRoll-FB ", "<StbSecRoll-Bar ", "<StbSecRoll-LipC "},
      {"2.0", "<StbSecFlatBar ", "<StbSecRoundBar ", "<StbSecLipC "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, std::string("<ST_BRIDGE version=\"") + c.version + "\"/>"));
    ASSERT_TRUE(manager.AddSecRollFB(L"FB-9x50", 50.0, 9.0));
    ASSERT_TRUE(manager.AddSecRollBar(L"RB-22", 11.0));
    ASSERT_TRUE(manager.AddSecRollLipC(L"C-100x50x20x2.3", L"", 100.0, 50.0, 20.0, 2.3, INT_MIN));
    const std::string saved = SaveText(manager);
    EXPECT_NE(saved.find(c.flatBar), std::string::npos) << saved;
    EXPECT_NE(saved.find(c.roundBar), std::string::npos) << saved;
    EXPECT_NE(saved.find(c.lipC), std::string::npos) << saved;
  }
}

}  // namespace
