// The trace of skipped elements on a host's standard output: nothing unless the host asks, by a sink of its
// own or by KELSTB_TRACE=1 in the environment. The variable is read once per process, so its cases run in
// child processes of this test program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/KelStbTestSupport.h"

namespace {

// A document whose walls the library skips.
const char* const kDocument =
    "<ST_BRIDGE version=\"1.4\"><StbModel><StbWalls><StbWall id=\"1\" name=\"W1\"/></StbWalls></StbModel>"
    "</ST_BRIDGE>";

bool IsTraceAskedFor() {
  const char* value = std::getenv("KELSTB_TRACE");
  return value && std::strcmp(value, "1") == 0;
}

// Loads the document with the sinks the environment gives: the skipped walls stay logged either way; the
// trace, when asked for, goes to this process's standard output.
TEST(SkipTrace, LoadUnderTheEnvironmentsDefault) {
  EXPECT_EQ(IsTraceAskedFor(), kel::IsTraceListened());
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, kDocument));
  std::fflush(stdout);
  EXPECT_TRUE(log.Holds(L"CKelStbModel::Load 未対応の子要素[StbWalls]\n"));
}

// This program's path, for its child processes.
std::string ThisProgram() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return std::string();
  return std::string(path, static_cast<size_t>(length));
}

// The standard output of this program run with the environment prefix and a test filter.
std::string RunChild(const std::string& environment, const std::string& filter) {
  const std::string command =
      environment + " '" + ThisProgram() + "' --gtest_filter=" + filter + " 2>/dev/null";
  std::string output;
  FILE* child = popen(command.c_str(), "r");
  if (!child) return output;
  char buffer[4096];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, child)) > 0) output.append(buffer, count);
  pclose(child);
  return output;
}

TEST(SkipTrace, StandardOutputCarriesTheTraceOnlyWhenAsked) {
  ASSERT_FALSE(ThisProgram().empty());
  const struct {
    const char* environment;
    bool bTrace;
  } cases[] = {
      {"env -u KELSTB_TRACE", false},
      {"env KELSTB_TRACE=0", false},
      {"env KELSTB_TRACE=", false},
      {"env KELSTB_TRACE=1", true},
  };
  for (const auto& c : cases) {
    const std::string output = RunChild(c.environment, "SkipTrace.LoadUnderTheEnvironmentsDefault");
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << c.environment << "\n" << output;
    EXPECT_EQ(c.bTrace, output.find("ReadEndElement [StbWalls] 読み飛ばし 開始\n") != std::string::npos)
        << c.environment << "\n" << output;
    EXPECT_EQ(c.bTrace, output.find("読み飛ばし") != std::string::npos) << c.environment << "\n" << output;
  }
}

// A sink of the host's turns the trace on whatever the environment says; an empty one brings back the default.
TEST(SkipTrace, AHostsSinkReceivesTheTrace) {
  std::wstring seen;
  const kel::TraceSink previous = kel::SetTraceSink([&](const std::wstring& text) { seen += text; });
  EXPECT_TRUE(kel::IsTraceListened());
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, kDocument));
  EXPECT_NE(seen.find(L"ReadEndElement [StbWalls] 読み飛ばし 開始\n"), std::wstring::npos) << seen;
  EXPECT_NE(seen.find(L"ReadEndElement [StbWalls] 読み飛ばし 完了\n"), std::wstring::npos) << seen;
  kel::SetTraceSink(nullptr);
  EXPECT_EQ(IsTraceAskedFor(), kel::IsTraceListened());
  kel::SetTraceSink(previous);
}

}  // namespace
