// Tests of the manager: services, the version code, and the load and save roads of whole documents.
#include "core/KelStbManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/KelStbTestSupport.h"
#include "core/KelStbCommon.h"
#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "core/KelStbReinforcementStrengthList.h"
#include "model/KelStbRoot.h"
#include "platform/Codec.h"

namespace {

namespace fs = std::filesystem;

// A new document is declared as Shift_JIS, uses CR LF between lines and has no line end after the
// root. Tests compare it byte for byte, so a change in the writer's indentation or empty elements
// shows up here.
constexpr const char* kNewDocument =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<ST_BRIDGE version=\"\">\r\n"
    "  <StbCommon project_name=\"\" app_name=\"\" />\r\n"
    "  <StbModel />\r\n"
    "  <StbExtensions />\r\n"
    "</ST_BRIDGE>";

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
  // The process id and the test name together keep tests that run side by side out of each other's
  // folders. The folder is removed first, since a run that ended early under the same process id
  // may have left files that would upset Count.
  TempFolder() {
    m_path = fs::temp_directory_path() /
             ("kel_document_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_path);
    fs::create_directories(m_path);
  }
  ~TempFolder() { fs::remove_all(m_path); }
  std::wstring File(const char* name) const { return (m_path / name).wstring(); }
  // Binary mode keeps line ends as they are, so that later comparisons see the exact bytes. The
  // stream is a temporary and is closed at the end of the statement, before the manager opens the
  // file.
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(m_path / name, std::ios::binary) << bytes;
  }
  // Stream buffer iterators take the bytes as they come, white space included. A file that cannot
  // be opened reads as an empty string.
  std::string Read(const char* name) const {
    std::ifstream in(m_path / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Entries directly in the folder are counted, subfolders included but not what lies in them.
  // Tests use it to show that a save leaves no extra file.
  std::size_t Count() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_path), {})); }
  const fs::path& Path() const { return m_path; }

private:
  fs::path m_path;
};

TEST(Manager, NewManagerSavesTheEmptyDocument) {
  CKelStbManager manager;
  // The version text of a new document is empty, and the code for it is that of 1.3.
  EXPECT_EQ(manager.GetVersion(), STB_VERSION_13);
  EXPECT_EQ(SaveText(manager), kNewDocument);
}

TEST(Manager, IdsComeFromOneCounter) {
  CKelStbManager manager;
  EXPECT_EQ(manager.NextId(), 1);
  EXPECT_EQ(manager.NextId(), 2);
  manager.NoteLoadedId(10);
  // A lower id noted after a higher one must not pull the counter back: after 10 and then 4 the
  // next id is 11. Otherwise an add could repeat the 10.
  manager.NoteLoadedId(4);
  EXPECT_EQ(manager.NextId(), 11);
}

TEST(Manager, AddsAfterALoadTakeNewIds) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager,
                       "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\" app_name=\"A\"/><StbModel><StbNodes>"
                       "<StbNode id=\"1\" x=\"0\" y=\"0\" z=\"0\"/><StbNode id=\"9\" x=\"1\" y=\"0\" z=\"0\"/>"
                       "</StbNodes></StbModel></ST_BRIDGE>"));
  CKelStbNodes& nodes = *manager.GetRoot()->GetModel()->GetNodes();
  // The document holds the ids 1 and 9. The add continues after the highest, not in the gap
  // between them, and so gets 10.
  const int added = nodes.AddNode(2.0, 0.0, 0.0, false, L"", INT_MIN);
  EXPECT_EQ(added, 10);
  EXPECT_EQ(nodes.GetNodes().size(), 3u);
  const std::string saved = SaveText(manager);
  EXPECT_NE(saved.find("id=\"10\""), std::string::npos) << saved;
}

TEST(Manager, ALoadedLargestIdLeavesNoIdToAdd) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager,
                       "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\" app_name=\"A\"/><StbModel><StbNodes>"
                       "<StbNode id=\"2147483647\" x=\"0\" y=\"0\" z=\"0\"/></StbNodes></StbModel></ST_BRIDGE>"));
  // NextId gives -1 instead of running over the int range. The adds below pass this on, and the
  // node list keeps its one loaded node.
  EXPECT_EQ(manager.NextId(), -1);
  EXPECT_EQ(manager.AddNode(1.0, 0.0, 0.0, false, L"", INT_MIN), -1);
  EXPECT_EQ(manager.AddStory(3000.0, L"GENERAL", {}, L"1F", nullptr), -1);
  EXPECT_EQ(manager.GetRoot()->GetModel()->GetNodes()->GetNodes().size(), 1u);
}

