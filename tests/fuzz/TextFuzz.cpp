// Fuzz target: the code-page codec and the formatter on outside bytes. Decoded text encodes back to itself,
// a conversion succeeds only with valid UTF-8 or Unicode scalars, and formats built from the bytes (each
// conversion given an argument of its type) never overrun.
#include <algorithm>
#include <locale.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <string>
#include <string_view>
#include <cwchar>

#include "FuzzCheck.h"
#include "platform/Codec.h"
#include "platform/Format.h"

namespace {

// The unsigned cast turns a negative wchar_t into a value above 0x10FFFF, so one comparison
// rejects both. Surrogates are rejected because they are not characters on their own.
bool IsScalarText(const std::wstring& text) {
  for (wchar_t c : text) {
    const auto cp = static_cast<std::uint32_t>(c);
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  }
  return true;
}

// Rejecting the input is always acceptable here; only a conversion that reports success has to
// keep a property.
void CheckCodec(std::string_view bytes) {
  std::wstring decoded;
  if (kel::DecodeCp932(bytes, decoded)) {
    std::string encoded;
    // The round trip compares text, not bytes, because CP932 has several codes for some characters
    // and encoding can pick another one than the input had. UTF-8 has a single encoding for each
    // text, so below the bytes themselves are compared.
    kel::fuzz::Check(kel::EncodeCp932(decoded, encoded), "decoded 932 encodes");
    std::wstring again;
    kel::fuzz::Check(kel::DecodeCp932(encoded, again) && again == decoded, "932 round-trips");
  }
  std::wstring wide;
  if (kel::FromUtf8(bytes, wide)) kel::fuzz::Check(kel::ToUtf8(wide) == bytes, "UTF-8 round-trips");
  std::wstring units;  // the bytes taken as wide units, four at a time, whatever values they give
  // One to three bytes left at the end are ignored. The first byte is the highest: 00 00 D8 00
  // gives the lone surrogate D800, which ToUtf8 must still turn into valid UTF-8.
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    std::uint32_t unit = 0;
    for (std::size_t k = 0; k < 4; ++k) unit = unit << 8 | static_cast<unsigned char>(bytes[i + k]);
    units.push_back(static_cast<wchar_t>(unit));
  }
  kel::fuzz::Check(kel::IsValidUtf8(kel::ToUtf8(units)), "ToUtf8 gives UTF-8 for any unit");

  // The first byte gives the length of a label taken from the bytes that follow it.
  if (bytes.empty()) return;
  // The label has at most 23 bytes and never more than are left. For four bytes starting with 30,
  // 30 % 24 is 6, cut to 3, and the body is empty. The check for empty input above keeps size() -
  // 1 from wrapping.
  const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[0]) % 24, bytes.size() - 1);
  const std::string_view label = bytes.substr(1, length);
  const std::string_view body = bytes.substr(1 + length);
  std::string utf8;
  if (kel::ConvertToUtf8(label, body, utf8)) kel::fuzz::Check(kel::IsValidUtf8(utf8), "conversion gives UTF-8");
  std::wstring text;
  if (kel::DecodeByLabel(label, body, text)) kel::fuzz::Check(IsScalarText(text), "decoding gives scalars");
}

// One conversion of a format, and what it takes.
struct Piece {
  std::wstring format;  // literal text, then the conversion
  int stars = 0;        // '*' widths and precisions, each an int
  enum class Kind { None, Integer, Double, LongDouble, Wide, Narrow, Pointer } kind = Kind::None;
  // Digits are counted, not the value, so "0001" is too wide as well.
  bool tooWide = false;  // a width or precision of more than three digits: the caller asks for that much text
};

