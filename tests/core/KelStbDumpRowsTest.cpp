// Tests of the dump row writer and the unset-value texts.
#include "core/KelStbDumpRows.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

namespace {

// Collects what the row writer puts into a temporary file.
class DumpFile {
public:
  // The reset clears the remembered header name, so a test's expected bytes don't depend on which
  // test ran before it.
  DumpFile() : m_file(std::tmpfile()) { ResetCsvHeader(); }
  ~DumpFile()
  {
    if (m_file)
      std::fclose(m_file);
  }
  std::FILE* Get() const { return m_file; }
  std::string Bytes() const
  {
    // The stream was last written to, and C requires a flush or a reposition before the same
    // stream is read.
    std::fflush(m_file);
    std::rewind(m_file);
    std::string bytes;
    // The int keeps EOF apart from a byte 0xFF, which a char could confuse with it.
    for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
      bytes.push_back(static_cast<char>(c));
    return bytes;
  }

private:
  std::FILE* m_file;
};

TEST(KelStbDumpRows, RunOfOneKindHasOneHeader)
{
  DumpFile file;
  for (int id = 1; id <= 3; ++id) {
    WriteCsvLine(file.Get(), 3, L"StbNode", L"id", L"X");
    WriteCsvLine(file.Get(), 3, L"", std::to_wstring(id), L"1.0");
  }
  // Only a change of name, ignoring case, writes a header: "stbnode" still matches the run above
  // and adds nothing. StbStory then replaces the remembered name, so StbNode is written once more.
  // Rows with an empty first column leave the name alone.
  WriteCsvLine(file.Get(), 2, L"stbnode", L"id");
  WriteCsvLine(file.Get(), 2, L"StbStory", L"id");
  WriteCsvLine(file.Get(), 2, L"StbNode", L"id");
  EXPECT_EQ("StbNode,id,X\n,1,1.0\n,2,1.0\n,3,1.0\nStbStory,id\nStbNode,id\n", file.Bytes());
}

TEST(KelStbDumpRows, HeaderIsRememberedAcrossDumpsUntilReset)
{
  {
    DumpFile first;
    WriteCsvLine(first.Get(), 2, L"ST_BRIDGE", L"version");
  }
  DumpFile second;  // resets, as a dump does when it starts
  WriteCsvLine(second.Get(), 2, L"ST_BRIDGE", L"version");
  WriteCsvLine(second.Get(), 2, L"ST_BRIDGE", L"version");
  EXPECT_EQ("ST_BRIDGE,version\n", second.Bytes());
}

TEST(KelStbDumpRows, ColumnsAreWrittenUnquotedInCp932)
{
  DumpFile file;
  WriteCsvLine(file.Get(), 0);
  // A null column is written as an empty one, and the comma inside "a,b" stays bare, so a reader
  // sees two columns there.
  WriteCsvLine(file.Get(), 4, L"", L"a,b", static_cast<const wchar_t*>(nullptr), L"節点");
  WriteCsvLine(file.Get(), std::vector<std::wstring>{L"", L"€x", L""});
  // "節点" in CP932 is 90DF 935F; the euro sign has no CP932 code and becomes '?'.
  EXPECT_EQ("\n,a,b,,\x90\xdf\x93\x5f\n,?x,\n", file.Bytes());
}

TEST(KelStbDumpRows, CountSelectsColumnsAndNeverReadsPast)
{
  DumpFile file;
  // The count takes in the first, empty column, so 2 keeps "1" and drops "2". A count of 5 stops
  // at the two columns given, -1 leaves a bare line end, and a null file gets nothing.
  WriteCsvLine(file.Get(), 2, L"", L"1", L"2");
  WriteCsvLine(file.Get(), 5, L"", L"1");
  WriteCsvLine(file.Get(), -1, L"", L"1");
  WriteCsvLine(nullptr, 2, L"", L"1");
  EXPECT_EQ(",1\n,1\n\n", file.Bytes());
}

TEST(KelStbDumpRows, UnsetTexts)
{
  std::wstring out = L"old";
  EXPECT_EQ(L"(省略)", FormatUnsetInt(out, INT_MIN));
  EXPECT_EQ(L"-12", FormatUnsetInt(out, -12));
  // DBL_MIN, the smallest positive normal double, marks an unset value. Zero is therefore a real
  // value and prints as "0.0".
  EXPECT_EQ(L"(省略)", FormatUnsetDouble(out, DBL_MIN));
  EXPECT_EQ(L"12.3", FormatUnsetDouble(out, 12.34));
  EXPECT_EQ(L"16.0", FormatUnsetDouble(out, 16.0));
  EXPECT_EQ(L"0.0", FormatUnsetDouble(out, 0.0));
  EXPECT_EQ(L"(省略)", FormatUnsetString(out, static_cast<const wchar_t*>(nullptr)));
  EXPECT_EQ(L"(省略)", FormatUnsetString(out, L""));
  EXPECT_EQ(L"(省略)", FormatUnsetString(out, std::wstring()));
  EXPECT_EQ(L"C1", FormatUnsetString(out, L"C1"));
}

}  // namespace