TEST(Manager, LogPrintfRecordsTheFinishedTextOnce) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The argument looks like a format itself. It must reach the log as plain text; formatting the
  // finished line a second time would read arguments that nobody passed.
  manager.LogPrintf(L"a[%s] %d\n", L"%d%s", 5);
  manager.LogPrintf(L"%s", std::wstring(4096, L'x').c_str());  // does not fit: dropped
  ASSERT_EQ(log.lines, std::vector<std::wstring>{L"a[%d%s] 5\n"});
  EXPECT_EQ(log.levels[0], 400);
  // A manager built without a log accepts the call and does nothing, so callers need no check of
  // their own.
  CKelStbManager silent;
  silent.LogPrintf(L"%s", L"nothing happens");
}

TEST(Manager, VersionCodes) {
  struct Case {
    const char* text;
    int code;
  };
  // The parts are compared as numbers: 1.04 has minor 4 and gives the code of 1.4, while 1.40 has
  // minor 40 and does not. A major of 2 needs a minor as well, so 2.1.0 gives 3 but a bare 2 does
  // not. What is not recognised, such as 3.0 or v2.0, falls back to 1 and still loads.
  const Case cases[] = {
      {"1.3", 1}, {"1.4", 2}, {"2.0", 3}, {"2.0.1", 3}, {"2.0.2", 3}, {"02.00", 3}, {"2.1", 3}, {"2.1.0", 3},
      {"1.40", 1}, {"1.04", 2}, {"2", 1}, {"3.0", 1}, {"", 1}, {"v2.0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, std::string("<ST_BRIDGE version=\"") + c.text + "\"/>"));
    EXPECT_EQ(manager.GetVersion(), c.code);
  }
}

TEST(Manager, LaterVersionsOfTwoReadAndWriteTheTwoNames) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, "<ST_BRIDGE version=\"2.1.0\"><StbModel><StbMembers><StbGirders>"
                                "<StbGirder id=\"5\" id_node_start=\"1\" id_node_end=\"2\"/>"
                                "</StbGirders></StbMembers></StbModel></ST_BRIDGE>"));
  // The version text is written back as it was read, not reduced to 2.0, even though the code is
  // the same for both. The girder keeps the node attribute names that it was loaded with.
  const std::string saved = SaveText(manager);
  EXPECT_NE(saved.find("<ST_BRIDGE xmlns=\"https://www.building-smart.or.jp/dl\" version=\"2.1.0\""),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find("id_node_start=\"1\" id_node_end=\"2\""), std::string::npos) << saved;
}

TEST(Manager, VersionCodeFollowsTheLoadedDocument) {
  CKelStbManager manager;
  // Asking early must not fix the answer. The same manager has to give 3 and then 2 as other
  // documents are loaded into it.
  EXPECT_EQ(manager.GetVersion(), 1);  // asked before anything is loaded
  ASSERT_TRUE(LoadText(manager, "<ST_BRIDGE version=\"2.0\"/>"));
  EXPECT_EQ(manager.GetVersion(), 3);
  ASSERT_TRUE(LoadText(manager, "<ST_BRIDGE version=\"1.4\"/>"));
  EXPECT_EQ(manager.GetVersion(), 2);
}

TEST(Manager, UnknownChildrenAreLoggedAndSkipped) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CapturedOutput output;
  ASSERT_TRUE(LoadText(manager,
                       "<!-- c --><ST_BRIDGE version=\"1.4\"><Foo><Bar a=\"1\"/></Foo>"
                       "<StbCommon project_name=\"P\" app_name=\"A\"/></ST_BRIDGE>"));
  EXPECT_EQ(manager.GetRoot()->GetCommon()->GetProjectName(), L"P");
  // The comment before the root is logged with its node type, 8. Foo is logged once and its child
  // Bar not at all, as the skip takes the subtree whole. StbCommon counts as empty because it has
  // no children, yet its attributes have been read, as the project name shows.
  const std::vector<std::wstring> expected = {
      L"type=8 value= c \n",
      L"CKelStbRoot::Load 未対応の子要素[Foo]\n",
      L"CKelStbCommon::Load 空要素のため終了\n",
  };
  EXPECT_EQ(log.lines, expected);
}

// With nobody listening to the trace, a skip steps over the subtree by depth alone: an inner element of the
// same name does not end it, and nothing after it is lost.
TEST(Manager, SkipWithoutTraceListenerEndsAtItsOwnEndTag) {
  // The sink is shared by the whole process, so the former one is kept and put back at the end;
  // otherwise later tests would run with a trace nobody hears.
  const kel::TraceSink previous = kel::SetTraceSink(&kel::DiscardTrace);
  EXPECT_FALSE(kel::IsTraceListened());
  CKelStbManager manager;
  // The outer Foo holds an inner Foo, text, an empty element and a comment. A skip that ended at
  // the first Foo end tag would go on reading inside the outer one and take its end for that of
  // the root.
  ASSERT_TRUE(LoadText(manager, "<ST_BRIDGE version=\"1.4\"><Foo><Foo>text<Bar/></Foo><!-- c --></Foo>"
                                "<StbCommon project_name=\"P\" app_name=\"A\"/></ST_BRIDGE>"));
  EXPECT_EQ(manager.GetRoot()->GetCommon()->GetProjectName(), L"P");
  // A sink that ignores its text still counts as a listener; of the two sinks set here, only
  // DiscardTrace stands for nobody listening.
  kel::SetTraceSink([](const std::wstring&) {});
  EXPECT_TRUE(kel::IsTraceListened());
  kel::SetTraceSink(previous);
}