// Splits off the piece that starts at `at`, as the formatter reads a conversion.
Piece NextPiece(const std::wstring& text, std::size_t& at) {
  Piece piece;
  // `at` moves only on the way out, and beyond the percent sign if there is one, so repeated calls
  // always reach the end of the text.
  const std::size_t start = at;
  const std::size_t percent = text.find(L'%', at);
  if (percent == std::wstring::npos) {
    at = text.size();
    piece.format = text.substr(start);
    return piece;
  }
  std::size_t p = percent + 1;
  auto digits = [&]() {
    std::size_t first = p;
    while (p < text.size() && text[p] >= L'0' && text[p] <= L'9') ++p;
    if (p - first > 3) piece.tooWide = true;
  };
  // "%%" takes no argument, so the piece keeps Kind::None.
  if (p < text.size() && text[p] == L'%') {
    at = p + 1;
    piece.format = text.substr(start, at - start);
    return piece;
  }
  while (p < text.size() && std::wstring_view(L"-+ #0").find(text[p]) != std::wstring_view::npos) ++p;
  if (p < text.size() && text[p] == L'*') {
    ++piece.stars;
    ++p;
  } else {
    digits();
  }
  if (p < text.size() && text[p] == L'.') {
    ++p;
    if (p < text.size() && text[p] == L'*') {
      ++piece.stars;
      ++p;
    } else {
      digits();
    }
  }
  bool narrowFlag = false;
  bool wideFlag = false;
  bool longDouble = false;
  const std::wstring_view rest = std::wstring_view(text).substr(std::min(p, text.size()));
  // The longer prefixes must be tried first, or the second letter of "hh" would be taken for the
  // conversion. In "%I64d" three characters are skipped and 'd' makes it an Integer.
  if (rest.starts_with(L"hh") || rest.starts_with(L"ll") || rest.starts_with(L"I64") || rest.starts_with(L"I32")) {
    narrowFlag = rest[0] == L'h';
    wideFlag = rest[0] == L'l';
    p += rest[0] == L'I' ? 3 : 2;
  } else if (!rest.empty() && std::wstring_view(L"hlwLjztI").find(rest[0]) != std::wstring_view::npos) {
    narrowFlag = rest[0] == L'h';
    wideFlag = rest[0] == L'l' || rest[0] == L'w';
    longDouble = rest[0] == L'L';
    ++p;
  }
  using Kind = Piece::Kind;
  if (p < text.size()) {
    switch (text[p]) {
      case L'd': case L'i': case L'u': case L'o': case L'x': case L'X': case L'c': case L'C':
        piece.kind = Kind::Integer;
        break;
      case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
        piece.kind = longDouble ? Kind::LongDouble : Kind::Double;
        break;
      case L's':
        // Formats follow the Microsoft wide convention: plain "%s" takes wide text and "%S" narrow
        // text, unless a prefix says otherwise, as in "%hs" or "%lS". A wrong kind here would hand
        // the formatter a pointer to the wrong character type.
        piece.kind = narrowFlag && !wideFlag ? Kind::Narrow : Kind::Wide;
        break;
      case L'S':
        piece.kind = wideFlag ? Kind::Wide : Kind::Narrow;
        break;
      case L'p':
        piece.kind = Kind::Pointer;
        break;
      default:
        // An unknown letter keeps Kind::None and gets no value, but it is still consumed below.
        break;
    }
    ++p;
  }
  at = std::min(p, text.size());
  piece.format = text.substr(start, at - start);
  return piece;
}

template <typename... Stars>
void FormatPiece(const Piece& piece, const std::wstring& wide, const std::string& narrow, long long number,
                 Stars... stars) {
  // The results are not compared; the calls only have to finish without overrunning. Star
  // arguments come before the value because the formatter reads width and precision first.
  std::wstring out;
  wchar_t buffer[64];
  const wchar_t* format = piece.format.c_str();
  switch (piece.kind) {
    case Piece::Kind::None:
      kel::Format(out, format, stars...);
      kel::FormatBuffer(buffer, 64, format, stars...);
      return;
    case Piece::Kind::Integer:
      kel::Format(out, format, stars..., number);
      kel::FormatBuffer(buffer, 64, format, stars..., number);
      return;
    case Piece::Kind::Double:
      kel::Format(out, format, stars..., static_cast<double>(number) / 7.0);
      return;
    case Piece::Kind::LongDouble:
      kel::Format(out, format, stars..., static_cast<long double>(number) / 7.0L);
      return;
    case Piece::Kind::Wide:
      kel::Format(out, format, stars..., wide.c_str());
      kel::FormatBuffer(buffer, 64, format, stars..., wide.c_str());
      return;
    case Piece::Kind::Narrow:
      kel::Format(out, format, stars..., narrow.c_str());
      return;
    case Piece::Kind::Pointer:
      kel::Format(out, format, stars..., static_cast<const void*>(wide.c_str()));
      return;
  }
}

