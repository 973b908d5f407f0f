// Tests of the small services: GUIDs, the monotonic clock, and the replaceable sinks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include "platform/Clock.h"
#include "platform/Guid.h"
#include "platform/Notify.h"

namespace kel {
namespace {

TEST(Guid, NewGuidsAreVersionFourAndDistinct) {
  std::set<std::pair<uint64_t, uint64_t>> seen;
  for (int i = 0; i < 1000; ++i) {
    Guid guid;
    ASSERT_TRUE(NewGuid(guid));
    EXPECT_EQ(guid.Data3 >> 12, 4);
    EXPECT_EQ(guid.Data4[0] >> 6, 2);
    uint8_t bytes[16];
    GuidToBytes(guid, bytes);
    EXPECT_EQ(GuidFromBytes(bytes), guid);
    uint64_t high = 0;
    uint64_t low = 0;
    for (int k = 0; k < 8; ++k) high = high << 8 | bytes[k], low = low << 8 | bytes[8 + k];
    seen.insert({high, low});
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(Guid, BytesFollowTheWindowsMemoryOrder) {
  const uint8_t bytes[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                             0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  Guid guid = GuidFromBytes(bytes);
  EXPECT_EQ(guid.Data1, 0x00112233u);
  EXPECT_EQ(guid.Data2, 0x4455);
  EXPECT_EQ(guid.Data3, 0x6677);
  EXPECT_EQ(guid.Data4[0], 0x88);
  EXPECT_EQ(guid.Data4[7], 0xFF);
}

TEST(Clock, TicksAreMonotonicAtTheGivenFrequency) {
  int64_t start = QueryTicks();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  int64_t elapsedMs = (QueryTicks() - start) * 1000 / QueryTickFrequency();
  EXPECT_GE(elapsedMs, 20);
  EXPECT_LT(elapsedMs, 2000);
}

TEST(Notify, SinksAreReplacedAndRestored) {
  std::wstring seen;
  Notifier previousNotifier = SetNotifier([&](const std::wstring& title, const std::wstring& text, unsigned style) {
    seen += title + L"|" + text + L"|" + std::to_wstring(style) + L";";
  });
  DebugSink previousDebug = SetDebugSink([&](const std::wstring& text) { seen += L"debug:" + text + L";"; });
  TraceSink previousTrace = SetTraceSink([&](const std::wstring& text) { seen += L"trace:" + text + L";"; });
  Notify(L"\u8b66\u544a", L"SetInput\u5931\u6557", kNotifyWarning);
  DebugOutput(L"d");
  TraceOutput(L"t\n");
  EXPECT_EQ(seen, L"\u8b66\u544a|SetInput\u5931\u6557|48;debug:d;trace:t\n;");

  // Empty functions bring back the defaults: the notifier writes to standard error, the debugger sink
  // discards, the trace is discarded unless the environment asks for it (KELSTB_TRACE=1; the cases of the
  // variable run in child processes in tests/model/).
  SetNotifier(nullptr);
  SetDebugSink(nullptr);
  SetTraceSink(nullptr);
  const char* asked = std::getenv("KELSTB_TRACE");
  const bool bAsked = asked && std::string(asked) == "1";
  EXPECT_EQ(bAsked, IsTraceListened());
  seen.clear();
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  Notify(L"\u8b66\u544a", L"x", kNotifyWarning);
  DebugOutput(L"lost");
  TraceOutput(L"ReadEndElement [\u67f1]\n");
  fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), bAsked ? "ReadEndElement [\xe6\x9f\xb1]\n" : "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\xe8\xad\xa6\xe5\x91\x8a: x\n");
  EXPECT_TRUE(seen.empty());

  // The standard output sink that a host installs to see the trace writes it as UTF-8, unchanged.
  SetTraceSink(&TraceToStandardOutput);
  EXPECT_TRUE(IsTraceListened());
  ::testing::internal::CaptureStdout();
  TraceOutput(L"ReadEndElement [\u67f1]\n");
  fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "ReadEndElement [\xe6\x9f\xb1]\n");

  SetNotifier(previousNotifier);
  SetDebugSink(previousDebug);
  SetTraceSink(previousTrace);
}

}  // namespace
}  // namespace kel
