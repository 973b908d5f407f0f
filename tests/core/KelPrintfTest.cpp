// Tests of the console printer, the stopwatch and debugger output.
#include "core/KelPrintf.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Codec.h"
#include "platform/Console.h"
#include "platform/Notify.h"

namespace {

// Binds the console socket like a console program does. Other processes on the machine may hold the name
// for a moment, so binding is retried.
class ConsoleListener {
public:
  // Makes up to 100 attempts, 20 ms apart, so it gives up after about two seconds with m_fd at -1;
  // callers must ask IsBound.
  ConsoleListener()
  {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t length = std::strlen(kel::kConsoleSocketName);
    // The zero byte left at the start of sun_path selects the abstract namespace of Linux: no file
    // is created, and the name is free again once the socket closes.
    std::memcpy(address.sun_path + 1, kel::kConsoleSocketName, length);
    // Abstract names are compared over the full length given, so it covers the leading zero and
    // the name but no terminator; counting more would bind a different name.
    const auto addressLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    for (int attempt = 0; attempt < 100; ++attempt) {
      m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), addressLength) == 0)
        return;
      if (m_fd >= 0)
        ::close(m_fd);
      // Resetting keeps the destructor from closing the same descriptor again after the last
      // attempt.
      m_fd = -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~ConsoleListener()
  {
    if (m_fd >= 0)
      ::close(m_fd);
  }
  bool IsBound() const { return m_fd >= 0; }
  // The datagrams waiting that hold the marker (others may come from other processes).
  std::vector<std::string> Receive(const std::string& marker) const
  {
    std::vector<std::string> found;
    char buffer[70000];
    for (;;) {
      // Without waiting, an empty queue returns an error, which ends the loop. Messages must
      // therefore be sent before Receive is called.
      const ssize_t size = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
      if (size < 0)
        return found;
      // Building from the size keeps the zero byte that ends each message, which the test
      // compares.
      std::string datagram(buffer, static_cast<std::size_t>(size));
      if (datagram.find(marker) != std::string::npos)
        found.push_back(datagram);
    }
  }

private:
  int m_fd = -1;
};

// A missing file reads as an empty string, so a test that expects text fails on the comparison.
std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class KelPrintfTest : public ::testing::Test {
protected:
  // The marker tells this process's datagrams from others. The path has no test name in it, so
  // TearDown must delete the file before the next test writes to it.
  void SetUp() override
  {
    m_marker = "kelprintf" + std::to_string(::getpid());
    m_wideMarker = std::wstring(m_marker.begin(), m_marker.end());
    m_path = "/tmp/kel_printf_" + std::to_string(::getpid()) + ".log";
    m_widePath = std::wstring(m_path.begin(), m_path.end());
  }
  void TearDown() override
  {
    // The path set by the command outlasts the fixture; left in place, it would send later tests'
    // messages to this file.
    KelPrintf(nullptr, 0, L"SetKelPrintfLogFilePath");
    std::remove(m_path.c_str());
  }
  // The command is recognised in the formatted text, which is why the path can come through %s. It
  // returns 0 instead of a length.
  void SetLogPath() { EXPECT_EQ(0, KelPrintf(nullptr, 0, L"SetKelPrintfLogFilePath%s", m_widePath.c_str())); }

  std::string m_marker;
  std::wstring m_wideMarker;
  std::string m_path;
  std::wstring m_widePath;
};

TEST_F(KelPrintfTest, ListenerGetsOneDatagramPerMessage)
{
  ConsoleListener listener;
  if (!listener.IsBound())
    GTEST_SKIP() << "the console socket stays taken by another process";
  // The result counts characters, not bytes: a space, two kanji and the line end make the 4,
  // although the kanji take four bytes in code page 932.
  EXPECT_EQ(static_cast<int>(m_wideMarker.size()) + 4, KelPrintf(nullptr, -1, L"%s 節点\n", m_wideMarker.c_str()));
  EXPECT_GT(KelPrintf(L"src/a.cpp", 12, L"%s second\n", m_wideMarker.c_str()), 0);
  const std::vector<std::string> expected = {
      m_marker + " " + kel::EncodeCp932Lossy(L"節点") + "\n" + std::string(1, '\0'),
      m_marker + " second [src/a.cpp(12)]\n" + std::string(1, '\0'),
  };
  EXPECT_EQ(expected, listener.Receive(m_marker));
}

TEST_F(KelPrintfTest, WithoutListenerOrPathReturnsLength)
{
  EXPECT_EQ(5, KelPrintf(nullptr, 0, L"%d%s", 123, L"ab"));
  // The source suffix is left out of the returned length, so both calls give 5.
  EXPECT_EQ(5, KelPrintf(L"x.cpp", 1, L"%d%s", 123, L"ab"));
}