TEST(Manager, RootAndModelChildrenThatAreNotKept) {
  RecordingLog log;
  CKelStbManager manager(&log);
  CapturedOutput output;
  // Three children are dropped in two ways: StbJoints in a 1.4 model and StbFromIfc leave no trace
  // in the log, while StbOther is reported as unknown. The expected list is complete, so an
  // additional message for the silent ones would fail.
  ASSERT_TRUE(LoadText(manager,
                       "<ST_BRIDGE version=\"1.4\" xmlns=\"https://www.building-smart.or.jp/dl\">"
                       "<StbCommon project_name=\"P\" app_name=\"A\"/>"
                       "<StbModel><StbJoints><StbJoint id=\"1\"/></StbJoints><StbOther/></StbModel>"
                       "<StbFromIfc><X/></StbFromIfc></ST_BRIDGE>"));
  // The namespace declaration belongs to the document; a 1.x document is written without one.
  const std::vector<std::wstring> expected = {
      L"CKelStbCommon::Load 空要素のため終了\n",
      L"CKelStbModel::Load 未対応の子要素[StbOther]\n",
  };
  EXPECT_EQ(log.lines, expected);
  const std::string saved = SaveText(manager);
  EXPECT_EQ(saved.find("xmlns"), std::string::npos);
  EXPECT_EQ(saved.find("StbFromIfc"), std::string::npos);
}

TEST(Manager, FailingDocumentElementFailsTheLoad) {
  // The failing element lies deeper from case to case: the root itself, then StbCommon, then a
  // strength entry inside the list of StbCommon. Each level has to pass the failure up for Load to
  // return false.
  const char* documents[] = {
      "<ST_BRIDGE/>",
      "<ST_BRIDGE version=\"1.4\"><StbCommon/></ST_BRIDGE>",
      "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\"><StbReinforcement_Strength_List>"
      "<StbReinforcement_Strength/></StbReinforcement_Strength_List></StbCommon></ST_BRIDGE>",
  };
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, document));
    // Once the document element has been met, a failure marks the manager as incomplete. This mark
    // is what later makes Save refuse.
    EXPECT_TRUE(manager.IsIncomplete());
  }
}

