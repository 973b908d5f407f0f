// Wide formatting with Windows conventions (%s wide) and number parsing, both in the "C" locale.
#include "platform/Format.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <type_traits>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <locale.h>
#include <string>

#include "platform/Codec.h"

namespace kel {
namespace {

// Builds wide text from a printf-style format and its arguments, and reads numbers out of wide
// text, whatever locale the process has set. Format, FormatText and FormatBuffer all lead to
// FormatV, which runs FormatAll over a copy of the argument list. FormatAll parses one conversion
// at a time into a Conversion, and the helpers take its argument and append the result. Arguments
// come off one shared list in format order, so each must be taken with the right type or the later
// ones are misread. One failed conversion discards the whole text.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

// Switches the calling thread to the "C" locale for the scope, so that snprintf and wcstod ignore the
// process locale (a host may have called setlocale(LC_ALL, "")).
class CLocaleScope {
 public:
  // uselocale affects the calling thread only and returns the locale it replaces, which the
  // destructor puts back on every way out of the scope.
  CLocaleScope() : m_previous(uselocale(CLocale())) {}
  ~CLocaleScope() { uselocale(m_previous); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t m_previous;
};

// The argument size a format declares, which decides the type va_arg takes. Long and Int32 both
// end up as a 32-bit int.
enum class LengthKind { None, Char, Short, Long, LongLong, LongDouble, IntMax, Size, PtrDiff, Int32 };

// One parsed conversion, with any '*' already replaced by its number. A width or precision of -1
// means none was given, which differs from a precision of 0.
struct Conversion {
  std::string flags;
  int width = -1;
  int precision = -1;
  LengthKind length = LengthKind::None;
  bool narrowFlag = false;  // h or hh on %s/%c: a narrow text or character
  bool wideFlag = false;    // l or w on %s/%c
};

// Pads with spaces only: a '0' flag has no effect on text, characters and pointers. A body longer
// than the width is kept whole.
void Pad(std::wstring& out, const Conversion& conv, std::wstring_view body) {
  size_t width = conv.width > 0 ? static_cast<size_t>(conv.width) : 0;
  bool left = conv.flags.find('-') != std::string::npos;
  if (!left && body.size() < width) out.append(width - body.size(), L' ');
  out.append(body);
  if (left && body.size() < width) out.append(width - body.size(), L' ');
}

void AppendAscii(std::wstring& out, const char* first, const char* last) { out.append(first, last); }

// Formats one numeric conversion through snprintf (under the "C" locale) and appends it widened. The plain
// %d and %f of every attribute written take a shorter road through to_chars, which gives the same digits.
template <typename T>
bool AppendNumber(std::wstring& out, const Conversion& conv, const char* lengthModifier, char conversion, T value) {
  // Flags or a width need the padding and sign rules of snprintf, so only a bare conversion may
  // take the short road.
  if (conv.flags.empty() && conv.width < 0) {
    // Room for the longest short-road text: below 1e300 there are at most 300 integer digits, and
    // a sign, a point and 20 decimals bring that to 322.
    char digits[400];
    std::to_chars_result result{};
    if constexpr (std::is_same_v<T, long long>) {
      if (conversion == 'd' && conv.precision < 0) result = std::to_chars(digits, digits + sizeof digits, value);
    } else if constexpr (std::is_same_v<T, double>) {
      if (conversion == 'f' && std::isfinite(value) && std::fabs(value) < 1e300) {
        int precision = conv.precision < 0 ? 6 : conv.precision;
        if (precision <= 20) {
          result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, precision);
        }
      }
    }
    // A null ptr means that neither to_chars call was made; this case and a failed call both go on
    // to snprintf.
    if (result.ptr != nullptr && result.ec == std::errc()) {
      AppendAscii(out, digits, result.ptr);
      return true;
    }
  }
  // Rebuilds a narrow format in the order printf requires: width 8, precision 2 and 'f' give
  // "%8.2f". The length modifier must match T, because the value passes through a variadic call.
  std::string format(1, '%');
  format += conv.flags;
  if (conv.width >= 0) format += std::to_string(conv.width);
  if (conv.precision >= 0) {
    format += '.';
    format += std::to_string(conv.precision);
  }
  format += lengthModifier;
  format += conversion;
  char small[128];
  int length = std::snprintf(small, sizeof small, format.c_str(), value);
  if (length < 0) return false;
  // snprintf returns the length without the terminator, so 127 characters still fit in the 128
  // bytes; from 128 on, the text is formatted again into a buffer of the exact size.
  if (static_cast<size_t>(length) < sizeof small) {
    out.append(small, small + length);
    return true;
  }
  std::string large(static_cast<size_t>(length) + 1, '\0');
  if (std::snprintf(large.data(), large.size(), format.c_str(), value) != length) return false;
  out.append(large.begin(), large.begin() + length);
  return true;
}

// Takes the list by reference so that the caller's position moves on past the argument.
long long SignedArgument(LengthKind length, va_list& args) {
  switch (length) {
    case LengthKind::Char:
      // Small types arrive promoted to int; the cast cuts them back, so %hhd with 300 gives 44.
      return static_cast<signed char>(va_arg(args, int));
    case LengthKind::Short:
      return static_cast<short>(va_arg(args, int));
    case LengthKind::LongLong:
      return va_arg(args, long long);
    case LengthKind::IntMax:
      return static_cast<long long>(va_arg(args, intmax_t));
    case LengthKind::Size:
    case LengthKind::PtrDiff:
      return static_cast<long long>(va_arg(args, ptrdiff_t));
    case LengthKind::None:
    case LengthKind::Long:
    case LengthKind::Int32:
    case LengthKind::LongDouble:
      // "l" is 32 bits here as in the Windows formats the callers use (%ld with an int).
      return va_arg(args, int);
  }
  return 0;
}

unsigned long long UnsignedArgument(LengthKind length, va_list& args) {
  switch (length) {
    case LengthKind::Char:
      // The same cut without a sign: %hhu with -1 gives 255.
      return static_cast<unsigned char>(va_arg(args, unsigned int));
    case LengthKind::Short:
      return static_cast<unsigned short>(va_arg(args, unsigned int));
    case LengthKind::LongLong:
      return va_arg(args, unsigned long long);
    case LengthKind::IntMax:
      return static_cast<unsigned long long>(va_arg(args, uintmax_t));
    case LengthKind::Size:
    case LengthKind::PtrDiff:
      return va_arg(args, size_t);
    case LengthKind::None:
    case LengthKind::Long:
    case LengthKind::Int32:
    case LengthKind::LongDouble:
      return va_arg(args, unsigned int);
  }
  return 0;
}

bool AppendText(std::wstring& out, const Conversion& conv, bool narrow, va_list& args) {
  std::wstring narrowText;
  std::wstring_view text;
  if (narrow) {
    const char* value = va_arg(args, const char*);
    if (value == nullptr) {
      text = L"(null)";
    } else {
      // A narrow text is in the ANSI code page of the Windows callers: code page 932.
      if (!DecodeCp932(value, narrowText)) return false;
      text = narrowText;
    }
  } else {
    const wchar_t* value = va_arg(args, const wchar_t*);
    text = value == nullptr ? std::wstring_view(L"(null)") : std::wstring_view(value);
  }
  // The precision counts characters after decoding, not bytes, so a two-byte character is never
  // split. The source text must still end in a zero, since it is measured before it is cut.
  if (conv.precision >= 0 && text.size() > static_cast<size_t>(conv.precision)) {
    text = text.substr(0, static_cast<size_t>(conv.precision));
  }
  Pad(out, conv, text);
  return true;
}

bool AppendChar(std::wstring& out, const Conversion& conv, bool narrow, va_list& args) {
  wchar_t c;
  if (narrow) {
    char byte = static_cast<char>(va_arg(args, int));
    std::wstring decoded;
    // One byte has to be a whole character: a lead byte alone is incomplete in 932 and fails the
    // conversion.
    if (!DecodeCp932(std::string_view(&byte, 1), decoded) || decoded.size() != 1) return false;
    c = decoded[0];
  } else {
    c = static_cast<wchar_t>(va_arg(args, wint_t));
  }
  Pad(out, conv, std::wstring_view(&c, 1));
  return true;
}

bool AppendPointer(std::wstring& out, const Conversion& conv, va_list& args) {
  // Windows prints a pointer as 16 upper-case hexadecimal digits.
  auto value = reinterpret_cast<uintptr_t>(va_arg(args, void*));
  wchar_t digits[17];
  // Fills from the right, lowest four bits first, so leading zeros appear by themselves: 0x1F
  // becomes 000000000000001F.
  for (int i = 15; i >= 0; --i) {
    digits[i] = L"0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  }
  Pad(out, conv, std::wstring_view(digits, 16));
  return true;
}

bool ParseNumber(const wchar_t*& p, int& value) {
  long long number = 0;
  if (*p < L'0' || *p > L'9') return false;
  while (*p >= L'0' && *p <= L'9') {
    number = number * 10 + (*p - L'0');
    // Checked after each digit, so the 64-bit number cannot overflow however many digits follow.
    if (number > INT_MAX) return false;
    ++p;
  }
  value = static_cast<int>(number);
  return true;
}

bool FormatAll(std::wstring& out, const wchar_t* format, va_list& args) {
  if (format == nullptr) return false;
  CLocaleScope cLocale;
  for (const wchar_t* p = format; *p != L'\0'; ++p) {
    if (*p != L'%') {
      out.push_back(*p);
      continue;
    }
    ++p;
    // Only a '%' directly after the first one is a literal; "%5%" reaches the switch below as an
    // unknown conversion and fails.
    if (*p == L'%') {
      out.push_back(L'%');
      continue;
    }
    Conversion conv;
    for (; *p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0'; ++p) {
      // Repeated flags are kept once, which bounds the format that AppendNumber rebuilds.
      if (conv.flags.find(static_cast<char>(*p)) == std::string::npos) conv.flags.push_back(static_cast<char>(*p));
    }
    if (*p == L'*') {
      int width = va_arg(args, int);
      // A negative '*' width means left-aligned: -5 with the value 42 gives "42" and three spaces.
      // INT_MIN has no positive counterpart in int, so it becomes INT_MAX.
      if (width < 0) {
        if (conv.flags.find('-') == std::string::npos) conv.flags.push_back('-');
        width = width == INT_MIN ? INT_MAX : -width;
      }
      conv.width = width;
      ++p;
    } else if (*p >= L'1' && *p <= L'9') {
      if (!ParseNumber(p, conv.width)) return false;
    }
    if (*p == L'.') {
      ++p;
      if (*p == L'*') {
        int precision = va_arg(args, int);
        // A negative '*' precision counts as not given, whereas a '.' without digits, as in "%.f",
        // means 0.
        conv.precision = precision < 0 ? -1 : precision;
        ++p;
      } else if (*p >= L'0' && *p <= L'9') {
        if (!ParseNumber(p, conv.precision)) return false;
      } else {
        conv.precision = 0;
      }
    }
    // The letters 'h' and 'l' set both a length and a text flag, because numbers read them as a
    // size and %s or %c as narrow or wide. The conversion letter that picks between them is not
    // known yet.
    switch (*p) {
      case L'h':
        if (p[1] == L'h') {
          ++p;
          conv.length = LengthKind::Char;
        } else {
          conv.length = LengthKind::Short;
        }
        conv.narrowFlag = true;
        ++p;
        break;
      case L'l':
        if (p[1] == L'l') {
          ++p;
          conv.length = LengthKind::LongLong;
        } else {
          conv.length = LengthKind::Long;
        }
        conv.wideFlag = true;
        ++p;
        break;
      case L'w':
        conv.wideFlag = true;
        ++p;
        break;
      case L'L':
        conv.length = LengthKind::LongDouble;
        ++p;
        break;
      case L'j':
        conv.length = LengthKind::IntMax;
        ++p;
        break;
      case L'z':
        conv.length = LengthKind::Size;
        ++p;
        break;
      case L't':
        conv.length = LengthKind::PtrDiff;
        ++p;
        break;
      case L'I':
        // The tests run left to right and stop at the first mismatch, so a format ending after 'I'
        // is not read past its terminator.
        if (p[1] == L'6' && p[2] == L'4') {
          conv.length = LengthKind::LongLong;
          p += 3;
        } else if (p[1] == L'3' && p[2] == L'2') {
          conv.length = LengthKind::Int32;
          p += 3;
        } else {
          conv.length = LengthKind::Size;
          ++p;
        }
        break;
      default:
        break;
    }
    bool ok = false;
    // p stays on the conversion letter here and the loop steps over it. At the terminator the
    // default case returns first, so that step never passes the end.
    switch (*p) {
      case L'd':
      case L'i':
        // The argument is already widened to long long, hence "ll" for every declared length. %i
        // is passed on as 'd' so that it can take the short road too.
        ok = AppendNumber(out, conv, "ll", 'd', SignedArgument(conv.length, args));
        break;
      case L'u':
      case L'o':
      case L'x':
      case L'X':
        ok = AppendNumber(out, conv, "ll", static_cast<char>(*p), UnsignedArgument(conv.length, args));
        break;
      case L'f':
      case L'F':
      case L'e':
      case L'E':
      case L'g':
      case L'G':
      case L'a':
      case L'A':
        if (conv.length == LengthKind::LongDouble) {
          ok = AppendNumber(out, conv, "L", static_cast<char>(*p), va_arg(args, long double));
        } else {
          ok = AppendNumber(out, conv, "", static_cast<char>(*p), va_arg(args, double));
        }
        break;
      case L's':
        // %s is wide unless 'h' is given, and %S below is narrow unless 'l' or 'w' is given; a
        // wide flag wins over 'h'.
        ok = AppendText(out, conv, conv.narrowFlag && !conv.wideFlag, args);
        break;
      case L'S':
        ok = AppendText(out, conv, !conv.wideFlag, args);
        break;
      case L'c':
        ok = AppendChar(out, conv, conv.narrowFlag && !conv.wideFlag, args);
        break;
      case L'C':
        ok = AppendChar(out, conv, !conv.wideFlag, args);
        break;
      case L'p':
        ok = AppendPointer(out, conv, args);
        break;
      default:
        // %n, an unknown conversion, or a format that ends inside a conversion.
        return false;
    }
    if (!ok) return false;
  }
  return true;
}

bool IsBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

}  // namespace

bool FormatV(std::wstring& out, const wchar_t* format, va_list args) {
  // Built apart from out, so an argument may point into the old text of out, as in appending to
  // itself.
  std::wstring result;
  va_list copy;
  // FormatAll needs a reference to a real va_list, which a parameter may no longer be where the
  // type is an array. The copy also leaves the caller's list unmoved.
  va_copy(copy, args);
  bool ok = FormatAll(result, format, copy);
  va_end(copy);
  if (!ok) {
    out.clear();
    return false;
  }
  out = std::move(result);
  return true;
}

bool Format(std::wstring& out, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  bool ok = FormatV(out, format, args);
  va_end(args);
  return ok;
}

std::wstring FormatText(const wchar_t* format, ...) {
  std::wstring out;
  va_list args;
  va_start(args, format);
  // The result is not checked because a failure clears out, so the caller gets an empty text.
  FormatV(out, format, args);
  va_end(args);
  return out;
}

int FormatBufferV(wchar_t* buffer, std::size_t capacity, const wchar_t* format, va_list args) {
  if (buffer == nullptr || capacity == 0) return -1;
  // Emptied first, so each later failure leaves an empty string. For the same reason no argument
  // may point into buffer.
  buffer[0] = L'\0';
  std::wstring text;
  if (!FormatV(text, format, args)) return -1;
  // Text that does not fit is refused, not cut: 9 characters fit a capacity of 10, while 10 leave
  // no room for the terminator.
  if (text.size() >= capacity || text.size() > static_cast<size_t>(INT_MAX)) return -1;
  text.copy(buffer, text.size());
  buffer[text.size()] = L'\0';
  return static_cast<int>(text.size());
}

int FormatBuffer(wchar_t* buffer, std::size_t capacity, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  int length = FormatBufferV(buffer, capacity, format, args);
  va_end(args);
  return length;
}

int ParseInt(const wchar_t* text) {
  if (text == nullptr) return 0;
  const wchar_t* p = text;
  while (IsBlank(*p)) ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') {
    negative = *p == L'-';
    ++p;
  }
  long long value = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    value = value * 10 + (*p - L'0');
    // Holding the value at 2147483648 keeps long digit strings from overflowing, and still tells
    // INT_MAX from anything larger.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  // 2147483648 after a minus is exactly INT_MIN, and larger magnitudes were held at the same
  // value, so both end there.
  if (negative) return value > INT_MAX ? INT_MIN : static_cast<int>(-value);
  return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double ParseDouble(const wchar_t* text) {
  if (text == nullptr) return 0.0;
  const wchar_t* p = text;
  while (IsBlank(*p)) ++p;
  const wchar_t* digits = p;
  // Looks past the sign for the "0x" test only; p keeps the sign, so "-0x1F" gives -0.0.
  if (*digits == L'+' || *digits == L'-') ++digits;
  if (digits[0] == L'0' && (digits[1] == L'x' || digits[1] == L'X')) {
    // Only the decimal syntax: the number ends at the 'x'.
    return *p == L'-' ? -0.0 : 0.0;
  }
  // The plain decimal texts of a document take from_chars, which gives the same correctly rounded value far
  // faster; anything else (no digits, out of range, a long or non-ASCII text) goes to wcstod.
  // from_chars takes no '+': it is stepped over here, and a second sign left to wcstod.
  const wchar_t* q = *p == L'+' ? p + 1 : p;
  const bool secondSign = q != p && (*q == L'+' || *q == L'-');
  char ascii[64];
  std::size_t length = 0;
  for (; length < sizeof ascii && q[length] > 0 && q[length] < 0x80; ++length) {
    ascii[length] = static_cast<char>(q[length]);
  }
  // A length of 64 means the copy may have cut a number short, so such a text is left to wcstod.
  if (!secondSign && length < sizeof ascii) {
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(ascii, ascii + length, value, std::chars_format::general);
    // Text after the number is ignored, so "1.5em" gives 1.5.
    if (result.ec == std::errc() && result.ptr != ascii) return value;
  }
  // Starts again from p, sign included. The locale is passed explicitly because no CLocaleScope is
  // active here; a text without a number gives 0.
  return wcstod_l(p, nullptr, CLocale());
}

}  // namespace kel
