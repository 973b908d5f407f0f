// Text and number helpers shared by the element classes.
#include "core/KelStbUtil.h"

#include <cwchar>

#include "platform/Format.h"

namespace {

constexpr double kZeroBand = 0.0001;

// Lower-cases ASCII letters only, so that comparisons ignore ASCII case and nothing else.
wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + (L'a' - L'A')) : c; }

}  // namespace

const wchar_t* BoolToText(int value) { return value != 0 ? L"TRUE" : L"FALSE"; }

bool TextToBool(const wchar_t* text)
{
  if (!text)
    return false;
  const wchar_t* expected = L"true";
  for (; *expected; ++text, ++expected) {
    if (AsciiLower(*text) != *expected)
      return false;
  }
  return *text == L'\0';
}

bool TextToBool(const std::wstring& text) { return TextToBool(text.c_str()); }

std::wstring& FormatDouble(double value, const wchar_t* format, std::wstring& out, bool trim, bool emptyIfZero)
{
  out.clear();
  if (!kel::Format(out, format, value))
    return out;
  if (trim && out.find(L'.') != std::wstring::npos) {
    while (!out.empty() && out.back() == L'0')
      out.pop_back();
    if (!out.empty() && out.back() == L'.')
      out.pop_back();
  }
  if (emptyIfZero && out == L"0")
    out.clear();
  return out;
}

std::wstring& FormatDiameter(std::wstring& out, const double* value, const wchar_t* prefix)
{
  out.clear();
  if (!value)
    return out;
  std::wstring number;
  FormatDouble(*value, L"%.1f", number, true);
  out = prefix ? prefix : L"D";
  out += number;
  return out;
}

std::wstring& FormatShapeName(std::wstring& out, const wchar_t* pattern, std::span<const double> values)
{
  out.clear();
  if (!pattern)
    return out;
  size_t next = 0;
  std::wstring number;
  for (const wchar_t* p = pattern; *p; ++p) {
    if (p[0] != L'%' || p[1] != L's') {
      out += *p;
      continue;
    }
    ++p;
    if (next < values.size())
      out += FormatDouble(values[next], L"%.1f", number, true);
    ++next;
  }
  return out;
}

std::wstring& FormatShapeName(std::wstring& out, const wchar_t* pattern, const double* values)
{
  size_t placeholders = 0;
  if (pattern && values) {
    for (const wchar_t* p = std::wcsstr(pattern, L"%s"); p; p = std::wcsstr(p + 2, L"%s"))
      ++placeholders;
  }
  return FormatShapeName(out, pattern, std::span<const double>(values, values ? placeholders : 0));
}

std::wstring& FormatShapeName(std::wstring& out, const wchar_t* pattern, std::initializer_list<double> values)
{
  return FormatShapeName(out, pattern, std::span<const double>(values.begin(), values.size()));
}

double ParseDiameter(const wchar_t* text, const wchar_t* separators)
{
  std::vector<std::wstring> pieces;
  SplitString(text, separators ? separators : L"D", pieces);
  double value = 0.0;
  for (const std::wstring& piece : pieces) {
    value = kel::ParseDouble(piece.c_str());
    if (value < -kZeroBand || value > kZeroBand)
      return value;
  }
  return value;
}

double ParseBarDiameter(const wchar_t* text)
{
  std::wstring copy = text ? text : L"";
  for (wchar_t& c : copy) {
    if (c == L'R' || c == L'S')
      c = L'D';
  }
  return ParseDiameter(copy.c_str(), L"D");
}

int SplitString(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& pieces)
{
  pieces.clear();
  if (!text || !*text || !delimiters || !*delimiters)
    return 0;
  std::wstring piece;
  for (const wchar_t* p = text; *p; ++p) {
    if (GetCharWidthClass(*p) == 2) {
      // A wide character carries the one after it, as a double-byte character does in an ANSI text. A
      // character beyond U+FFFF is already the pair of units that a 16-bit text holds, so it carries none.
      piece += *p;
      if (*p > 0xFFFF)
        continue;
      if (!p[1])
        break;
      piece += *++p;
      continue;
    }
    if (std::wcschr(delimiters, *p)) {
      pieces.push_back(piece);
      piece.clear();
      continue;
    }
    piece += *p;
  }
  if (!piece.empty())
    pieces.push_back(piece);
  return static_cast<int>(pieces.size());
}

int SplitString(const wchar_t* text, std::vector<std::wstring>& pieces, wchar_t delimiter)
{
  pieces.clear();
  if (!text || delimiter == L'\0' || !std::wcschr(text, delimiter))
    return 0;
  std::wstring piece;
  for (const wchar_t* p = text; *p; ++p) {
    if (*p == delimiter) {
      pieces.push_back(piece);
      piece.clear();
      continue;
    }
    piece += *p;
  }
  pieces.push_back(piece);
  return static_cast<int>(pieces.size());
}

int GetCharWidthClass(wchar_t c)
{
  // Half-width: ASCII, the half-width katakana and hangul, and the half-width symbol forms; the characters
  // that a Japanese code page keeps in one byte are among them.
  if (c < 0x80)
    return 1;
  if (c >= 0xFF61 && c <= 0xFFDC)
    return 1;
  if (c >= 0xFFE8 && c <= 0xFFEE)
    return 1;
  return 2;
}