// Every failed load logs one line of the manager's own saying why and where, which GetLoadFailure keeps: the
// innermost element that failed and its line, or the line where the document could not be read on.
TEST(Manager, FailedLoadSaysWhichElementAndLine) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"2.0\">\n";
  const std::string sjisHead = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ST_BRIDGE version=\"1.4\">\n";
  const std::string shapes = "<StbModel>\n<StbSections>\n<StbSecSteel>\n";
  struct Case {
    const char* label;
    std::string bytes;
    const wchar_t* line;  // the manager's line, whole (ending in a line end) or its start
  };
  const Case cases[] = {
      {"a shape without attributes", head + shapes + "<StbSecRoll-H/>\n</StbSecSteel></StbSections></StbModel></ST_BRIDGE>",
       L"CKelStbManager::Load 要素[StbSecRoll-H]の読み込みに失敗(6行目)\n"},
      {"a shape far into the file",
       head + shapes + std::string(70000, '\n') + "<StbSecRoll-H/>\n</StbSecSteel></StbSections></StbModel></ST_BRIDGE>",
       L"CKelStbManager::Load 要素[StbSecRoll-H]の読み込みに失敗(7000"},  // libxml2 keeps no line past 65534
      {"an outline failure that its figure goes on after, then a shape",
       sjisHead + "<StbModel>\n<StbSections>\n<StbSecPile_RC id=\"1\" name=\"P\"><StbSecFigure>\n<StbSecStraight/>\n"
                  "</StbSecFigure></StbSecPile_RC>\n<StbSecSteel>\n<StbSecRoll-H/>\n</StbSecSteel></StbSections>"
                  "</StbModel></ST_BRIDGE>",
       L"CKelStbManager::Load 要素[StbSecRoll-H]の読み込みに失敗(9行目)\n"},
      {"a root without attributes", "<?xml version=\"1.0\"?>\n\n<ST_BRIDGE/>",
       L"CKelStbManager::Load 要素[ST_BRIDGE]の読み込みに失敗(3行目)\n"},
      {"malformed", head + "<StbModel>\n</ST_BRIDGE>", L"CKelStbManager::Load 文書を最後まで読めない(4行目) "},
      {"truncated", head + "<StbModel>\n<StbNodes>\n<StbNode id=\"1\" X=\"0", L"CKelStbManager::Load 文書を最後まで読めない(5行目) "},
      {"undecodable Shift_JIS", sjisHead + "<StbModel>\n<StbNodes>\n<StbNode id=\"1\" name=\"\x81\x20\"/>\n"
                                           "</StbNodes></StbModel></ST_BRIDGE>",
       L"CKelStbManager::Load 文書を最後まで読めない(5行目) "},
      {"undecodable UTF-8", head + "<StbModel>\n<StbNodes>\n\n<StbNode id=\"1\" name=\"\xC3\"/>\n"
                                   "</StbNodes></StbModel></ST_BRIDGE>",
       L"CKelStbManager::Load 文書を最後まで読めない(6行目) "},
      {"a document type", "<?xml version=\"1.0\"?>\n<!DOCTYPE ST_BRIDGE>\n<ST_BRIDGE version=\"1.4\"/>",
       L"CKelStbManager::Load DTDを含む文書は読まない\n"},
      {"another document element", "<Other version=\"1.4\"/>", L"CKelStbManager::Load ST_BRIDGE要素がない\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingLog log;
    CKelStbManager manager(&log);
    CapturedOutput output;
    EXPECT_FALSE(LoadText(manager, c.bytes));
    ASSERT_FALSE(log.lines.empty());
    // The manager writes its line after those of the elements, once the failure has come all the
    // way up, so it is the last one in the log.
    const std::wstring& last = log.lines.back();
    const std::wstring expected = c.line;
    // A line end in the expected text means that the whole line is fixed. Without it only the
    // start is compared and the rest of the message is left open.
    if (expected.ends_with(L"\n")) EXPECT_EQ(last, expected);
    else EXPECT_TRUE(last.starts_with(expected)) << kel::ToUtf8(last);
    // Counting the matching lines shows that a failure which passes through several levels is
    // still told once.
    int saying = 0;
    for (const std::wstring& line : log.lines) saying += line.starts_with(expected) ? 1 : 0;
    EXPECT_EQ(saying, 1);
    // The kept text is the logged line without its line end.
    EXPECT_EQ(manager.GetLoadFailure() + L"\n", last);
  }

  // A load that succeeds clears the failure of the one before it.
  CKelStbManager manager;
  // The same manager must first hold a failure, or the empty text after the second load would
  // prove nothing.
  ASSERT_FALSE(LoadText(manager, "<ST_BRIDGE/>"));
  ASSERT_TRUE(LoadText(manager, "<ST_BRIDGE version=\"1.4\"/>"));
  EXPECT_EQ(manager.GetLoadFailure(), L"");
}

