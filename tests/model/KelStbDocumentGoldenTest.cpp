// Whole documents of each version read and written back, byte for byte against kept files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/KelStbTestSupport.h"
#include "core/KelStbManager.h"

namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(KEL_FIXTURE_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DocumentGolden, ReadAndWrittenBack) {
  struct Case {
    const char* input;
    const char* expected;
    int version;
  };
  const Case cases[] = {
      {"document_14_sjis.stb", "document_14_sjis.expected.stb", STB_VERSION_14},
      {"document_20_utf8.stb", "document_20_utf8.expected.stb", STB_VERSION_20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const std::string expected = ReadFixture(c.expected);
    ASSERT_FALSE(expected.empty());
    CapturedOutput output;
    CKelStbManager manager;
    ASSERT_TRUE(manager.Load((std::wstring(KEL_FIXTURE_DIR L"/") + std::wstring(c.input, c.input + strlen(c.input))).c_str()));
    EXPECT_EQ(manager.GetVersion(), c.version);
    EXPECT_EQ(SaveText(manager), expected);

    // What was written reads back to the same bytes.
    CKelStbManager again;
    ASSERT_TRUE(LoadText(again, expected));
    EXPECT_EQ(SaveText(again), expected);
  }
}

}  // namespace
