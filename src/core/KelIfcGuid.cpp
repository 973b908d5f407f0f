// IFC global identifiers and their base-64 and base-85 digits.
#include "core/KelIfcGuid.h"

#include <cstdio>
#include <cstring>

namespace {

// A character's position is its digit value: '0' is 0, 'A' 10, 'a' 36, '_' 62 and '$' 63.
// Reordering would change every text written and read.
constexpr char kBase64Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
// The shared symbols have other values here: '$' is 64 and '_' is 84, so texts of the two forms
// cannot be mixed.
constexpr char kBase85Digits[] =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&^|*+,-./:;<=>?~`@_";
// 64 and 85 digits plus the terminator.
static_assert(sizeof(kBase64Digits) == 65 && sizeof(kBase85Digits) == 86);

// The IFC form is one piece of 2 digits and five of 4; the base-85 form is four groups of 5; the
// registry form is 32 hex digits, 4 hyphens and 2 braces. None of the lengths includes the
// terminator, hence the + 1 in the size checks.
constexpr std::size_t kIfcLength = 22;
constexpr std::size_t kBase85Length = 20;
constexpr std::size_t kRegistryLength = 38;

// The digit's value in the alphabet, or -1 (the terminator is no digit).
int DigitValue(const char* digits, char c)
{
  // strchr also finds the terminator, which would otherwise count as digit 64 or 85.
  if (c == '\0')
    return -1;
  const char* found = std::strchr(digits, c);
  return found ? static_cast<int>(found - digits) : -1;
}

bool IsAllOf(const char* digits, const char* text, std::size_t length)
{
  // The exact length is checked first, so callers may then read pieces at fixed offsets.
  if (std::strlen(text) != length)
    return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (DigitValue(digits, text[i]) < 0)
      return false;
  }
  return true;
}

// Reads one piece of the IFC text, which the caller has checked.
std::uint32_t ReadBase64Piece(const char* text, std::size_t length)
{
  // Zero-filled, so a piece of up to 4 digits is terminated; a longer one would not fit.
  char piece[5] = {};
  std::memcpy(piece, text, length);
  std::uint32_t number = 0;
  FromBase64Digits(number, piece);
  return number;
}

// Reads one group of five base-85 digits in 64 bits, so that a value above 32 bits shows.
std::uint64_t ReadBase85Group(const char* text)
{
  // Five digits reach 4,437,053,124, above the 32-bit limit of 4,294,967,295. The digits must have
  // been checked, since the -1 of a bad one would be cast to a huge number.
  std::uint64_t number = 0;
  for (int i = 0; i < 5; ++i)
    number = number * 85 + static_cast<std::uint64_t>(DigitValue(kBase85Digits, text[i]));
  return number;
}

}  // namespace

int ToBase64Digits(std::uint32_t number, char* text, std::size_t len)
{
  if (!text || len == 0 || len > 5)
    return 0;
  const std::size_t count = len - 1;
  // The length limit above keeps the shift at 24 or less. With len 3 the number must be below
  // 4,096; with len 1 only 0 passes and gives an empty text.
  if (number >= (1u << (6 * count)))
    return 0;
  // Filled from the right, least significant digit first: 255 with len 3 gives '$' (63), then '3',
  // so "3$".
  for (std::size_t i = count; i > 0; --i) {
    text[i - 1] = kBase64Digits[number % 64];
    number /= 64;
  }
  text[count] = '\0';
  return 1;
}

int FromBase64Digits(std::uint32_t& number, const char* text)
{
  // Four digits hold 24 bits, so the sum below cannot overflow.
  if (!text || std::strlen(text) > 4)
    return 0;
  // Cleared before the digits are checked, so a bad character leaves the part read so far in
  // number, while a text that is too long leaves it unchanged.
  number = 0;
  for (const char* p = text; *p; ++p) {
    const int value = DigitValue(kBase64Digits, *p);
    if (value < 0)
      return 0;
    number = number * 64 + static_cast<std::uint32_t>(value);
  }
  return 1;
}

int ToBase85Digits(std::uint32_t number, char* text, std::size_t size)
{
  if (!text || size < 6)
    return 0;
  // No range check is needed, as 85^5 exceeds 2^32. For example, 85 becomes "00010".
  for (int i = 4; i >= 0; --i) {
    text[i] = kBase85Digits[number % 85];
    number /= 85;
  }
  text[5] = '\0';
  return 1;
}

int FromBase85Digits(std::uint32_t& number, const char* text)
{
  if (!text)
    return 0;
  const std::size_t length = std::strlen(text);
  if (length > 5)
    return 0;
  number = 0;
  // Digits are taken from the right with a growing weight, so "10" gives 85. The weight wraps
  // after the fifth digit, but is not used again.
  std::uint32_t weight = 1;
  for (std::size_t i = length; i > 0; --i) {
    const int value = DigitValue(kBase85Digits, text[i - 1]);
    if (value < 0)
      return 0;
    number += static_cast<std::uint32_t>(value) * weight;
    weight *= 85;
  }
  return 1;
}

char* GuidToText(const kel::Guid& guid, char* text, std::size_t size)
{
  if (!text || size < kRegistryLength + 1)
    return nullptr;
  std::snprintf(text, size, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(guid.Data1),
                guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4],
                guid.Data4[5], guid.Data4[6], guid.Data4[7]);
  return text;
}

char* GuidToIfcGuidString(const kel::Guid& guid, char* text, std::size_t size)
{
  if (!text || size < kIfcLength + 1)
    return nullptr;
  // Splits the 128 bits into 8 + 5 * 24, most significant first. A Data1 of 0x12345678 gives 0x12
  // and 0x345678; Data3 is divided between the third and fourth numbers.
  const std::uint32_t numbers[6] = {
      guid.Data1 >> 24,
      guid.Data1 & 0xFFFFFFu,
      static_cast<std::uint32_t>(guid.Data2) * 256u + (guid.Data3 >> 8u),
      (guid.Data3 & 0xFFu) * 65536u + guid.Data4[0] * 256u + guid.Data4[1],
      guid.Data4[2] * 65536u + guid.Data4[3] * 256u + guid.Data4[4],
      guid.Data4[5] * 65536u + guid.Data4[6] * 256u + guid.Data4[7],
  };
  // Each call also writes a terminator, which the next piece overwrites; the last one stays at
  // text[22]. The results can be ignored because each number fits its digits by construction.
  char* out = text;
  ToBase64Digits(numbers[0], out, 3);
  out += 2;
  for (int i = 1; i < 6; ++i) {
    ToBase64Digits(numbers[i], out, 5);
    out += 4;
  }
  return text;
}

int IfcGuidStringToGuid(const char* text, kel::Guid& guid)
{
  if (!text || !IsAllOf(kBase64Digits, text, kIfcLength))
    return 0;
  // Two digits hold 12 bits but the first piece has room for 8: a first digit above 3 names no GUID.
  if (DigitValue(kBase64Digits, text[0]) > 3)
    return 0;
  // All checks are done by now, so a refused text leaves guid unchanged. The pieces start at 0, 2,
  // 6, 10, 14 and 18.
  std::uint32_t n[6];
  n[0] = ReadBase64Piece(text, 2);
  for (int i = 1; i < 6; ++i)
    n[i] = ReadBase64Piece(text + 2 + 4 * (i - 1), 4);
  // n[0] is at most 255 thanks to the first-digit check, so the shift loses no bits.
  guid.Data1 = (n[0] << 24) + n[1];
  // A piece of 0xABCDEF gives Data2 0xABCD and the high byte 0xEF of Data3.
  guid.Data2 = static_cast<std::uint16_t>(n[2] >> 8);
  guid.Data3 = static_cast<std::uint16_t>(((n[2] & 0xFFu) << 8) + (n[3] >> 16));
  guid.Data4[0] = static_cast<std::uint8_t>(n[3] >> 8);
  guid.Data4[1] = static_cast<std::uint8_t>(n[3]);
  // n[4] fills bytes 2 to 4 and n[5] bytes 5 to 7; the casts drop the higher bits.
  for (int i = 0; i < 2; ++i) {
    guid.Data4[2 + 3 * i] = static_cast<std::uint8_t>(n[4 + i] >> 16);
    guid.Data4[3 + 3 * i] = static_cast<std::uint8_t>(n[4 + i] >> 8);
    guid.Data4[4 + 3 * i] = static_cast<std::uint8_t>(n[4 + i]);
  }
  return 1;
}

char* GuidToBase85String(const kel::Guid* guid, char* text, std::size_t size)
{
  if (!guid || !text || size < kBase85Length + 1)
    return nullptr;
  const std::uint8_t* d = guid->Data4;
  // Data4 is packed with its first byte lowest, unlike in the IFC form: bytes 1, 2, 3, 4 become
  // 0x04030201. Base85StringToGuid has to mirror this.
  const std::uint32_t numbers[4] = {
      guid->Data1,
      (static_cast<std::uint32_t>(guid->Data2) << 16) + guid->Data3,
      d[0] + (d[1] << 8u) + (d[2] << 16u) + (static_cast<std::uint32_t>(d[3]) << 24u),
      d[4] + (d[5] << 8u) + (d[6] << 16u) + (static_cast<std::uint32_t>(d[7]) << 24u),
  };
  for (int i = 0; i < 4; ++i)
    ToBase85Digits(numbers[i], text + 5 * i, 6);
  return text;
}

int Base85StringToGuid(const char* text, kel::Guid& guid)
{
  if (!text || !IsAllOf(kBase85Digits, text, kBase85Length))
    return 0;
  // Five digits reach 85^5 - 1; a group above 32 bits would wrap into another GUID, so it is refused.
  std::uint32_t m[4];
  // The groups are collected in m first, so a bad last group still leaves guid unchanged.
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t group = ReadBase85Group(text + 5 * i);
    if (group > 0xFFFFFFFFu)
      return 0;
    m[i] = static_cast<std::uint32_t>(group);
  }
  guid.Data1 = m[0];
  guid.Data2 = static_cast<std::uint16_t>(m[1] >> 16);
  guid.Data3 = static_cast<std::uint16_t>(m[1]);
  for (int i = 0; i < 4; ++i) {
    guid.Data4[i] = static_cast<std::uint8_t>(m[2] >> (8 * i));
    guid.Data4[4 + i] = static_cast<std::uint8_t>(m[3] >> (8 * i));
  }
  return 1;
}

char* NewIfcGuidString(char* text, std::size_t size)
{
  kel::Guid guid;
  kel::NewGuid(guid);
  // A GUID still equal to the default one is taken as failure.
  if (guid == kel::Guid())
    return nullptr;
  return GuidToIfcGuidString(guid, text, size);
}

// The input is fully decoded into a local GUID before text is written, so both may be the same
// buffer if it is large enough. The two conversions below work the same way.
char* IfcGuidStringToText(const char* ifcText, char* text, std::size_t size)
{
  kel::Guid guid;
  if (!IfcGuidStringToGuid(ifcText, guid))
    return nullptr;
  return GuidToText(guid, text, size);
}

char* IfcGuidStringToBase85String(const char* ifcText, char* text, std::size_t size)
{
  kel::Guid guid;
  if (!IfcGuidStringToGuid(ifcText, guid))
    return nullptr;
  return GuidToBase85String(&guid, text, size);
}

char* Base85StringToIfcGuidString(const char* base85Text, char* text, std::size_t size)
{
  kel::Guid guid;
  if (!Base85StringToGuid(base85Text, guid))
    return nullptr;
  return GuidToIfcGuidString(guid, text, size);
}
