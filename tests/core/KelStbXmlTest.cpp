// Tests of the shared reading helpers: comparing element and attribute names.
#include "core/KelStbXml.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names compare ignoring the case of ASCII letters only; length and every other character count.
TEST(Names, CompareIgnoringAsciiCaseOnly) {
  const struct {
    std::wstring name;
    const wchar_t* expected;
    bool same;
  } cases[] = {
      {L"StbNode", L"StbNode", true},
      {L"STBNODE", L"stbnode", true},
      {L"stbNode_Id", L"StbNode_id", true},
      {L"", L"", true},
      {L"StbNode", L"StbNodes", false},
      {L"StbNodes", L"StbNode", false},
      {L"", L"a", false},
      {L"a", L"", false},
      {L"a", nullptr, false},
      // Characters one case bit apart that are no ASCII letters.
      {L"@", L"`", false},
      {L"[", L"{", false},
      {L"_", L"\x7f", false},
      {L"\u00c9", L"\u00e9", false},
      {L"\u67f1", L"\u67f1", true},
      // A name holding a NUL is longer than the text it starts with.
      {std::wstring(L"ab\0", 3), L"ab", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    EXPECT_EQ(IsSameName(c.name, c.expected), c.same);
  }
}

}  // namespace
