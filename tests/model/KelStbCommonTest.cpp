// Tests of the common data: names by version, SetCommon's rules and the reinforcement strengths.
#include "core/KelStbCommon.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/KelStbTestSupport.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbReinforcementStrengthList.h"
#include "model/KelStbRoot.h"

namespace {

// The start of every saved document, including the CR LF line end. It is needed where a test
// compares the complete output and not just a part of it.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";

// The same document holds both spellings with different values, such as Fc24 and Fc21, so the
// saved text shows which one was taken. Each version must ignore the other's names and log them.
TEST(Common, AttributeNamesFollowTheVersion) {
  struct Case {
    const char* version;
    std::vector<std::wstring> log;
    const char* saved;
  };
  const Case cases[] = {
      {"2.0",
       {L"CKelStbCommon::Load 未対応の属性[globalID]\n", L"CKelStbCommon::Load 未対応の属性[concrete_strength]\n",
        L"CKelStbCommon::Load 未対応の属性[steel_standard_code]\n"},
       R"(<StbCommon guid="G" project_name="P" app_name="A" strength_concrete="Fc24" />)"},
      {"1.4",
       {L"CKelStbCommon::Load 未対応の属性[guid]\n", L"CKelStbCommon::Load 未対応の属性[strength_concrete]\n"},
       R"(<StbCommon globalID="X" project_name="P" app_name="A" concrete_strength="Fc21" steel_standard_code="S" />)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, std::string("<ST_BRIDGE version=\"") + c.version +
                                      "\"><StbCommon guid=\"G\" globalID=\"X\" project_name=\"P\" app_name=\"A\" "
                                      "strength_concrete=\"Fc24\" concrete_strength=\"Fc21\" "
                                      "steel_standard_code=\"S\"></StbCommon></ST_BRIDGE>"));
    // The whole list is compared, so an additional line fails as well. The lines follow the order
    // of the attributes in the document.
    EXPECT_EQ(log.lines, c.log);
    const std::string saved = SaveText(manager);
    EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;
  }
}

// The calls build on each other: each SetCommon starts from what the previous one left, so their
// order matters for the values expected at the end.
TEST(Common, SetCommonRules) {
  CKelStbManager manager;
  CKelStbCommon& common = *manager.GetRoot()->GetCommon();
  ASSERT_TRUE(manager.SetCommon(nullptr, L"P", L"A", L"Fc24", L"S"));
  // Kept as a copy, because the next SetCommon replaces the stored identifier and the two are
  // compared afterwards.
  const std::wstring first = common.GetGlobalID();
  // A null identifier makes SetCommon generate one of 22 characters with 6 bits each. For 128 bits
  // the first character carries only 2, as 2 + 21 * 6 = 128, which is why it must be 0 to 3. The
  // size is asserted first because the next line reads the first character.
  ASSERT_EQ(first.size(), 22u);
  EXPECT_NE(std::wstring(L"0123").find(first[0]), std::wstring::npos);
  const std::wstring alphabet = L"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
  EXPECT_EQ(first.find_first_not_of(alphabet), std::wstring::npos);
  manager.SetCommon(nullptr, L"P", L"A", nullptr, nullptr);
  // A second null generates a new identifier instead of keeping the old one, so a caller who wants
  // it to stay the same has to pass it in.
  EXPECT_NE(common.GetGlobalID(), first);

  // Null strengths keep what was there; null names empty theirs; an empty identifier stays empty.
  manager.SetCommon(L"", nullptr, nullptr, nullptr, nullptr);
  // Fc24 and S come from the first call and have outlasted two calls with null strengths.
  EXPECT_EQ(common.GetConcreteStrength(), L"Fc24");
  EXPECT_EQ(common.GetSteelStandardCode(), L"S");
  // No document was loaded, so the version is empty and the 1.x names are used. The empty
  // identifier is left out, while the empty project and application names are written. The model
  // and extensions elements appear even without content.
  EXPECT_EQ(SaveText(manager), std::string(kDeclaration) +
                                   "<ST_BRIDGE version=\"\">\r\n"
                                   "  <StbCommon project_name=\"\" app_name=\"\" concrete_strength=\"Fc24\" "
                                   "steel_standard_code=\"S\" />\r\n"
                                   "  <StbModel />\r\n"
                                   "  <StbExtensions />\r\n"
                                   "</ST_BRIDGE>");
}