void CheckFormatter(std::string_view bytes) {
  std::wstring text;
  // Going through unsigned char keeps bytes from 0x80 up at 128 to 255 instead of letting them
  // become negative where char is signed.
  for (char c : bytes) text.push_back(static_cast<unsigned char>(c));
  const std::string narrow(bytes.begin(), bytes.end());  // cut at its first zero byte by the formatter
  std::wstring out;
  kel::fuzz::Check(kel::Format(out, L"%s", text.c_str()) && out == text.c_str(), "%s copies its text");
  wchar_t buffer[16];
  const int length = kel::FormatBuffer(buffer, 16, L"[%s]", text.c_str());
  // The brackets add two, and the terminator needs a place too: 13 characters make 15 and fit, 14
  // make 16 and must give -1 and an empty buffer.
  const std::size_t needed = std::wcslen(text.c_str()) + 2;
  kel::fuzz::Check(needed < 16 ? length == static_cast<int>(needed) : length == -1 && buffer[0] == L'\0',
                   "a text that does not fit is dropped whole");
  kel::ParseInt(text.c_str());
  // Blanks and a sign are skipped as wcstod skips them, so that " -0x10" is recognised as
  // hexadecimal and left out of the comparison.
  const std::size_t blanks = text.find_first_not_of(L" \t\n\v\f\r");
  const std::wstring decimal = blanks == std::wstring::npos ? std::wstring() : text.substr(blanks);
  const std::size_t sign = decimal.starts_with(L"+") || decimal.starts_with(L"-") ? 1 : 0;
  if (!decimal.substr(sign).starts_with(L"0x") && !decimal.substr(sign).starts_with(L"0X")) {
    // Made once and kept for the whole run; the "C" locale fixes the decimal point as '.',
    // whatever the process has set.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const double parsed = kel::ParseDouble(text.c_str());
    const double expected = wcstod_l(text.c_str(), nullptr, cLocale);
    // Comparing bytes tells -0.0 from 0.0, which == would not. NaNs are matched by kind only,
    // since their bits may differ.
    kel::fuzz::Check(std::isnan(parsed) ? std::isnan(expected) : std::memcmp(&parsed, &expected, sizeof parsed) == 0,
                     "ParseDouble reads as wcstod does");
  }

  long long number = 0;
  for (std::size_t i = 0; i < bytes.size() && i < 8; ++i) number = number << 8 | static_cast<unsigned char>(bytes[i]);
  // Lies between -999 and 999, because eight bytes starting at 0x80 or above make the number
  // negative. The bytes "ab" give 24930 and so 930.
  const int star = static_cast<int>(number % 1000);
  for (std::size_t at = 0; at < text.size();) {
    const Piece piece = NextPiece(text, at);
    // Skipping is enough to go on, since NextPiece has already moved `at`.
    if (piece.tooWide) continue;
    if (piece.stars == 0) FormatPiece(piece, text, narrow, number);
    if (piece.stars == 1) FormatPiece(piece, text, narrow, number, star);
    // Opposite signs mean that width and precision are never both negative, while either can be.
    if (piece.stars == 2) FormatPiece(piece, text, narrow, number, star, -star);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckCodec(bytes);
  CheckFormatter(bytes);
  return 0;
}
