// Tests of the diagnostic log.
#include "core/KelLogOut.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "platform/Notify.h"

namespace {

// A scratch log path, with the debugger sink and the notifier captured for the test's life.
class LogOutTest : public ::testing::Test {
protected:
  // Process id and test name keep the paths of parallel runs and of different tests apart. Both
  // hooks write into this fixture, so they may stay installed only while it lives.
  void SetUp() override
  {
    m_path = "/tmp/kel_logout_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
    // Widening character by character is enough because the path is plain ASCII.
    m_widePath = std::wstring(m_path.begin(), m_path.end());
    m_previousSink = kel::SetDebugSink([this](const std::wstring& text) { m_debug.push_back(text); });
    m_previousNotifier = kel::SetNotifier([this](const std::wstring&, const std::wstring& text, unsigned style) {
      m_boxes.push_back(text);
      m_boxStyles.push_back(style);
    });
  }
  // The earlier sink and notifier go back before the vectors they would write to are destroyed.
  void TearDown() override
  {
    kel::SetDebugSink(m_previousSink);
    kel::SetNotifier(m_previousNotifier);
    std::remove(m_path.c_str());
  }
  // Reads in binary, so that code page 932 bytes and line ends compare exactly. A file that does
  // not exist gives an empty string; the tests close the log first so that its lines have reached
  // the file.
  std::string FileBytes() const
  {
    std::ifstream in(m_path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string m_path;
  std::wstring m_widePath;
  std::vector<std::wstring> m_debug;
  std::vector<std::wstring> m_boxes;
  std::vector<unsigned> m_boxStyles;
  kel::DebugSink m_previousSink;
  kel::Notifier m_previousNotifier;
};

TEST_F(LogOutTest, OpenRecordsCloseWritesFramedCp932Lines)
{
  CKelLogOut log;
  log.Open(m_widePath.c_str());
  EXPECT_TRUE(log.IsOpen());
  log.Printf(LOG_ERR, L"%s%s", L"CKelStbNode::Load ", L"未対応の属性[abc]");
  log.Printf(LOG_ERR, L"%d%%", 50);
  // A percent sign that arrives through an argument is not formatted a second time.
  log.Printf(LOG_MSG, L"%s", L"100% done");
  // The INI line counts too: one plus three records. Close adds the END line and sets the count
  // back to 0.
  EXPECT_EQ(4, log.GetLineCount());
  log.Close();
  EXPECT_FALSE(log.IsOpen());
  EXPECT_EQ(0, log.GetLineCount());

  const std::string expected = "INI [KelLogOut.cpp]\n"
                               "CKelStbNode::Load " + kel::EncodeCp932Lossy(L"未対応の属性") + "[abc]\n"
                               "50%\n"
                               "100% done\n"
                               "END [KelLogOut.cpp]\n";
  EXPECT_EQ(expected, FileBytes());
  EXPECT_TRUE(m_debug.empty());

  // Closed again: later records go nowhere.
  log.Printf(LOG_ERR, L"late");
  EXPECT_EQ(expected, FileBytes());
  EXPECT_TRUE(m_debug.empty());
}

TEST_F(LogOutTest, UnconvertibleCharactersBecomeQuestionMarks)
{
  CKelLogOut log;
  log.Open(m_widePath.c_str());
  // A wchar_t holds a whole code point on Linux, so the emoji costs one question mark, not two.
  log.Printf(LOG_ERR, L"%s", L"a€b😀c");
  log.Printf(LOG_ERR, L"%s", L"節点");
  log.Close();
  EXPECT_EQ("INI [KelLogOut.cpp]\na?b?c\n\x90\xdf\x93\x5f\nEND [KelLogOut.cpp]\n", FileBytes());
}

TEST_F(LogOutTest, ClosedLogDoesNothing)
{
  CKelLogOut log;
  log.Printf(LOG_ERR, L"nothing");
  log.Printf(501, L"no box either");
  // A closed log answers 1 here; an open one that writes the record answers 0, as
  // InputOutputAndExplicitRecords shows.
  EXPECT_EQ(1, log.WriteRecord(nullptr, 1, LOG_MSG, L"", L"x", L"", 0, 0.0));
  EXPECT_EQ(0, log.GetLineCount());
  EXPECT_TRUE(m_debug.empty());
  EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LogOutTest, FailedOpenWritesToDebugger)
{
  CKelLogOut log;
  log.Open(L"/nonexistent_kel_dir/x.log");
  EXPECT_FALSE(log.IsOpen());
  log.Printf(LOG_ERR, L"after %d", 1);
  log.Printf(LOG_ERR, L"after %d", 2);
  // INI and the two texts count although they went to the debugger; the report of the failed open
  // does not.
  EXPECT_EQ(3, log.GetLineCount());
  const std::vector<std::wstring> expected = {
      L"\n [KelLogOut::LogOpen] ﾛｸﾞﾌｧｲﾙ OPEN ｴﾗｰ!! [/nonexistent_kel_dir/x.log]",
      L"INI [KelLogOut.cpp]\n",
      L"after 1\n",
      L"after 2\n",
  };
  EXPECT_EQ(expected, m_debug);
  EXPECT_EQ(2, log.LogOpen(L"", false));

  // A path longer than the log's room is refused, not cut.
  m_debug.clear();
  // The 130 "./" steps add 260 characters but still name /tmp, so the system has no reason of its
  // own to reject the directory. The access check then proves that no file was made, under a
  // shortened name in the same place least of all.
  std::wstring longPath = L"/tmp/";
  for (int i = 0; i < 130; ++i)
    longPath += L"./";
  longPath += L"kel_logout_long_" + std::to_wstring(::getpid()) + L".log";
  EXPECT_EQ(2, log.LogOpen(longPath.c_str(), false));
  EXPECT_FALSE(log.IsOpen());
  EXPECT_NE(0, ::access(std::string(longPath.begin(), longPath.end()).c_str(), F_OK));
  EXPECT_EQ(1u, m_debug.size());
}

TEST_F(LogOutTest, OpenAfterWriteErrorIsReportedUnrecoverable)
{
  if (::access("/dev/full", W_OK) != 0)
    GTEST_SKIP() << "no /dev/full";
  CKelLogOut log;
  log.Open(L"/dev/full");  // opens, but every write fails and leaves the stream bad
  EXPECT_TRUE(log.IsOpen());
  EXPECT_EQ(1, log.GetLineCount()) << "a failed write still counts";
  // The bad stream left by the failed write changes the report: this failed open gives the (回復不可)
  // text, where FailedOpenWritesToDebugger gets the plain one. The lost INI line itself was not
  // sent to the debugger.
  EXPECT_EQ(2, log.LogOpen(L"/nonexistent_kel_dir/y.log", false));
  const std::vector<std::wstring> expected = {
      L"\n [KelogOut::LogOpen] ﾛｸﾞﾌｧｲﾙ OPEN ｴﾗｰ!! (回復不可) [/nonexistent_kel_dir/y.log]",
  };
  EXPECT_EQ(expected, m_debug);
  // A later open that succeeds clears the state, and records reach the file again.
  EXPECT_EQ(0, log.LogOpen(m_widePath.c_str(), false));
  log.Printf(LOG_ERR, L"back");
  log.LogClose();
  // LogOpen and LogClose add no INI or END line, unlike Open and Close, so the record stands
  // alone.
  EXPECT_EQ("back\n", FileBytes());
}

// The line with the number after each "行:" replaced by '#' (the line of the log's own source varies).
std::wstring MaskLineNumbers(std::wstring line)
{
  // Example: "[行:123]" becomes "[行:#]". The digits start two characters after the match, behind 行
  // and the colon; a match without digits stays as it is.
  for (size_t at = line.find(L"行:"); at != std::wstring::npos; at = line.find(L"行:", at + 1)) {
    size_t end = at + 2;
    while (end < line.size() && line[end] >= L'0' && line[end] <= L'9')
      ++end;
    if (end > at + 2)
      line.replace(at + 2, end - at - 2, L"#");
  }
  return line;
}

// One row of RecordForms: the form and level to set and the line they must give.
struct FormCase {
  const char* name;
  int form;
  int level;
  const wchar_t* expected;  // the line written, its line numbers masked
};

TEST_F(LogOutTest, RecordForms)
{
  // Form 2 writes the bare text, form 1 puts label and line number before it, and form 0 writes
  // every field. Levels 50 and -5 have no label: four blanks take its place, and form 2 then shows
  // empty brackets instead of the text.
  const FormCase cases[] = {
      {"short text", 2, LOG_MSG, L"text 7"},
      {"short with line", 1, LOG_MSG, L"MSG0[行:#][text 7]"},
      {"short warning", 1, 305, L"WAR5[行:#][text 7]"},
      {"long", 0, LOG_ERR, L"ERR0[][text 7][][0][0.000000][KelLogOut.cpp][行:#]"},
      {"low level short", 2, 50, L"    []"},
      {"negative level long", 0, -5, L"    [][text 7][][0][0.000000][KelLogOut.cpp][行:#]"},
  };
  for (const FormCase& c : cases) {
    CKelLogOut log;
    // Opening empties the file left by the previous case, so only the INI line and one record are
    // read back.
    log.Open(m_widePath.c_str());
    log.SetMode(1, c.form, {});
    log.Printf(c.level, L"text %d", 7);
    log.LogClose();
    std::wstring content;
    // The content is decoded first because the mask looks for 行 as a wide character.
    ASSERT_TRUE(kel::DecodeCp932(FileBytes(), content)) << c.name;
    const std::wstring firstLine = L"INI [KelLogOut.cpp]\n";
    ASSERT_EQ(firstLine, content.substr(0, firstLine.size())) << c.name;
    std::wstring line = content.substr(firstLine.size());
    ASSERT_FALSE(line.empty()) << c.name;
    ASSERT_EQ(L'\n', line.back()) << c.name;
    line.pop_back();
    EXPECT_EQ(c.expected, MaskLineNumbers(line)) << c.name;
  }
}

TEST_F(LogOutTest, InputOutputAndExplicitRecords)
{
  CKelLogOut log;
  log.Open(m_widePath.c_str());
  log.LogInput(L"in");
  log.LogOutput(L"out");
  // The two lines before keep the initial short form; form 0 is needed to see all fields of the
  // explicit record.
  log.SetMode(1, 0, {});
  // Level 2 gives the INP label, and the source path is cut to what follows its last backslash.
  EXPECT_EQ(0, log.WriteRecord(L"C:\\src\\Foo.cpp", 12, 2, L"a", L"b", L"c", -3, 1.5));
  log.LogClose();
  EXPECT_EQ("INI [KelLogOut.cpp]\nINP [in]\nOUT [out]\nINP [a][b][c][-3][1.500000][Foo.cpp][" +
                kel::EncodeCp932Lossy(L"行") + ":12]\n",
            FileBytes());
}

TEST_F(LogOutTest, MessageBoxLevelIsShownNotWritten)
{
  CKelLogOut log;
  log.Open(m_widePath.c_str());
  log.Printf(501, L"look %d", 1);
  EXPECT_EQ(1, log.GetLineCount());
  // Mode 0 silences the file, as the dropped "quiet" shows, but the message box still appears.
  // Neither box raises the line count.
  log.SetMode(0, 2, {});
  log.Printf(501, L"look %d", 2);
  log.Printf(LOG_ERR, L"quiet");
  EXPECT_EQ(1, log.GetLineCount());
  log.LogClose();
  EXPECT_EQ((std::vector<std::wstring>{L"look 1", L"look 2"}), m_boxes);
  EXPECT_EQ((std::vector<unsigned>{kel::kNotifyInformation, kel::kNotifyInformation}), m_boxStyles);
  EXPECT_EQ("INI [KelLogOut.cpp]\n", FileBytes());
}

TEST_F(LogOutTest, ModeAndLabels)
{
  CKelLogOut log;
  // Mode 5 and form 7 are out of range and both become 0, while the level list is taken as given.
  log.SetMode(5, 7, {3, 4});
  int mode = -9, form = -9;
  // The entry present beforehand shows that GetMode replaces the list rather than appending to it.
  std::vector<int> levels = {1};
  log.GetMode(mode, form, levels);
  EXPECT_EQ(0, mode);
  EXPECT_EQ(0, form);
  EXPECT_EQ((std::vector<int>{3, 4}), levels);
  log.SetMode(1, 1, {});
  log.GetMode(mode, form, levels);
  EXPECT_EQ(1, mode);
  EXPECT_EQ(1, form);
  EXPECT_TRUE(levels.empty());

  // From 100 to 599 the hundreds choose the name and the remainder follows without padding: 250
  // gives CLS50, 400 gives ERR0.
  const std::pair<int, const wchar_t*> labels[] = {
      {0, L"INI"},    {1, L"END"},     {2, L"INP"},    {3, L"OUT"},    {4, L""},      {99, L""},
      {100, L"MSG0"}, {199, L"MSG99"}, {250, L"CLS50"}, {301, L"WAR1"}, {400, L"ERR0"}, {501, L"DIA1"},
      {600, L""},     {-1, L""},       {-100, L""},
  };
  // The old text must vanish for levels without a label, so the function has to clear it.
  std::wstring label = L"old";
  for (const auto& [level, expected] : labels)
    EXPECT_EQ(expected, log.GetLevelLabel(level, label)) << level;
}

TEST_F(LogOutTest, TextsThatDoNotFitAreDropped)
{
  CKelLogOut log;
  log.Open(m_widePath.c_str());
  // 511 characters and the terminator fill 512 places; one more drops the whole text instead of
  // cutting it.
  const std::wstring fits(511, L'a');
  const std::wstring tooLong(512, L'b');
  log.Printf(LOG_ERR, L"%s", fits.c_str());
  log.Printf(LOG_ERR, L"%s", tooLong.c_str());
  log.Printf(LOG_ERR, L"%n");  // a failed format writes nothing
  log.SetMode(1, 0, {});
  // 500 characters would fit alone, but label, brackets, file name and line number add more than
  // 40.
  log.Printf(LOG_ERR, L"%s", std::wstring(500, L'c').c_str());  // the long form does not fit
  EXPECT_EQ(2, log.GetLineCount());
  log.LogClose();
  EXPECT_EQ("INI [KelLogOut.cpp]\n" + std::string(511, 'a') + "\n", FileBytes());
}

TEST_F(LogOutTest, ReopenAndAppend)
{
  const std::string otherPath = m_path + ".other";
  const std::wstring otherWide(otherPath.begin(), otherPath.end());
  {
    CKelLogOut log(m_widePath.c_str());  // opens without an INI record
    log.Printf(LOG_ERR, L"first");
    // Opening another file while one is open switches over without an END line in the first.
    log.Open(otherWide.c_str());
    log.Printf(LOG_ERR, L"second");
    // The true argument appends, so "first" survives and "third" follows it; no INI line comes
    // between.
    EXPECT_EQ(0, log.LogOpen(m_widePath.c_str(), true));
    log.Printf(LOG_ERR, L"third");
  }  // the destructor closes without an END record
  EXPECT_EQ("first\nthird\n", FileBytes());
  std::ifstream other(otherPath, std::ios::binary);
  std::stringstream otherBytes;
  otherBytes << other.rdbuf();
  EXPECT_EQ("INI [KelLogOut.cpp]\nsecond\n", otherBytes.str());
  // TearDown removes only m_path, so the second file is removed here.
  std::remove(otherPath.c_str());
}

}  // namespace
