// Tests of the wide formatter (Windows conventions, "C" locale) and of number parsing.
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kel {
namespace {

// Calls the wide formatter and the number parsers with tables of inputs and compares exact
// results. A case pairs the expected text with a function that makes the call, because a variadic
// call's argument types must be fixed where it is written. Plain integers and fixed doubles are
// also compared with the standard library over many generated values. Other tests cover refused
// formats, a foreign locale, and buffers too small for the text.
struct FormatCase {
  std::wstring expected;
  std::function<std::wstring()> format;
};

TEST(Format, FollowsWindowsWideConventions) {
  // Here %s takes wide text, while %hs and %S take narrow bytes: \x92\x8c is read as code page 932
  // and becomes U+67F1. A star takes its width from the arguments, so 4 and 7 under %*d give three
  // spaces and a 7.
  const FormatCase cases[] = {
      {L"\u67f1=5", [] { return FormatText(L"%s=%d", L"\u67f1", 5); }},
      {L"-3 -2147483648", [] { return FormatText(L"%d %i", -3, INT_MIN); }},
      {L"1.500000 0.000000", [] { return FormatText(L"%f %f", 1.5, DBL_MIN); }},
      {L"12.5 0.1 003.1", [] { return FormatText(L"%.1f %.1f %05.1f", 12.5, 0.05, 3.14159); }},
      {L"0.0001 1.234568e+04 1E+20", [] { return FormatText(L"%g %e %G", 0.0001, 12345.678, 1e20); }},
      {L"ff 05 DEADBEEF 0xff", [] { return FormatText(L"%x %02X %08X %#x", 255, 5, 0xDEADBEEFu, 255); }},
      {L"3000000000 +3  3", [] { return FormatText(L"%u %+d % d", 3000000000u, 3, 3); }},
      {L"INI [a]", [] { return FormatText(L"%-4s[%s]", L"INI", L"a"); }},
      {L"   ab|ab   |ab", [] { return FormatText(L"%5s|%-5s|%.2s", L"ab", L"ab", L"abcd"); }},
      {L"   7|7  |", [] { return FormatText(L"%*d|%-*d|", 4, 7, 3, 7); }},
      {L"\u67f1 % (null)", [] { return FormatText(L"%c %% %s", L'\u67f1', static_cast<const wchar_t*>(nullptr)); }},
      // "l" is 32 bits as in the Windows formats: %ld takes an int.
      {L"-5 2.000000", [] { return FormatText(L"%ld %lf", -5, 2.0); }},
      {L"1099511627776 -9223372036854775808 42",
       [] { return FormatText(L"%I64d %lld %zu", 1LL << 40, LLONG_MIN, static_cast<size_t>(42)); }},
      {L"abc \u67f1 x", [] { return FormatText(L"%hs %S %hc", "abc", "\x92\x8c", 'x'); }},
      {L"MSG0", [] { return FormatText(L"%s%ld", L"MSG", 100 % 100); }},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(c.format(), c.expected);
}

// %d and %f take a shorter road than the other conversions; it must give printf's digits, ties included.
TEST(Format, PlainIntegersAndFixedDoublesMatchPrintf) {
  // Several of these are exact binary ties: 0.5 with no decimals and 0.25 with one lie halfway
  // between two results. The extremes, negative zero, infinity and NaN have to match printf as
  // well.
  std::vector<double> values = {0.0, -0.0, 0.5, 2.5e-7, 5e-7, 1.5e-6, 0.125, 0.25, 2.675, 1e20, -1e15 / 3,
                                123456789.1234565, DBL_MIN, DBL_MAX, 1e300, -HUGE_VAL, NAN};
  uint64_t state = 88172645463325252ULL;
  for (int i = 0; i < 2000; ++i) {
    // A xorshift step with a fixed, non-zero seed repeats the same values on every run. A zero
    // state would stay zero forever.
    state ^= state << 13, state ^= state >> 7, state ^= state << 17;
    // The remainder is cast to int before 12 is subtracted, since the unsigned difference would
    // wrap. The exponents run from -12 to 17.
    double magnitude = std::pow(10.0, static_cast<int>(state % 30) - 12);
    // The top 53 bits divided by 2^53 give a fraction from 0 up to but not including 1.
    // Subtracting 0.5 yields both signs.
    values.push_back((static_cast<double>(state >> 11) / 9007199254740992.0 - 0.5) * magnitude);
  }
  for (double value : values) {
    for (int precision : {-1, 0, 1, 3, 6, 15}) {
      // DBL_MAX has 309 digits before the point, so even with 15 decimals and a sign the text fits
      // in 512 bytes.
      char expected[512];
      std::wstring got;
      // -1 stands for a plain %f, which tests the default precision rather than an explicit one.
      if (precision < 0) {
        std::snprintf(expected, sizeof expected, "%f", value);
        got = FormatText(L"%f", value);
      } else {
        std::snprintf(expected, sizeof expected, "%.*f", precision, value);
        got = FormatText(L"%.*f", precision, value);
      }
      ASSERT_EQ(got, std::wstring(expected, expected + std::strlen(expected))) << value << " " << precision;
    }
  }
  // INT_MIN matters because its magnitude does not fit in an int, so simply negating it would
  // overflow.
  for (int value : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
    EXPECT_EQ(FormatText(L"%d", value), std::to_wstring(value));
  }
}

TEST(Format, RefusesMalformedConversions) {
  std::wstring out = L"old";
  int count = 0;
  for (const wchar_t* format : {L"%n", L"%q", L"abc%", L"%5", L"%'d"}) {
    EXPECT_FALSE(Format(out, format, &count)) << format;
    // A refusal clears the output completely: neither the old text nor the "abc" before a lone
    // percent sign may remain.
    EXPECT_TRUE(out.empty());
  }
  EXPECT_FALSE(Format(out, nullptr));
  EXPECT_EQ(FormatText(L"%y"), L"");
}

TEST(Format, NumbersIgnoreTheProcessLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(FormatText(L"%f %.1f %g", 1.5, 2.5, 0.5), L"1.500000 2.5 0.5");
  EXPECT_EQ(ParseDouble(L"1.5"), 1.5);
  // The comma ends the number even under a locale that uses it as decimal point, so 1,5 reads as
  // 1.
  EXPECT_EQ(ParseDouble(L"1,5"), 1.0);
  // The caller's locale is back in force after the call.
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  // setlocale acts on the whole process, so the locale is set back for the tests that follow.
  std::setlocale(LC_ALL, "C");
}

// Passes its arguments on as a va_list, so that FormatBufferV is tested the way a caller's own
// variadic function would use it.
int BoundedWrapper(wchar_t* buffer, size_t capacity, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  int length = FormatBufferV(buffer, capacity, format, args);
  va_end(args);
  return length;
}

TEST(Format, BoundedBufferDropsWhatDoesNotFit) {
  wchar_t buffer[8];
  std::wmemset(buffer, L'#', 8);
  // Capacity counts the terminator, so three characters exactly fill four places. The returned
  // length leaves the terminator out.
  EXPECT_EQ(BoundedWrapper(buffer, 4, L"%s", L"abc"), 3);
  EXPECT_EQ(std::wstring(buffer), L"abc");

  std::wmemset(buffer, L'#', 8);
  // "ab12" needs five places with its terminator and only four are offered.
  EXPECT_EQ(BoundedWrapper(buffer, 4, L"%s%d", L"ab", 12), -1);
  EXPECT_EQ(buffer[0], L'\0') << "dropped, not cut";
  EXPECT_EQ(std::wstring(buffer + 1, 7), L"#######") << "nothing written past the text";

  std::wmemset(buffer, L'#', 8);
  EXPECT_EQ(FormatBuffer(buffer, 8, L"%q"), -1);
  EXPECT_EQ(buffer[0], L'\0');
  // With no capacity or no buffer there is nowhere to put even a terminator, so the call can only
  // return -1.
  EXPECT_EQ(FormatBuffer(buffer, 0, L"x"), -1);
  EXPECT_EQ(FormatBuffer(nullptr, 8, L"x"), -1);

  // The Parts' 512-character buffers hold 511 characters and the terminator.
  std::wstring text(511, L'x');
  wchar_t record[512];
  EXPECT_EQ(FormatBuffer(record, 512, L"%s", text.c_str()), 511);
  text.push_back(L'x');
  EXPECT_EQ(FormatBuffer(record, 512, L"%s", text.c_str()), -1);
}

TEST(Format, ParseIntHasWindowsSemantics) {
  // Values out of range stop at INT_MAX or INT_MIN instead of wrapping. Leading zeros do not count
  // towards overflow, full-width digits are not digits, and 0x10 stops at the x and gives 0.
  const struct {
    const wchar_t* text;
    int expected;
  } cases[] = {
      {L" -12abc", -12},          {L"99999999999", INT_MAX}, {L"-99999999999", INT_MIN}, {L"2147483647", INT_MAX},
      {L"-2147483648", INT_MIN},  {L"+7", 7},                {L"\t\r\n 42", 42},        {L"", 0},
      {L"abc", 0},                {L"- 5", 0},               {L"0x10", 0},              {L"\uff11\uff12", 0},
      {L"0000000000000000012", 12}, {nullptr, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInt(c.text), c.expected) << (c.text ? c.text : L"(null)");
}

TEST(Format, ParseDoubleTakesTheDecimalPrefix) {
  // The longest valid prefix counts: "1e" has no exponent digits and falls back to 1, and "0x1A"
  // ends after its 0. Too large a value gives infinity with its sign, too small a one gives 0. The
  // last text lies just above the exact value of the double 0.1 and must still round to it.
  const struct {
    const wchar_t* text;
    double expected;
  } cases[] = {
      {L"1.5", 1.5},  {L" -2.5e3x", -2500.0}, {L"1,5", 1.0}, {L".5", 0.5},        {L"  +3.", 3.0},
      {L"abc", 0.0},  {L"0x1A", 0.0},         {L"", 0.0},    {L"1e400", HUGE_VAL}, {nullptr, 0.0},
      {L"2.2250738585072014e-308", DBL_MIN}, {L"+-5", 0.0}, {L"-+5", 0.0}, {L"1e-400", 0.0}, {L"-1e400", -HUGE_VAL},
      {L"4.9e-324", 4.9e-324}, {L"1.\u00b9", 1.0}, {L"-.5e1x", -5.0}, {L"1e", 1.0},
      {L"0.1000000000000000055511151231257827021181583404541015625000000000000000001", 0.1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text), c.expected) << (c.text ? c.text : L"(null)");
}

}  // namespace
}  // namespace kel
