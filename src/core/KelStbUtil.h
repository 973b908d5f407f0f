// Text and number helpers shared by the element classes: booleans, names of bars and shapes, splitting.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// "TRUE" for any non-zero value (INT_MIN included, so an unset flag reads as true), "FALSE" for zero.
// A bool argument converts to 0 or 1.
const wchar_t* BoolToText(int value);

// True (1) exactly when the text equals "TRUE" ignoring case; a null text is false.
bool TextToBool(const wchar_t* text);
bool TextToBool(const std::wstring& text);

// Formats the value with a C-locale format ("%.1f" in practice) into out, replacing what it held.
// With trim and a '.' in the result, trailing '0's and then a trailing '.' are removed; with emptyIfZero a
// result of exactly "0" becomes the empty text. Returns out.
std::wstring& FormatDouble(double value, const wchar_t* format, std::wstring& out, bool trim,
                           bool emptyIfZero = false);

// The prefix ("D" when null) followed by the value as FormatDouble gives it with "%.1f" and trim:
// 25.0 gives D25, 12.5 gives D12.5, DBL_MIN gives D0. A null value pointer gives the empty text.
std::wstring& FormatDiameter(std::wstring& out, const double* value, const wchar_t* prefix = nullptr);

// The pattern with each "%s", left to right, replaced by the next value formatted by FormatDouble with "%.1f"
// and trim; every other character is taken literally. The pointer form reads exactly as many values as the
// pattern has placeholders (none for a null pointer); the span forms never read past their values, and a
// placeholder without a value becomes empty. Returns out.
std::wstring& FormatShapeName(std::wstring& out, const wchar_t* pattern, const double* values);
std::wstring& FormatShapeName(std::wstring& out, const wchar_t* pattern, std::span<const double> values);
std::wstring& FormatShapeName(std::wstring& out, const wchar_t* pattern, std::initializer_list<double> values);

// Splits the text at every character of separators ("D" when null) and returns the first piece whose value
// (read as _wtof does) lies outside -0.0001..0.0001, else the last piece's value; 0.0 without any piece.
double ParseDiameter(const wchar_t* text, const wchar_t* separators = nullptr);

// Replaces every 'R' and 'S' by 'D' and reads the result with ParseDiameter and the separator "D":
// R9 gives 9.0, D13 gives 13.0.
double ParseBarDiameter(const wchar_t* text);

// Splits at any character of the delimiter set into pieces (replaced), returning their number. A full-width
// character takes the character after it into the piece untested. An empty piece before a delimiter is kept,
// an empty last piece is not. An empty or null text or set gives 0 pieces.
int SplitString(const wchar_t* text, const wchar_t* delimiters, std::vector<std::wstring>& pieces);

// Splits at one delimiter into pieces (replaced), returning their number: every stretch between delimiters,
// empty ones included, and the stretch after the last one. A text without the delimiter gives 0 pieces.
int SplitString(const wchar_t* text, std::vector<std::wstring>& pieces, wchar_t delimiter);

// 1 for a half-width character (ASCII, half-width katakana and the other half-width forms), 2 for any other.
int GetCharWidthClass(wchar_t c);