TEST_F(KelPrintfTest, PathCommandSetsAndClearsLogFile)
{
  SetLogPath();
  // Without a source nothing is added, not even a line end, so the next message continues on the
  // same line.
  KelPrintf(nullptr, -1, L"plain %d", 1);
  KelPrintf(L"C:\\work\\b.cpp", 34, L"with source\n");
  // Only the final line end moves behind the source, so the first one stays inside the text. A
  // text without any, as in the next call, gets one after its source.
  KelPrintf(L"b.cpp", 5, L"two ends\n\n");
  KelPrintf(L"b.cpp", 6, L"no end");
  KelPrintf(nullptr, -1, L"%s", L"€\n");
  EXPECT_EQ("plain 1"
            "with source [C:\\work\\b.cpp(34)]\n"
            "two ends\n [b.cpp(5)]\n"
            "no end [b.cpp(6)]\n"
            "?\n",
            ReadBytes(m_path));

  // The bare command clears the path; later messages reach no file.
  EXPECT_EQ(0, KelPrintf(nullptr, 0, L"SetKelPrintfLogFilePath"));
  KelPrintf(nullptr, -1, L"lost");
  EXPECT_EQ(std::string::npos, ReadBytes(m_path).find("lost"));

  // The prefix is compared case-sensitively; the rest is the path unchanged.
  EXPECT_GT(KelPrintf(nullptr, 0, L"setkelprintflogfilepath%s", m_widePath.c_str()), 0);
  KelPrintf(nullptr, -1, L"still lost");
  EXPECT_EQ(std::string::npos, ReadBytes(m_path).find("still lost"));
}

TEST_F(KelPrintfTest, OverlongPathIsRefused)
{
  SetLogPath();
  const std::wstring longPath = L"/tmp/" + std::wstring(300, L'y');
  // The refusal is silent: the command returns 0 as usual, and the path set before stays in force.
  EXPECT_EQ(0, KelPrintf(nullptr, 0, L"SetKelPrintfLogFilePath%s", longPath.c_str()));
  KelPrintf(nullptr, -1, L"kept");
  EXPECT_EQ("kept", ReadBytes(m_path));
}

TEST_F(KelPrintfTest, FailedOrOverlongFormatSendsNothing)
{
  SetLogPath();
  EXPECT_LT(KelPrintf(nullptr, 0, L"%n"), 0);
  // 65535 characters is the most a message can hold; one more makes the call fail with a negative
  // result.
  EXPECT_LT(KelPrintf(nullptr, 0, L"%s", std::wstring(65536, L'z').c_str()), 0);
  EXPECT_EQ(65535, KelPrintf(nullptr, 0, L"%s", std::wstring(65535, L'z').c_str()));
  // A converted line of 65536 bytes or more, terminator included, is not sent either.
  EXPECT_EQ(65535, KelPrintf(L"s.cpp", 1, L"%s", std::wstring(65535, L'w').c_str()));
  const std::string bytes = ReadBytes(m_path);
  EXPECT_EQ(std::string(65535, 'z'), bytes);
}

TEST_F(KelPrintfTest, StopWatchReportsElapsedMilliseconds)
{
  SetLogPath();
  // A null name starts the watch and reports nothing.
  EXPECT_EQ(0, KelStopWatch(nullptr));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The %d in the name must reach the file unchanged: the name is text, not a format.
  const int elapsed = KelStopWatch(L"節点整理 %d");
  EXPECT_GE(elapsed, 20);
  EXPECT_LT(elapsed, 1000);
  // A named call does not restart the watch.
  EXPECT_GE(KelStopWatch(L"again"), elapsed);

  std::wstring text;
  ASSERT_TRUE(kel::DecodeCp932(ReadBytes(m_path), text));
  // "<name> <milliseconds with six decimals>ﾐﾘ秒\n", one line per report.
  const std::wstring first = L"節点整理 %d ";
  ASSERT_EQ(first, text.substr(0, first.size())) << kel::ToUtf8(text);
  size_t end = 0;
  // stoi stops at the decimal point, so end is the number of whole digits. For "20.123456ﾐﾘ秒" it
  // gives 20, which must equal the returned value: the fraction is cut, not rounded.
  EXPECT_EQ(elapsed, std::stoi(text.substr(first.size()), &end));
  const std::wstring rest = text.substr(first.size() + end);
  // The least that can follow is the point, six decimals and the four characters of unit and line
  // end: 11.
  ASSERT_GE(rest.size(), 11u);
  EXPECT_EQ(L'.', rest[0]);
  EXPECT_EQ(std::wstring::npos, rest.substr(1, 6).find_first_not_of(L"0123456789"));
  EXPECT_EQ(L"ﾐﾘ秒\nagain ", rest.substr(7, 10));
  EXPECT_EQ(L"ﾐﾘ秒\n", text.substr(text.size() - 4));
}

TEST(KelDebugPrintf, SendsTextsThatFit)
{
  std::vector<std::wstring> received;
  // The sink refers to the local vector, so the previous one is restored before the test returns.
  kel::DebugSink previous = kel::SetDebugSink([&](const std::wstring& text) { received.push_back(text); });
  KelDebugPrintf(L"m_X,m_Y,m_Z = (%f, %f, %f)\n", 1.0, 2.5, -3.0);
  KelDebugPrintf(L"%s", std::wstring(511, L'a').c_str());
  // One character over the limit drops the text whole, and the failed format after it sends
  // nothing either.
  KelDebugPrintf(L"%s", std::wstring(512, L'b').c_str());
  KelDebugPrintf(L"%n");
  KelDebugPrintf(L"no end");
  kel::SetDebugSink(previous);
  const std::vector<std::wstring> expected = {
      L"m_X,m_Y,m_Z = (1.000000, 2.500000, -3.000000)\n",
      std::wstring(511, L'a'),
      L"no end",
  };
  EXPECT_EQ(expected, received);
}

}  // namespace
