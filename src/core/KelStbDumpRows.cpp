// Rows of the model's text dump.
#include "core/KelStbDumpRows.h"

#include <cfloat>
#include <climits>

#include "platform/Codec.h"
#include "platform/Format.h"

namespace {

constexpr const wchar_t* kUnsetText = L"(省略)";

// The first column of the last header row written; one value for the whole process.
std::wstring g_lastHeader;

bool EqualsIgnoringAsciiCase(const std::wstring& a, const std::wstring& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    wchar_t x = a[i], y = b[i];
    if (x >= L'A' && x <= L'Z')
      x = static_cast<wchar_t>(x - L'A' + L'a');
    if (y >= L'A' && y <= L'Z')
      y = static_cast<wchar_t>(y - L'A' + L'a');
    if (x != y)
      return false;
  }
  return true;
}

}  // namespace

void ResetCsvHeader() { g_lastHeader.clear(); }

void WriteCsvLine(std::FILE* file, const std::vector<std::wstring>& columns)
{
  if (!file)
    return;
  if (!columns.empty() && !columns.front().empty()) {
    if (EqualsIgnoringAsciiCase(columns.front(), g_lastHeader))
      return;
    g_lastHeader = columns.front();
  }
  std::wstring line;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i > 0)
      line += L',';
    line += columns[i];
  }
  line += L'\n';
  const std::string bytes = kel::EncodeCp932Lossy(line);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
}

std::wstring& FormatUnsetInt(std::wstring& out, int value)
{
  if (value == INT_MIN)
    out = kUnsetText;
  else if (!kel::Format(out, L"%d", value))
    out.clear();
  return out;
}

std::wstring& FormatUnsetDouble(std::wstring& out, double value)
{
  if (value == DBL_MIN) {
    out = kUnsetText;
    return out;
  }
  if (!kel::Format(out, L"%.1f", value))
    out.clear();
  return out;
}

std::wstring& FormatUnsetString(std::wstring& out, const wchar_t* text)
{
  out = (text && *text) ? text : kUnsetText;
  return out;
}

std::wstring& FormatUnsetString(std::wstring& out, const std::wstring& text)
{
  out = text.empty() ? std::wstring(kUnsetText) : text;
  return out;
}