// Each of these is refused with a log record, and the good file survives a later save: a fault that the reader
// meets before the document element leaves the model as it was and a save writes the same document as before;
// one met inside it leaves the document incomplete and a save leaves the file alone.
TEST(Manager, BadInputIsRefusedAndTheGoodFileSurvives) {
  TempFolder folder;
  const std::string good =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\" "
      "app_name=\"A\"><StbReinforcement_Strength_List><StbReinforcement_Strength D=\"D10\" SD=\"SD295\"/>"
      "</StbReinforcement_Strength_List></StbCommon><StbModel/></ST_BRIDGE>";
  folder.Write("good.stb", good);
  struct Case {
    const char* name;
    std::string bytes;  // written to the file unless empty and the case is not "empty"
    // True where the path cannot be opened as a file at all. Faults in the content go to the log
    // without a notice to the user.
    bool notified;
  };
  // The cases cover a path that is missing or a folder, content that ends early or goes on after
  // the root, a foreign root, a byte pair that Shift_JIS does not know, and document types with an
  // internal entity, an external entity and an external subset. Each one with a StbCommon of its
  // own uses another project name or an entity, so a value taken over by mistake would show.
  const Case cases[] = {
      {"missing.stb", "", true},
      {"folder", "", true},
      {"empty.stb", "", false},
      {"truncated.stb", good.substr(0, good.size() / 2), false},
      {"garbage_after_end.stb", good + "<", false},
      {"other_root.stb", "<Other version=\"1.4\"><StbCommon project_name=\"Q\" app_name=\"B\"/></Other>", false},
      {"bad_bytes.stb",
       "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"\x81\x20\" "
       "app_name=\"B\"/></ST_BRIDGE>",
       false},
      {"dtd.stb",
       "<?xml version=\"1.0\"?><!DOCTYPE ST_BRIDGE [<!ENTITY e \"Q\">]><ST_BRIDGE version=\"1.4\">"
       "<StbCommon project_name=\"&e;\" app_name=\"B\"/></ST_BRIDGE>",
       false},
      {"external_entity.stb",
       "<?xml version=\"1.0\"?><!DOCTYPE ST_BRIDGE [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
       "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"&x;\" app_name=\"B\"/></ST_BRIDGE>",
       false},
      {"external.stb",
       "<?xml version=\"1.0\"?><!DOCTYPE ST_BRIDGE SYSTEM \"file:///etc/passwd\"><ST_BRIDGE version=\"1.4\">"
       "<StbCommon project_name=\"Q\" app_name=\"B\"/></ST_BRIDGE>",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingLog log;
    CKelStbManager manager(&log);
    // The good document is loaded first, so the bad one meets a manager that already holds
    // something to lose.
    ASSERT_TRUE(manager.Load(folder.File("good.stb").c_str()));
    const std::string before = SaveText(manager);
    // The folder case needs a directory under that name, and the missing case needs nothing there.
    // The others get their bytes written, which for the empty case is a file of length 0.
    if (std::string(c.name) == "folder") fs::create_directories(folder.Path() / c.name);
    else if (std::string(c.name) != "missing.stb") folder.Write(c.name, c.bytes);
    // The good load may have logged lines as well; they must not count as the report of the bad
    // one.
    log.lines.clear();
    CapturedOutput output;
    EXPECT_FALSE(manager.Load(folder.File(c.name).c_str()));
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(output.notices, c.notified ? std::vector<std::wstring>{L"SHCreateStreamOnFile失敗"}
                                         : std::vector<std::wstring>{});
    // The two ways a refused load may end: inside the document element the model is partly filled
    // and Save must refuse without touching the file; before it the model is unchanged and Save
    // must work.
    if (manager.IsIncomplete()) {
      const std::string onDisk = folder.Read("good.stb");
      EXPECT_FALSE(manager.Save(folder.File("good.stb").c_str()));
      EXPECT_EQ(folder.Read("good.stb"), onDisk);
      continue;
    }
    EXPECT_EQ(manager.GetRoot()->GetCommon()->GetProjectName(), L"P");
    ASSERT_TRUE(manager.Save(folder.File("good.stb").c_str()));
    // The comparison is with what the manager wrote before the bad load, not with the hand-written
    // text, whose layout differs from the writer's.
    EXPECT_EQ(folder.Read("good.stb"), before);
  }
}

TEST(Manager, IncompleteDocumentIsNotSaved) {
  TempFolder folder;
  // The content need not be a document. It only has to be recognisable, so that a write to the
  // file would be noticed.
  folder.Write("good.stb", "keep");
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_FALSE(LoadText(manager, "<ST_BRIDGE version=\"1.4\"><StbCommon/></ST_BRIDGE>"));
  EXPECT_FALSE(manager.Save(folder.File("good.stb").c_str()));
  EXPECT_TRUE(log.Holds(L"CKelStbManager::Save 読み込みに失敗した文書のため保存しない\n"));
  EXPECT_EQ(folder.Read("good.stb"), "keep");

  // A document cut off far into its content: what came before the cut is taken, the load fails, and the
  // document is not saved.
  std::string cut = "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\" app_name=\"A\">"
                    "<StbReinforcement_Strength_List>";
  // With this many entries the cut lies far behind the start, so the reader has handed over a good
  // part of the list before it meets the end.
  for (int i = 0; i < 20000; ++i) cut += "<StbReinforcement_Strength D=\"D10\" SD=\"SD295\"/>";
  // The last ten characters are ="SD295"/>, so the text ends inside the last entry, straight after
  // the attribute name SD.
  cut.resize(cut.size() - 10);
  CKelStbManager truncated(&log);
  EXPECT_FALSE(LoadText(truncated, cut));
  EXPECT_TRUE(truncated.IsIncomplete());
  // How many entries arrive before the cut is noticed is up to the reader, so the test asks only
  // for more than none.
  EXPECT_GT(truncated.GetRoot()->GetCommon()->GetReinforcementStrengthList()->GetStrengths().size(), 0u);
  EXPECT_FALSE(truncated.Save(folder.File("good.stb").c_str()));
  EXPECT_EQ(folder.Read("good.stb"), "keep");
}

TEST(Manager, FailedSavesLeaveNothingBehind) {
  TempFolder folder;
  CapturedOutput output;
  CKelStbManager manager;
  // Save does not create a missing folder. It reports the failure to open the file, and the parent
  // stays empty.
  EXPECT_FALSE(manager.Save(folder.File("no_such_folder/out.stb").c_str()));
  EXPECT_EQ(output.notices, std::vector<std::wstring>{L"SHCreateStreamOnFile失敗"});
  EXPECT_EQ(folder.Count(), 0u);

  folder.Write("old.stb", "old bytes");
  RecordingLog log;
  CKelStbManager broken(&log);
  broken.SetCommon(L"G", L"bad\x01", L"A", nullptr, nullptr);  // XML cannot hold the control character
  EXPECT_FALSE(broken.Save(folder.File("old.stb").c_str()));
  EXPECT_TRUE(log.Holds(L"CKelStbCommon::Save 属性[project_name]の書き込みに失敗\n"));
  // The failure comes up while the document is being written, when part of it already exists. The
  // old file must keep its bytes, and the count of 1 shows that no half-written file stays beside
  // it.
  EXPECT_EQ(folder.Read("old.stb"), "old bytes");
  EXPECT_EQ(folder.Count(), 1u);

  CKelStbManager fine;
  ASSERT_TRUE(fine.Save(folder.File("old.stb").c_str()));
  // A save that succeeds replaces the old content completely; nothing of the earlier bytes may
  // follow the new document.
  EXPECT_EQ(folder.Read("old.stb"), kNewDocument);
}

TEST(Manager, TextsSurviveSavingAndLoading) {
  TempFolder folder;
  CKelStbManager manager;
  // The name mixes what a writer can lose. Markup characters must be escaped, and a tab or line
  // end in an attribute would be read back as a space unless written as a character reference. The
  // accented letter and the emoji do not exist in Shift_JIS, in which a new document is saved, so
  // they need references too.
  const std::wstring name = L"構造 <&\"'>\t\n\u00e9\U0001F600①";
  manager.SetCommon(L"G", name.c_str(), L"アプリ", L"Fc24", nullptr);
  ASSERT_TRUE(manager.Save(folder.File("texts.stb").c_str()));
  // A second manager reads the file, so the texts can come only from the disk and not from what
  // the first one still holds.
  CKelStbManager again;
  ASSERT_TRUE(again.Load(folder.File("texts.stb").c_str()));
  EXPECT_EQ(again.GetRoot()->GetCommon()->GetProjectName(), name);
  EXPECT_EQ(again.GetRoot()->GetCommon()->GetAppName(), L"アプリ");
}

TEST(Manager, SecondLoadAddsToTheDocument) {
  const std::string document =
      "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\" app_name=\"A\"><StbReinforcement_Strength_List>"
      "<StbReinforcement_Strength D=\"D10\" SD=\"SD295\"/></StbReinforcement_Strength_List></StbCommon>"
      "</ST_BRIDGE>";
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, document));
  ASSERT_TRUE(LoadText(manager, document));
  // A load does not clear what is there: the one entry of the first load and the one of the second
  // make two. A caller who wants only the new document must use a new manager.
  EXPECT_EQ(manager.GetRoot()->GetCommon()->GetReinforcementStrengthList()->GetStrengths().size(), 2u);
}

