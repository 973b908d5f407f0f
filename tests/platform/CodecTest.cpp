// Tests of the code-page conversions.
#include "platform/Codec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace kel {
namespace {

TEST(Codec, Cp932RoundTripsAsciiLookalikesAndExtensions) {
  // Backslash and tilde keep their ASCII bytes; NEC (circled one, roman numeral) and IBM extensions are read.
  const std::string bytes = "C:\\x~y\x87\x40\x87\x54\xfa\x40\x92\x8c\xb1";
  const std::wstring text = L"C:\\x~y\u2460\u2160\u2170\u67f1\uff71";
  std::wstring decoded;
  ASSERT_TRUE(DecodeCp932(bytes, decoded));
  EXPECT_EQ(decoded, text);
  std::string encoded;
  ASSERT_TRUE(EncodeCp932(text, encoded));
  EXPECT_EQ(encoded, bytes);
}

TEST(Codec, Cp932RefusesInvalidBytesAndForeignCharacters) {
  std::wstring decoded = L"unchanged";
  for (const char* bytes : {"\x81", "\x80", "\xa0", "\xfd", "a\x81\x20"}) {
    EXPECT_FALSE(DecodeCp932(bytes, decoded)) << static_cast<int>(static_cast<unsigned char>(bytes[0]));
  }
  EXPECT_EQ(decoded, L"unchanged");

  std::string encoded = "unchanged";
  // The yen sign and the minus sign have 932 forms in iconv that read back as other characters.
  for (const wchar_t* text : {L"\U0001F600", L"\u00a5", L"\u2212", L"\u00e9", L"\xD800"}) {
    EXPECT_FALSE(EncodeCp932(text, encoded));
  }
  EXPECT_EQ(encoded, "unchanged");
  EXPECT_EQ(EncodeCp932Lossy(L"a\u00a5\u67f1\U0001F600b"), "a?\x92\x8c?b");
}

// The fast tables agree with iconv on every one- and two-byte sequence, and every character that encodes
// reads back as itself.
TEST(Codec, Cp932TablesAgreeWithIconvAndRoundTrip) {
  iconv_t cd = iconv_open("WCHAR_T", "CP932");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  int mismatches = 0;
  for (int b0 = 0; b0 < 0x100; ++b0) {
    for (int b1 = -1; b1 < 0x100; ++b1) {
      std::string bytes(1, static_cast<char>(b0));
      if (b1 >= 0) bytes.push_back(static_cast<char>(b1));
      wchar_t buffer[4];
      char* in = bytes.data();
      size_t inLeft = bytes.size();
      char* out = reinterpret_cast<char*>(buffer);
      size_t outLeft = sizeof buffer;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      bool iconvOk = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
      std::wstring expected(buffer, (sizeof buffer - outLeft) / sizeof(wchar_t));
      std::wstring decoded;
      bool ok = DecodeCp932(bytes, decoded);
      if (ok != iconvOk || (ok && decoded != expected)) ++mismatches;
      if (b1 < 0 && iconvOk) break;  // a single byte that decodes alone is no lead byte
    }
  }
  iconv_close(cd);
  EXPECT_EQ(mismatches, 0);

  int encodable = 0;
  for (uint32_t cp = 0; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    std::string bytes;
    if (!AppendCp932(static_cast<wchar_t>(cp), bytes)) continue;
    ++encodable;
    std::wstring back;
    ASSERT_TRUE(DecodeCp932(bytes, back)) << cp;
    ASSERT_EQ(back, std::wstring(1, static_cast<wchar_t>(cp))) << cp;
  }
  EXPECT_GT(encodable, 7000);
}

TEST(Codec, Utf8RoundTripAndValidation) {
  const std::wstring text = L"a\u00e9\u67f1\U0001F600";
  const std::string bytes = "a\xc3\xa9\xe6\x9f\xb1\xf0\x9f\x98\x80";
  EXPECT_EQ(ToUtf8(text), bytes);
  std::wstring decoded;
  ASSERT_TRUE(FromUtf8(bytes, decoded));
  EXPECT_EQ(decoded, text);
  EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
  // Truncated, overlong, surrogate, above U+10FFFF, stray continuation byte.
  for (const char* bad : {"\xe6\x9f", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(FromUtf8(bad, decoded)) << bad;
  }
  EXPECT_EQ(decoded, text);
}

// Long ASCII runs are checked eight bytes at a time; a fault at any offset of such a run must still be seen,
// and a character after one must still be decoded.
TEST(Codec, AsciiRunsDoNotHideWhatFollowsThem) {
  for (size_t at = 0; at <= 20; ++at) {
    std::string bytes(24, 'a');
    bytes.insert(at, "\xc3\xa9");
    std::wstring decoded;
    ASSERT_TRUE(FromUtf8(bytes, decoded)) << at;
    EXPECT_EQ(decoded, std::wstring(at, L'a') + L"\u00e9" + std::wstring(24 - at, L'a')) << at;
    EXPECT_TRUE(IsValidUtf8(bytes)) << at;
    bytes[at + 1] = 'x';  // a lead byte without its continuation
    EXPECT_FALSE(IsValidUtf8(bytes)) << at;
    std::string utf8;
    EXPECT_FALSE(ConvertToUtf8("UTF-8", bytes, utf8)) << at;

    // The same in 932: a two-byte character whose second byte is ASCII ('@', '\\'), or a lead byte cut off.
    for (const char* character : {"\x87\x40", "\x95\x5c", "\x81"}) {
      std::string sjis(24, 'a');
      sjis.insert(at, character);
      std::wstring expected;
      bool valid = DecodeCp932(sjis, expected);
      bool converted = ConvertToUtf8("Shift_JIS", sjis, utf8);
      EXPECT_EQ(converted, valid) << at;
      if (valid && converted) {
        EXPECT_EQ(utf8, ToUtf8(expected)) << at;
      }
    }
  }
}

TEST(Codec, LabelsOfTheShiftJisFamilyAreCodePage932) {
  for (const char* label : {"Shift_JIS", "shift_jis", "SJIS", "MS_Kanji", "csShiftJIS", "Windows-31J", "x-sjis"}) {
    EXPECT_EQ(CodePageForLabel(label), "CP932") << label;
  }
  EXPECT_EQ(CodePageForLabel(""), "UTF-8");
  EXPECT_EQ(CodePageForLabel("utf8"), "UTF-8");
  EXPECT_EQ(CodePageForLabel("EUC-JP"), "EUC-JP");

  std::wstring decoded;
  ASSERT_TRUE(DecodeByLabel("Shift_JIS", "\\~\x87\x40", decoded));
  EXPECT_EQ(decoded, L"\\~\u2460");
  EXPECT_FALSE(DecodeByLabel("no-such-code-page", "x", decoded));
  std::string utf8;
  ASSERT_TRUE(ConvertToUtf8("ISO-8859-1", "\xe9", utf8));
  EXPECT_EQ(utf8, "\xc3\xa9");
}

// Labels that iconv knows but that name no byte encoding of text: their "bytes" would become wide units, code
// points above U+10FFFF included, or the label would be read cut short at its NUL byte.
TEST(Codec, LabelsOfWideFormsAreRefused) {
  const std::string bytes("\x3c\x00\x00\x00\xff\xff\xff\x7f", 8);
  const std::string labels[] = {"UCS-4", "UCS-4LE", "UTF-32", "UTF-32LE", "WCHAR_T", "INTERNAL",
                                std::string("UTF-8\0UCS-4", 11), std::string("CP932\0", 6)};
  for (const std::string& label : labels) {
    std::string utf8 = "kept";
    std::wstring decoded = L"kept";
    EXPECT_FALSE(ConvertToUtf8(label, bytes, utf8)) << label;
    EXPECT_FALSE(DecodeByLabel(label, bytes, decoded)) << label;
    EXPECT_EQ(utf8, "kept");
    EXPECT_EQ(decoded, L"kept");
  }
  // The names a byte-order mark gives stay usable.
  std::string utf8;
  ASSERT_TRUE(ConvertToUtf8("UTF-16LE", std::string("a\0\xe9\0", 4), utf8));
  EXPECT_EQ(utf8, "a\xc3\xa9");
}

}  // namespace
}  // namespace kel
