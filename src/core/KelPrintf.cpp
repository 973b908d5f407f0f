// Console printer, stopwatch and debugger output.
#include "core/KelPrintf.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Notify.h"

namespace {

constexpr std::size_t kMessageCapacity = 65536;
constexpr std::size_t kLineCapacity = 65536;  // bytes of the converted line, terminator included
constexpr std::size_t kPathCapacity = 260;
constexpr std::size_t kDebugCapacity = 512;
constexpr std::wstring_view kPathCommand = L"SetKelPrintfLogFilePath";

// Process-wide settings of the printer: the console log file and the stopwatch start.
std::wstring g_logPath;
std::int64_t g_stopWatchStart = 0;

void AppendToLogFile(const std::string& bytes)
{
  std::FILE* file = std::fopen(kel::PathToUtf8(g_logPath).c_str(), "ab");
  if (!file)
    return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace

int KelVPrintf(const wchar_t* source, int line, const wchar_t* format, va_list args)
{
  std::wstring text;
  // The message buffer holds 65535 characters and the terminator; a longer text is dropped.
  if (!kel::FormatV(text, format, args) || text.size() >= kMessageCapacity)
    return -1;
  const int length = static_cast<int>(text.size());

  if (text.starts_with(kPathCommand)) {
    const std::wstring path = text.substr(kPathCommand.size());
    // A path longer than the room kept for it is refused; the earlier path stays.
    if (path.size() < kPathCapacity)
      g_logPath = path;
    return 0;
  }

  std::wstring lineText = text;
  if (source) {
    if (!lineText.empty() && lineText.back() == L'\n')
      lineText.pop_back();
    if (!kel::Format(lineText, L"%s [%s(%d)]\n", std::wstring(lineText).c_str(), source, line))
      return length;
  }
  const std::string bytes = kel::EncodeCp932Lossy(lineText);
  if (bytes.size() + 1 > kLineCapacity)
    return length;

  kel::SendConsoleBytes(bytes);
  if (!g_logPath.empty())
    AppendToLogFile(bytes);
  return length;
}

int KelPrintf(const wchar_t* source, int line, const wchar_t* format, ...)
{
  va_list args;
  va_start(args, format);
  const int result = KelVPrintf(source, line, format, args);
  va_end(args);
  return result;
}

int KelStopWatch(const wchar_t* name)
{
  const std::int64_t now = kel::QueryTicks();
  if (!name) {
    g_stopWatchStart = now;
    return 0;
  }
  const std::int64_t frequency = kel::QueryTickFrequency();
  const std::int64_t ticks = now - g_stopWatchStart;
  // Whole seconds and the rest apart, so that the product does not overflow for a long-running watch.
  const std::int64_t micros = (ticks / frequency) * 1000000 + (ticks % frequency) * 1000000 / frequency;
  std::wstring report;
  if (kel::Format(report, L"%s %fﾐﾘ秒\n", name, static_cast<double>(micros) / 1000.0))
    KelPrintf(nullptr, -1, L"%s", report.c_str());
  return static_cast<int>(micros / 1000);
}

void KelDebugPrintf(const wchar_t* format, ...)
{
  wchar_t buffer[kDebugCapacity];
  va_list args;
  va_start(args, format);
  const int length = kel::FormatBufferV(buffer, kDebugCapacity, format, args);
  va_end(args);
  if (length < 0)
    return;
  kel::DebugOutput(std::wstring(buffer, static_cast<std::size_t>(length)));
}
