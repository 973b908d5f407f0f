// Tests of the text and number helpers.
#include "core/KelStbUtil.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

namespace {

using Pieces = std::vector<std::wstring>;

TEST(KelStbUtil, BoolTexts)
{
  EXPECT_STREQ(L"TRUE", BoolToText(true));
  EXPECT_STREQ(L"FALSE", BoolToText(false));
  // Any int other than zero counts as true, negative ones included.
  EXPECT_STREQ(L"TRUE", BoolToText(INT_MIN));
  EXPECT_STREQ(L"TRUE", BoolToText(-1));
  EXPECT_STREQ(L"FALSE", BoolToText(0));

  for (const wchar_t* text : {L"TRUE", L"true", L"tRuE"})
    EXPECT_TRUE(TextToBool(text)) << text;
  // Case is ignored but the whole text must match: blanks are not trimmed, and "1" or "yes" is not
  // true.
  for (const wchar_t* text : {L"1", L"yes", L"", L" TRUE", L"TRUE ", L"FALSE", L"TRU"})
    EXPECT_FALSE(TextToBool(text)) << text;
  EXPECT_FALSE(TextToBool(static_cast<const wchar_t*>(nullptr)));
  EXPECT_EQ(1, static_cast<int>(TextToBool(std::wstring(L"True"))));
}

struct DoubleCase {
  double value;
  bool trim;
  // Takes effect only together with trim: 0.0 gives an empty text with both set, but "0.0" with
  // this one alone.
  bool emptyIfZero;
  const wchar_t* expected;
};

TEST(KelStbUtil, FormatDoubleTrimsZerosAndPoint)
{
  // Zero is judged on the rounded text: 0.04 prints as "0.0", trims to "0" and then counts as
  // zero. Trimming ends at the point, so 10.0 becomes "10" and keeps the zero of its integer part.
  const DoubleCase cases[] = {
      {16.0, true, false, L"16"},     {12.5, true, false, L"12.5"}, {0.04, true, false, L"0"},
      {-3.0, true, false, L"-3"},     {100.0, true, false, L"100"}, {16.0, false, false, L"16.0"},
      {0.0, true, true, L""},         {0.04, true, true, L""},      {10.0, true, true, L"10"},
      {0.0, false, true, L"0.0"},
  };
  for (const DoubleCase& c : cases) {
    // The old text shows that the output is replaced, not appended to; the returned text and the
    // output must agree.
    std::wstring out = L"old";
    EXPECT_EQ(c.expected, FormatDouble(c.value, L"%.1f", out, c.trim, c.emptyIfZero)) << c.value;
    EXPECT_EQ(c.expected, out);
  }
  std::wstring out;
  EXPECT_EQ(L"100", FormatDouble(100.0, L"%.0f", out, true)) << "no point: nothing is trimmed";
}

TEST(KelStbUtil, FormatDiameter)
{
  struct Case {
    double value;
    const wchar_t* prefix;
    const wchar_t* expected;
  };
  // A null prefix means "D", while an empty one means no prefix at all. Values are rounded to one
  // decimal before trimming, so 10.04 gives "D10". DBL_MIN gets no unset text here and prints as
  // zero.
  const Case cases[] = {
      {25.0, nullptr, L"D25"}, {12.5, nullptr, L"D12.5"}, {16.0, nullptr, L"D16"}, {22.5, nullptr, L"D22.5"},
      {10.04, nullptr, L"D10"}, {0.0, nullptr, L"D0"},    {DBL_MIN, nullptr, L"D0"}, {20.0, L"M", L"M20"},
      {20.0, L"", L"20"},
  };
  for (const Case& c : cases) {
    std::wstring out = L"old";
    EXPECT_EQ(c.expected, FormatDiameter(out, &c.value, c.prefix)) << c.value;
  }
  std::wstring out = L"old";
  const double value = 13.0;
  EXPECT_EQ(L"D13", FormatDiameter(out, &value));
  // A null value empties the output, without even the prefix.
  EXPECT_EQ(L"", FormatDiameter(out, nullptr));
}

TEST(KelStbUtil, FormatShapeNameFillsPlaceholdersInOrder)
{
  std::wstring out = L"old";
  // Each value is written with one decimal at most and without a trailing ".0", so 400 stays "400"
  // and 216.3 keeps its fraction.
  EXPECT_EQ(L"BH-400x200x9x12", FormatShapeName(out, L"BH-%sx%sx%sx%s", {400, 200, 9, 12}));
  EXPECT_EQ(L"P-216.3x8.2", FormatShapeName(out, L"P-%sx%s", {216.3, 8.2}));
  EXPECT_EQ(L"FB-9x50%d%", FormatShapeName(out, L"FB-%sx%s%d%", {9.0, 50.0})) << "other text is literal";
  EXPECT_EQ(L"X", FormatShapeName(out, L"X", {}));

  // The pointer form reads only as many values as there are placeholders.
  const double six[] = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(L"1-2-3-4-5-6", FormatShapeName(out, L"%s-%s-%s-%s-%s-%s", six));
  const double two[] = {300, 150};
  EXPECT_EQ(L"H-300x150", FormatShapeName(out, L"H-%sx%s", two));
  // With no values the placeholders vanish and the literal text remains, here "H-" and "x".
  EXPECT_EQ(L"H-x", FormatShapeName(out, L"H-%sx%s", static_cast<const double*>(nullptr)));

  // A span shorter than the pattern is never read past.
  const std::vector<double> one = {300};
  EXPECT_EQ(L"H-300x", FormatShapeName(out, L"H-%sx%s", std::span<const double>(one)));
  EXPECT_EQ(L"", FormatShapeName(out, nullptr, {1.0}));
}

TEST(KelStbUtil, ParseDiameter)
{
  struct Case {
    const wchar_t* text;
    const wchar_t* separators;
    double expected;
  };
  // The first piece that is not close to zero wins: "D0D22" splits into "", "0" and "22" and gives
  // 22, while "2-D13" stops at "2-" and gives 2. Closeness goes by magnitude, so 0.0001 is passed
  // over but -0.0002 is kept. If no piece qualifies, the last value is returned, as for
  // "D0.00001".
  const Case cases[] = {
      {L"D16", nullptr, 16.0},     {L"M20", L"M", 20.0},      {L"D0", nullptr, 0.0},
      {L"2-D13", nullptr, 2.0},    {L"", nullptr, 0.0},       {L"D0.00001", nullptr, 0.00001},
      {L"D0D22", nullptr, 22.0},   {L"0.0001D5", nullptr, 5.0}, {L"-0.0002D5", nullptr, -0.0002},
      {L"12.5", nullptr, 12.5},    {L"DD", nullptr, 0.0},     {L"M16", L"DM", 16.0},
      {nullptr, nullptr, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.expected, ParseDiameter(c.text, c.separators)) << (c.text ? c.text : L"(null)");
}

TEST(KelStbUtil, ParseBarDiameterReadsRAndSAsD)
{
  struct Case {
    const wchar_t* text;
    double expected;
  };
  // R, S and D all separate, so "SD25" has two empty pieces before 25. Lower-case "r9" is not
  // split and reads as 0.
  const Case cases[] = {{L"R9", 9.0}, {L"D13", 13.0}, {L"S10", 10.0}, {L"SD25", 25.0}, {L"r9", 0.0}, {L"", 0.0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(c.expected, ParseBarDiameter(c.text)) << c.text;
  EXPECT_DOUBLE_EQ(0.0, ParseBarDiameter(nullptr));
}

TEST(KelStbUtil, SplitStringAtDelimiterSet)
{
  struct Case {
    const wchar_t* text;
    const wchar_t* set;
    Pieces expected;
  };
  // A leading or doubled delimiter gives an empty piece, but a trailing one gives none: "16D" is
  // just "16". Text without a delimiter comes back as one piece, whereas an empty text or an empty
  // set gives no pieces.
  const Case cases[] = {
      {L"D16", L"D", {L"", L"16"}},
      {L"16D", L"D", {L"16"}},
      {L"DD16", L"D", {L"", L"", L"16"}},
      {L"D", L"D", {L""}},
      {L"2-D13", L"D", {L"2-", L"13"}},
      {L"a,b;c", L",;", {L"a", L"b", L"c"}},
      // A full-width character takes the next character with it, untested.
      {L"鉄D16", L"D", {L"鉄D16"}},
      {L"鉄DD16", L"D", {L"鉄D", L"16"}},
      {L"D鉄", L"D", {L"", L"鉄"}},
      {L"ｱD1", L"D", {L"ｱ", L"1"}},
      // A character beyond U+FFFF is a whole pair of 16-bit units already: the next one is tested.
      {L"😀D16", L"D", {L"😀", L"16"}},
      {L"", L"D", {}},
      {L"D16", L"", {}},
  };
  for (const Case& c : cases) {
    // The old piece must be gone afterwards, even when the call finds nothing.
    Pieces pieces = {L"old"};
    EXPECT_EQ(static_cast<int>(c.expected.size()), SplitString(c.text, c.set, pieces)) << c.text;
    EXPECT_EQ(c.expected, pieces) << c.text;
  }
  Pieces pieces = {L"old"};
  EXPECT_EQ(0, SplitString(nullptr, L"D", pieces));
  EXPECT_EQ(0, SplitString(L"D16", nullptr, pieces));
  EXPECT_TRUE(pieces.empty());
}

TEST(KelStbUtil, SplitStringAtOneDelimiter)
{
  struct Case {
    const wchar_t* text;
    Pieces expected;
  };
  // This form differs from the set form in two ways: a trailing delimiter does add an empty piece,
  // so "1." gives "1" and "", and text without the delimiter gives no pieces instead of itself.
  const Case cases[] = {
      {L"1.3", {L"1", L"3"}}, {L"2.0.1", {L"2", L"0", L"1"}}, {L"1.", {L"1", L""}}, {L".", {L"", L""}},
      {L"..5", {L"", L"", L"5"}}, {L"20", {}}, {L"2", {}}, {L"", {}},
  };
  for (const Case& c : cases) {
    Pieces pieces = {L"old"};
    EXPECT_EQ(static_cast<int>(c.expected.size()), SplitString(c.text, pieces, L'.')) << c.text;
    EXPECT_EQ(c.expected, pieces) << c.text;
  }
  Pieces pieces = {L"old"};
  EXPECT_EQ(0, SplitString(nullptr, pieces, L'.'));
  EXPECT_TRUE(pieces.empty());
}

TEST(KelStbUtil, CharWidthClass)
{
  // Half-width katakana and the half-width full stop count as narrow, like ASCII.
  for (wchar_t c : {L'A', L'z', L'0', L'-', L'.', L' ', L'~', L'ｱ', L'ﾐ', L'｡'})
    EXPECT_EQ(1, GetCharWidthClass(c)) << static_cast<int>(c);
  // The classes follow the byte count in CP932, not the Unicode block: × and ° lie in Latin-1 but
  // take two bytes there.
  for (wchar_t c : {L'鉄', L'あ', L'ア', L'Ｄ', L'　', L'×', L'°', L'①'})
    EXPECT_EQ(2, GetCharWidthClass(c)) << static_cast<int>(c);
}

}  // namespace