// Ids of every kind share one counter: adds after a load never repeat an id that a loaded element of any kind
// holds, however the ids are spread over nodes, axes and stories.
TEST(Manager, IdsStayUniqueAcrossKindsAfterALoad) {
  CKelStbManager manager;
  // The highest id, 40, belongs to an axis in the middle of the document, and lower ones follow
  // it. Going by the last id read, 30, or by the nodes alone would later give an id twice.
  ASSERT_TRUE(LoadText(manager,
                       "<ST_BRIDGE version=\"1.4\"><StbCommon project_name=\"P\" app_name=\"A\"/><StbModel><StbNodes>"
                       "<StbNode id=\"2\" x=\"0\" y=\"0\" z=\"0\"/><StbNode id=\"1\" x=\"1\" y=\"0\" z=\"0\"/></StbNodes>"
                       "<StbAxes><StbX_Axis id=\"40\" distance=\"0\"/><StbY_Axis id=\"3\" distance=\"0\"/></StbAxes>"
                       "<StbStories><StbStory id=\"30\" height=\"0\" kind=\"GENERAL\"/></StbStories></StbModel>"
                       "</ST_BRIDGE>"));
  // The four adds go to three kinds of list and take 41 to 44 in the order of the calls. The axis
  // and the story also refer to nodes by id, which puts reference elements into the saved text.
  manager.AddNode(2.0, 0.0, 0.0, false, nullptr, INT_MIN);
  manager.AddXAxis(5.0, {1}, L"X2");
  manager.AddStory(3500.0, L"GENERAL", {2}, L"2F", nullptr);
  manager.AddNode(3.0, 0.0, 0.0, false, nullptr, INT_MIN);

  const std::string saved = SaveText(manager);
  std::map<int, int> seen;
  // Each tag is cut out from its opening bracket to the next closing one. The search text starts
  // with a space, so attributes whose names merely end in id do not match, and its 5 characters
  // are stepped over to reach the number.
  for (std::size_t open = saved.find('<'); open != std::string::npos; open = saved.find('<', open + 1)) {
    const std::string tag = saved.substr(open + 1, saved.find('>', open) - open - 1);
    const std::size_t id = tag.find(" id=\"");
    if (id == std::string::npos) continue;
    if (tag.rfind("StbNodeid ", 0) == 0 || tag.rfind("StbNodeId ", 0) == 0) continue;  // references, not ids
    ++seen[std::stoi(tag.substr(id + 5))];
  }
  // Five loaded elements and four added ones give nine different ids. A repeated id would make the
  // map smaller and raise one of the counts checked next.
  EXPECT_EQ(seen.size(), 9u) << saved;
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "id " << id << " in\n" << saved;
  EXPECT_EQ(seen.begin()->first, 1);
  // The highest loaded id is 40, and four adds lead to 44.
  EXPECT_EQ(seen.rbegin()->first, 44) << "adds continue past the highest loaded id";
}

