// Tests of the IFC identifier codec.
#include "core/KelIfcGuid.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// Checks the conversions between a GUID and its IFC base-64, base-85 and braced texts, and the
// digit functions for both bases. Fixed values pin exact texts, because a round trip alone would
// miss an error made alike in both directions; 10000 random GUIDs then go through both encodings
// and back. Further tests cover refusals: malformed texts, buffers one character short and numbers
// too large for the digits asked for. AllOnes and Sample supply the extreme and the irregular
// value that several tests share.
kel::Guid AllOnes()
{
  kel::Guid guid;
  guid.Data1 = 0xFFFFFFFFu;
  guid.Data2 = 0xFFFF;
  guid.Data3 = 0xFFFF;
  std::memset(guid.Data4, 0xFF, sizeof guid.Data4);
  return guid;
}

// No two of the 16 bytes are equal, so a swapped byte or field shows in the text.
kel::Guid Sample()
{
  kel::Guid guid;
  guid.Data1 = 0x12345678u;
  guid.Data2 = 0x9ABC;
  guid.Data3 = 0xDEF0;
  const std::uint8_t data4[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  std::memcpy(guid.Data4, data4, sizeof data4);
  return guid;
}

TEST(KelIfcGuid, FixedGuidsGiveKnownTexts)
{
  char text[64];
  const kel::Guid zero;
  EXPECT_STREQ("0000000000000000000000", GuidToIfcGuidString(zero, text, sizeof text));
  // Base 85 writes each 32-bit quarter of the GUID as five digits, hence 20 characters.
  EXPECT_STREQ("00000000000000000000", GuidToBase85String(&zero, text, sizeof text));
  EXPECT_STREQ("{00000000-0000-0000-0000-000000000000}", GuidToText(zero, text, sizeof text));

  const kel::Guid ones = AllOnes();
  // 22 base-64 digits have room for 132 bits, so the first digit carries only the top 2 of the 128
  // and stops at 3, while the other 21 reach 63, written '$'.
  EXPECT_STREQ("3$$$$$$$$$$$$$$$$$$$$$", GuidToIfcGuidString(ones, text, sizeof text));

  const kel::Guid sample = Sample();
  EXPECT_STREQ("{12345678-9ABC-DEF0-0123-456789ABCDEF}", GuidToText(sample, text, sizeof text));
  // The IFC form is the 128-bit number in base 64, most significant digit first.
  EXPECT_STREQ("0ID5PuchpUy04ZHMU9gytl", GuidToIfcGuidString(sample, text, sizeof text));
}

TEST(KelIfcGuid, RandomGuidsRoundTrip)
{
  // The fixed seed makes a failure repeat with the same GUIDs on the next run.
  std::mt19937_64 random(20261226);
  for (int i = 0; i < 10000; ++i) {
    kel::Guid guid;
    const std::uint64_t high = random(), low = random();
    guid.Data1 = static_cast<std::uint32_t>(high >> 32);
    guid.Data2 = static_cast<std::uint16_t>(high >> 16);
    guid.Data3 = static_cast<std::uint16_t>(high);
    for (int b = 0; b < 8; ++b)
      guid.Data4[b] = static_cast<std::uint8_t>(low >> (8 * b));

    // Each buffer is exactly the text plus its terminator; again takes both kinds of text, so it
    // has the larger size.
    char ifc[23], base85[21], again[23];
    ASSERT_NE(nullptr, GuidToIfcGuidString(guid, ifc, sizeof ifc));
    ASSERT_GE(ifc[0], '0');
    ASSERT_LE(ifc[0], '3');
    kel::Guid back;
    ASSERT_EQ(1, IfcGuidStringToGuid(ifc, back)) << ifc;
    ASSERT_EQ(guid, back) << ifc;

    ASSERT_NE(nullptr, GuidToBase85String(&guid, base85, sizeof base85));
    kel::Guid back85;
    ASSERT_EQ(1, Base85StringToGuid(base85, back85)) << base85;
    ASSERT_EQ(guid, back85) << base85;

    // The direct text-to-text conversions must agree with the two separate encodings of the same
    // GUID.
    ASSERT_NE(nullptr, Base85StringToIfcGuidString(base85, again, sizeof again));
    ASSERT_STREQ(ifc, again);
    ASSERT_NE(nullptr, IfcGuidStringToBase85String(ifc, again, sizeof again));
    ASSERT_STREQ(base85, again);
  }
}

TEST(KelIfcGuid, DecodersRefuseBadTexts)
{
  const char* badIfc[] = {
      "000000000000000000000",     // 21 characters
      "00000000000000000000000",   // 23
      "00000000000-0000000000",    // '-' is no base-64 digit
      "4000000000000000000000",    // first digit above 3: more than 128 bits
      "$$$$$$$$$$$$$$$$$$$$$$",
      "",
      nullptr,
  };
  const kel::Guid sample = Sample();
  for (const char* text : badIfc) {
    // Starting from the sample instead of zero makes a partial write by a refused decode visible.
    kel::Guid guid = sample;
    EXPECT_EQ(0, IfcGuidStringToGuid(text, guid)) << (text ? text : "(null)");
    EXPECT_EQ(sample, guid) << "a refused text leaves the GUID as it was";
  }
  char out[64];
  EXPECT_EQ(nullptr, IfcGuidStringToText("4000000000000000000000", out, sizeof out));

  const char* badBase85[] = {
      "0000000000000000000",     // 19
      "000000000000000000000",   // 21
      "0000000000000000000\"",   // '"' is no base-85 digit
      "_____000000000000000",    // 85^5 - 1 does not fit 32 bits
      nullptr,
  };
  for (const char* text : badBase85) {
    kel::Guid guid = sample;
    EXPECT_EQ(0, Base85StringToGuid(text, guid)) << (text ? text : "(null)");
    EXPECT_EQ(sample, guid);
  }
  // The largest group that fits is 2^32 - 1.
  kel::Guid guid;
  char ones[21];
  const kel::Guid all = AllOnes();
  // Encoding all ones yields four groups of 4294967295, the upper edge that the decoder must still
  // accept.
  ASSERT_NE(nullptr, GuidToBase85String(&all, ones, sizeof ones));
  EXPECT_EQ(1, Base85StringToGuid(ones, guid));
  EXPECT_EQ(all, guid);
}

TEST(KelIfcGuid, BufferSizes)
{
  const kel::Guid sample = Sample();
  char text[64];
  // Each pair of sizes brackets the need: 38, 22 or 20 characters plus one for the terminator.
  EXPECT_EQ(nullptr, GuidToText(sample, text, 38));
  EXPECT_EQ(text, GuidToText(sample, text, 39));
  EXPECT_EQ(nullptr, GuidToIfcGuidString(sample, text, 22));
  EXPECT_EQ(text, GuidToIfcGuidString(sample, text, 23));
  EXPECT_EQ(nullptr, GuidToBase85String(&sample, text, 20));
  EXPECT_EQ(text, GuidToBase85String(&sample, text, 21));
  EXPECT_EQ(nullptr, GuidToBase85String(nullptr, text, sizeof text));
  EXPECT_EQ(nullptr, GuidToText(sample, nullptr, 39));
  EXPECT_EQ(nullptr, NewIfcGuidString(text, 22));
}

TEST(KelIfcGuid, DigitFunctions)
{
  // The filler shows whether a refused call touched the buffer. The size argument counts the
  // terminator, so 3 leaves two digits.
  char text[8] = "xxxxxxx";
  EXPECT_EQ(0, ToBase64Digits(4096, text, 3)) << "two digits hold at most 4095";
  EXPECT_STREQ("xxxxxxx", text);
  EXPECT_EQ(1, ToBase64Digits(4095, text, 3));
  EXPECT_STREQ("$$", text);
  // 65 = 1 * 64 + 1 gives the digits 11, padded with zeros to the four that size 5 holds.
  EXPECT_EQ(1, ToBase64Digits(65, text, 5));
  EXPECT_STREQ("0011", text);
  // 2^24 is 64^4, the first number that four digits cannot hold. Size 6 is refused even for 1, so
  // four digits is the limit.
  EXPECT_EQ(0, ToBase64Digits(1u << 24, text, 5));
  EXPECT_EQ(0, ToBase64Digits(1, text, 6));
  EXPECT_EQ(1, ToBase64Digits(0, text, 1));
  EXPECT_STREQ("", text);

  // The odd start value proves that an empty text really sets the number to 0.
  std::uint32_t number = 7;
  EXPECT_EQ(1, FromBase64Digits(number, "0011"));
  EXPECT_EQ(65u, number);
  EXPECT_EQ(1, FromBase64Digits(number, ""));
  EXPECT_EQ(0u, number);
  EXPECT_EQ(0, FromBase64Digits(number, "00000"));
  EXPECT_EQ(0, FromBase64Digits(number, "0-"));

  EXPECT_EQ(0, ToBase85Digits(1, text, 5));
  // 86 = 1 * 85 + 1, padded to five digits.
  EXPECT_EQ(1, ToBase85Digits(86, text, 6));
  EXPECT_STREQ("00011", text);
  EXPECT_EQ(1, ToBase85Digits(0xFFFFFFFFu, text, 6));
  EXPECT_EQ(1, FromBase85Digits(number, text));
  EXPECT_EQ(0xFFFFFFFFu, number);
  EXPECT_EQ(1, FromBase85Digits(number, "11"));
  EXPECT_EQ(86u, number);
  EXPECT_EQ(1, FromBase85Digits(number, "_____")) << "wraps in 32 bits";
  // 4437053124 - 2^32 leaves 142085828. The digit function accepts this overflow, whereas
  // Base85StringToGuid refuses the same group.
  EXPECT_EQ(static_cast<std::uint32_t>(4437053124ull), number);
  EXPECT_EQ(0, FromBase85Digits(number, "000000"));
  EXPECT_EQ(0, FromBase85Digits(number, "0\""));
}

TEST(KelIfcGuid, NewIdentifiersAreValidAndDistinct)
{
  char first[23], second[23];
  ASSERT_EQ(first, NewIfcGuidString(first, sizeof first));
  ASSERT_EQ(second, NewIfcGuidString(second, sizeof second));
  EXPECT_STRNE(first, second);
  EXPECT_STRNE("0000000000000000000000", first);
  kel::Guid guid;
  EXPECT_EQ(1, IfcGuidStringToGuid(first, guid));
}

}  // namespace