// The first half adds a strength through the manager, which also brings the enclosing list into
// the output. The second half reads lists with unknown content and an empty list.
TEST(Common, ReinforcementStrengths) {
  RecordingLog log;
  CKelStbManager manager(&log);
  EXPECT_TRUE(manager.AddReinforcementStrength(L"D10", L"SD295"));
  EXPECT_NE(SaveText(manager).find("  <StbCommon project_name=\"\" app_name=\"\">\r\n"
                                   "    <StbReinforcement_Strength_List>\r\n"
                                   "      <StbReinforcement_Strength D=\"D10\" SD=\"SD295\" />\r\n"
                                   "    </StbReinforcement_Strength_List>\r\n"
                                   "  </StbCommon>\r\n"),
            std::string::npos);

  // Shares the log with the first manager, so the exact comparison below also requires that adding
  // and saving logged nothing.
  CKelStbManager loaded(&log);
  ASSERT_TRUE(LoadText(loaded,
                       "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\" app_name=\"A\">"
                       "<StbReinforcement_Strength_List><StbReinforcement_Strength grade=\"x\"/><Other/>"
                       "</StbReinforcement_Strength_List><StbReinforcement_Strength_List/></StbCommon></ST_BRIDGE>"));
  // All three findings are only logged and the load still succeeds. The second, empty list ends
  // its own reading with a message.
  const std::vector<std::wstring> expected = {
      L"CKelStbReinforcementStrength::Load 未対応の属性[grade]\n",
      L"CKelStbReinforcementStrengthList::Load 未対応の子要素[Other]\n",
      L"CKelStbReinforcementStrengthList::Load 空要素のため終了\n",
  };
  EXPECT_EQ(log.lines, expected);
  const auto& strengths = loaded.GetRoot()->GetCommon()->GetReinforcementStrengthList()->GetStrengths();
  // The strength whose only attribute is unknown is still kept, and the empty second list does not
  // discard it.
  ASSERT_EQ(strengths.size(), 1u);
  EXPECT_NE(SaveText(loaded).find("<StbReinforcement_Strength D=\"\" SD=\"\" />"), std::string::npos);
}

// A 2.0 document keeps the application's version, written after app_name when given; 1.x has none.
TEST(Common, AppVersionOf20) {
  struct Case {
    const char* version;
    const char* attributes;
    const wchar_t* appVersion;
    const char* saved;
    std::vector<std::wstring> log;
  };
  // Version 2.0.2 follows the same rules as 2.0. Its attributes are given in another order than
  // they are saved, so the output order cannot come from the input. In the second case the empty
  // text is accepted without a log line but not written.
  const Case cases[] = {
      {"2.0.2", R"(app_version="3.1" app_name="A" project_name="P")", L"3.1",
       R"(<StbCommon project_name="P" app_name="A" app_version="3.1" />)", {}},
      {"2.0", R"(project_name="P" app_name="A" app_version="")", L"",
       R"(<StbCommon project_name="P" app_name="A" />)", {}},
      {"1.4", R"(project_name="P" app_name="A" app_version="3.1")", L"",
       R"(<StbCommon project_name="P" app_name="A" />)", {L"CKelStbCommon::Load 未対応の属性[app_version]\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, std::string("<ST_BRIDGE version=\"") + c.version + "\"><StbCommon " + c.attributes +
                                      "></StbCommon></ST_BRIDGE>"));
    EXPECT_EQ(log.lines, c.log);
    EXPECT_EQ(manager.GetRoot()->GetCommon()->GetAppVersion(), c.appVersion);
    const std::string saved = SaveText(manager);
    EXPECT_NE(saved.find(c.saved), std::string::npos) << saved;
  }
}

TEST(Common, DumpRowsFollowTheVersion) {
  struct Case {
    const char* version;
    const char* rows;
  };
  const Case cases[] = {
      {"1.4", "StbCommon,globalID,project_name,app_name,concrete_strength,steel_standard_code\n,G,P,A,Fc24,S\n"},
      {"2.0", "StbCommon,guid,project_name,app_name,strength_concrete\n,G,P,A,Fc24\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CKelStbManager manager;
    // A root element without children is enough to set the version, and the values then come from
    // SetCommon. In 2.0 the steel code S passed there has no column in the dump.
    ASSERT_TRUE(LoadText(manager, std::string("<ST_BRIDGE version=\"") + c.version + "\"/>"));
    manager.SetCommon(L"G", L"P", L"A", L"Fc24", L"S");
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // The call takes no argument, so the header state it resets is shared beyond this manager and
    // file. Each case expects its own header row and must not depend on an earlier dump.
    ResetCsvHeader();
    manager.GetRoot()->GetCommon()->Dump(file);
    // The stream was just written, and C requires repositioning before the same stream is read.
    std::rewind(file);
    std::string rows;
    // The character is held as an int so that EOF stays distinct from every byte value.
    for (int ch; (ch = std::fgetc(file)) != EOF;) rows += static_cast<char>(ch);
    std::fclose(file);
    EXPECT_EQ(rows, c.rows);
  }
}

}  // namespace