// Documents that hold something of everything the loader reads, in both generations and code pages.
const char* const kRichDocuments[] = {
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!-- rich 1.4 -->\r\n"
    "<ST_BRIDGE xmlns=\"https://www.building-smart.or.jp/dl\" version=\"1.4\">"
    "<StbCommon globalID=\"3vHRQ8oT0Hsm00051Mm008\" project_name=\"\x92\x8c &amp; &#x41;\x87\x40\" app_name=\"A\" "
    "concrete_strength=\"Fc24\"><StbReinforcement_Strength_List><StbReinforcement_Strength D=\"D10\" SD=\"SD295\"/>"
    "<StbReinforcement_Strength D=\"D25\" SD=\"SD390\"/></StbReinforcement_Strength_List></StbCommon>"
    "<StbModel><StbNodes><StbNode id=\"1\" x=\"0\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/>"
    "<StbNode id=\"2\" x=\"6000.5\" y=\"0\" z=\"0\" kind=\"ON_GIRDER\" id_member=\"9\"/>"
    "<StbNode id=\"3\" x=\"0\" y=\"0\" z=\"3500\"/></StbNodes>"
    "<StbAxes><StbX_Axis id=\"4\" name=\"X1\" distance=\"0\"><StbNodeid_List><StbNodeid id=\"1\"/>"
    "<StbNodeid id=\"3\"/></StbNodeid_List></StbX_Axis><StbY_Axis id=\"5\" name=\"Y1\" distance=\"0\"/>"
    "<StbDrawingAxis name=\"D\" start_x=\"0\" start_y=\"0\" end_x=\"1\" end_y=\"1\"><StbNodeid_List>"
    "<StbNodeid id=\"2\"/></StbNodeid_List></StbDrawingAxis></StbAxes>"
    "<StbStories><StbStory id=\"6\" name=\"1F\" height=\"0\" kind=\"GENERAL\" concrete_strength=\"Fc24\">"
    "<StbNodeid_List><StbNodeid id=\"1\"/><StbNodeid id=\"2\"/></StbNodeid_List></StbStory></StbStories>"
    "<StbMembers><StbColumns><StbColumn id=\"7\" name=\"C1\" idNode_bottom=\"1\" idNode_top=\"3\" rotate=\"0\" "
    "idSection=\"8\" kind_structure=\"S\"/></StbColumns></StbMembers><StbOther><Deep><Deeper/></Deep></StbOther>"
    "</StbModel><StbExtensions><StbExtension identifer=\"App\" description=\"d\"><StbExtObject objectName=\"StbNode\" "
    "objectID=\"1\"><StbExtProperty key=\"K\" type=\"string\" value=\"v\"/></StbExtObject></StbExtension>"
    "</StbExtensions></ST_BRIDGE>\r\n",
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<ST_BRIDGE version=\"2.0.2\"><StbCommon guid=\"0a1B2c3D4e5F6g7H8i9J0k\" project_name=\"R\xc3\xa9s &lt;\xe9\xa4\xa8&gt;\" "
    "app_name=\"App\" strength_concrete=\"Fc30\"><StbReinforcement_Strength_List>"
    "<StbReinforcement_Strength D=\"D13\" SD=\"SD345\"/></StbReinforcement_Strength_List></StbCommon>"
    "<StbModel><StbNodes><StbNode id=\"1\" X=\"0\" Y=\"0\" Z=\"0\" kind=\"ON_GRID\" guid=\"g\"/>"
    "<StbNode id=\"2\" X=\"6000\" Y=\"0\" Z=\"0\"/></StbNodes><StbAxes>"
    "<StbParallelAxes group_name=\"X\" X=\"0\" Y=\"0\" angle=\"0\"><StbParallelAxis id=\"3\" name=\"X1\" "
    "distance=\"0\"><StbNodeIdList><StbNodeId id=\"1\"/></StbNodeIdList></StbParallelAxis></StbParallelAxes>"
    "<StbParallelAxes group_name=\"E\" X=\"0\" Y=\"0\"/>"
    "<StbArcAxes group_name=\"A\" X=\"0\" Y=\"0\" start_angle=\"0\" end_angle=\"90\"><StbArcAxis id=\"4\" "
    "name=\"a1\" radius=\"5000\"><StbNodeIdList><StbNodeId id=\"2\"/></StbNodeIdList></StbArcAxis></StbArcAxes>"
    "<StbRadialAxes group_name=\"R\" X=\"1\" Y=\"2\"><StbRadialAxis id=\"5\" angle=\"90\"/></StbRadialAxes>"
    "<StbDrawingAxes><StbDrawingLineAxis name=\"L\" start_X=\"0\" start_Y=\"0\" end_X=\"1\" end_Y=\"0\"/>"
    "<StbDrawingArcAxis group_name=\"g\" X=\"1\" Y=\"2\" radius=\"3\" start_angle=\"0\" end_angle=\"45\"/>"
    "</StbDrawingAxes></StbAxes><StbStories><StbStory id=\"6\" name=\"2F\" height=\"3500\" kind=\"GENERAL\" "
    "id_dependence=\"0\" strength_concrete=\"Fc24\"><StbNodeIdList><StbNodeId id=\"2\"/></StbNodeIdList></StbStory>"
    "</StbStories><StbJoints><StbJoint id=\"9\"/></StbJoints></StbModel><StbExtensions/></ST_BRIDGE>",
};

