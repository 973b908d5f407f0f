// Rows of the model's text dump: the CSV row writer with its remembered header, and the unset-value texts.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Forgets the remembered header, so that the next header row is written. The dump calls it when it starts.
void ResetCsvHeader();

// Writes the columns joined with ',' and a '\n' to the open file, in CP932 ('?' for a character CP932 lacks),
// with no quoting. A row whose first column is not empty is a header row: it is dropped when its first column
// equals, ignoring case, that of the last header row written; otherwise it is written and remembered. A row
// with an empty first column is always written; no columns give an empty line. A null file writes nothing.
// Write errors are not reported.
void WriteCsvLine(std::FILE* file, const std::vector<std::wstring>& columns);

inline std::wstring_view CsvColumnText(const wchar_t* text) { return text ? std::wstring_view(text) : std::wstring_view(); }
inline std::wstring_view CsvColumnText(const std::wstring& text) { return text; }
inline std::wstring_view CsvColumnText(std::wstring_view text) { return text; }

// The row of the first count of the given texts (const wchar_t*, null reading as empty, or std::wstring).
// A count above the number of texts uses the texts given; a negative count none.
template <class... Texts>
void WriteCsvLine(std::FILE* file, int count, const Texts&... texts)
{
  std::vector<std::wstring> columns;
  columns.reserve(sizeof...(texts));
  (columns.emplace_back(CsvColumnText(texts)), ...);
  if (count < 0)
    count = 0;
  if (static_cast<size_t>(count) < columns.size())
    columns.resize(static_cast<size_t>(count));
  WriteCsvLine(file, columns);
}

// "(省略)" when the value is INT_MIN, else "%d". Returns out.
std::wstring& FormatUnsetInt(std::wstring& out, int value);
// "(省略)" when the value is DBL_MIN, else "%.1f" (not trimmed). Returns out.
std::wstring& FormatUnsetDouble(std::wstring& out, double value);
// "(省略)" when the text is null or empty, else the text. Returns out.
std::wstring& FormatUnsetString(std::wstring& out, const wchar_t* text);
std::wstring& FormatUnsetString(std::wstring& out, const std::wstring& text);
