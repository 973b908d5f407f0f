// Tests of documents built to exhaust the reader: each gets a clear answer in bounded time and memory.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/KelStbManager.h"
#include "core/KelStbTestSupport.h"
#include "platform/Codec.h"

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<Unknown>";
  for (int i = 0; i < depth; ++i) text += "</Unknown>";
  return text;
}

// The names a0, a1 and so on must differ: a repeated name is an XML error of its own and would end
// the parse before the limit on the count is reached.
std::string ManyAttributes(int count) {
  std::string text = "<StbNode";
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"1\"";
  return text + "/>";
}

TEST(PathologicalDocument, EachGetsAClearAnswerInBoundedTime) {
  struct Case {
    const char* label;
    std::string xml;
    bool loads;
    const wchar_t* logStart;  // the start of the last log line
  };
  const std::string root = "<ST_BRIDGE version=\"2.0\">";
  // Every case must fail to load and say why. For the last one the line is 4: one break ends the
  // declaration, one comes after the spaces and one after the tab. The long value has 10 << 20 =
  // 10,485,760 characters.
  const Case cases[] = {
      {"100,000 nested unknown elements", kDeclaration + root + Nested(100000) + "</ST_BRIDGE>", false,
       L"CKelStbManager::Load 文書を最後まで読めない(2行目) Excessive depth in document"},
      {"an element with 100,000 attributes",
       kDeclaration + root + "<StbModel><StbNodes>" + ManyAttributes(100000) + "</StbNodes></StbModel></ST_BRIDGE>",
       false, L"CKelStbManager::Load 文書を最後まで読めない(2行目) an element has more than 1000 attributes"},
      {"a 10 MB attribute value",
       kDeclaration + root + "<StbCommon project_name=\"" + std::string(10 << 20, 'x') + "\"/></ST_BRIDGE>", false,
       L"CKelStbManager::Load 文書を最後まで読めない"},
      {"only whitespace after the declaration", kDeclaration + std::string(100000, ' ') + "\r\n\t\n", false,
       L"CKelStbManager::Load 文書を最後まで読めない(4行目) the document holds no element\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingLog log;
    CKelStbManager manager(&log);
    CapturedOutput output;
    // A steady clock does not jump when the system time is changed, so the limit of 5 seconds
    // measures only elapsed time.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(LoadText(manager, c.xml), c.loads);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // Must be an ASSERT, since back() on an empty vector is undefined.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_TRUE(log.lines.back().starts_with(c.logStart)) << kel::ToUtf8(log.lines.back());
  }
}

}  // namespace