// Every prefix of a rich document, and copies with damaged bytes, load without crashing; a load that fails
// leaves the manager so that a later save either refuses, leaving the good file whole, or writes exactly what
// the manager held before the load (a new manager's document), never a part of the damaged one.
TEST(Manager, DamagedDocumentsNeverCrashOrReachAGoodFile) {
  TempFolder folder;
  CKelStbManager empty;
  // This is what a manager without content writes. It is the only text other than the good
  // document that the target file may hold after a failed load.
  const std::string fresh = SaveText(empty);
  for (const char* document : kRichDocuments) {
    const std::string good(document);
    {
      CapturedOutput output;
      CKelStbManager whole;
      // The undamaged text must load and must save as something other than the empty document.
      // Otherwise the failures below could come from the sample itself, and the comparison with
      // the empty document would tell nothing.
      ASSERT_TRUE(LoadText(whole, good));
      ASSERT_NE(SaveText(whole), fresh);
    }
    folder.Write("good.stb", good);
    const std::wstring target = folder.File("good.stb");
    int failed = 0;
    // A damaged text that still loads is accepted and ends the check, as a changed byte may fall
    // into a value. The assertions leave only this lambda, so the loops go on with the next text
    // after a failure.
    const auto check = [&](const std::string& bytes, const std::string& what) {
      RecordingLog log;
      CKelStbManager manager(&log);
      CapturedOutput output;
      if (manager.LoadMemory(bytes.data(), bytes.size())) return;
      ++failed;
      EXPECT_FALSE(log.lines.empty()) << what;
      // Save refuses when the damage was met inside the document element. The target must then be
      // the good document, byte for byte.
      if (!manager.Save(target.c_str())) {
        ASSERT_EQ(folder.Read("good.stb"), good) << what;
        return;
      }
      // When Save agrees, the fault came before the document element and the manager was still
      // empty. The target now holds the empty document, so the good one is written back for the
      // next check.
      ASSERT_EQ(folder.Read("good.stb"), fresh) << what;
      folder.Write("good.stb", good);
    };
    // The lengths run from 0 to one less than the whole, so the empty input is included and the
    // undamaged text is not.
    for (std::size_t size = 0; size < good.size(); ++size) check(good.substr(0, size), "prefix " + std::to_string(size));
    // Damaging one byte in 23 keeps the number of loads within reason while still reaching names,
    // values, markup and multi-byte characters.
    for (std::size_t at = 0; at < good.size(); at += 23) {
      // The masks change the lowest bit, the bit that separates upper from lower case in ASCII,
      // the top bit that makes a byte part of a multi-byte character or takes it out of one, and
      // the whole byte.
      for (unsigned char flip : {0x01, 0x20, 0x80, 0xFF}) {
        std::string damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ flip);
        check(damaged, "flip " + std::to_string(flip) + " at " + std::to_string(at));
      }
    }
    // Most prefixes break the document; only the one without the trailing line end may still read.
    EXPECT_GE(failed, static_cast<int>(good.size()) - 2);
  }
}

}  // namespace
