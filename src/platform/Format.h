// The one formatter for Windows-style wide format strings, and locale-independent number parsing.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace kel {

// Formats as the Windows C runtime's wide printf does: %s and %c take a wide text and a wide character
// (%S, %hs, %hc, %C a narrow one, read as code page 932; %ls, %lc wide), a null text prints "(null)".
// Conversions d i u o x X c C s S f F e E g G a A p %, flags - + blank # 0, width and precision as numbers
// or *, length modifiers h hh l ll L j z t I32 I64. As in Windows, "l" on an integer is 32 bits (%ld takes
// an int); 64-bit values take ll or I64. Numbers are always formatted in the "C" locale, whatever the
// process locale is.
// False (out left empty) for a null format or an unknown or malformed conversion; %n is refused.
bool FormatV(std::wstring& out, const wchar_t* format, va_list args);
bool Format(std::wstring& out, const wchar_t* format, ...);
// The formatted text; empty when the format fails.
std::wstring FormatText(const wchar_t* format, ...);

// Formats into a buffer of `capacity` wide characters, the terminator included. Returns the length of the
// text, or -1 when the format fails or the text needs `capacity` characters or more: the text is then
// dropped whole (the buffer holds an empty text), never cut or written past. Nothing is written when
// buffer is null or capacity is 0 (result -1).
int FormatBufferV(wchar_t* buffer, std::size_t capacity, const wchar_t* format, va_list args);
int FormatBuffer(wchar_t* buffer, std::size_t capacity, const wchar_t* format, ...);

// As the Windows _wtoi: leading blanks (space, tab, LF, VT, FF, CR) skipped, an optional sign, decimal
// digits up to the first other character; 0 without digits or for a null text; saturates at INT_MIN and
// INT_MAX.
int ParseInt(const wchar_t* text);
// As the Windows _wtof: leading blanks, then the longest decimal floating-point prefix in the "C" locale
// (sign, digits, '.', exponent, also "inf" and "nan"); 0.0 without one or for a null text. No hexadecimal
// form: "0x1A" gives 0.0. Out of range gives +-HUGE_VAL or 0.0 as wcstod does.
double ParseDouble(const wchar_t* text);

}  // namespace kel
