// Helpers of the core tests: a log that keeps its records, and documents loaded from inline text.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "core/KelLogOut.h"
#include "core/KelStbManager.h"
#include "platform/ByteSink.h"
#include "platform/Format.h"
#include "platform/Notify.h"

// Keeps every record it is given, as formatted text.
class RecordingLog : public CKelLogOut {
public:
  void Printf(int level, const wchar_t* format, ...) override {
    va_list args;
    va_start(args, format);
    VPrintf(level, format, args);
    va_end(args);
  }
  void VPrintf(int level, const wchar_t* format, va_list args) override {
    std::wstring text;
    kel::FormatV(text, format, args);
    levels.push_back(level);
    lines.push_back(text);
  }
  bool Holds(const std::wstring& line) const {
    for (const std::wstring& l : lines)
      if (l == line) return true;
    return false;
  }

  std::vector<int> levels;
  std::vector<std::wstring> lines;
};

// Catches notifier messages and trace lines while it lives.
class CapturedOutput {
public:
  CapturedOutput() {
    m_oldNotifier = kel::SetNotifier([this](const std::wstring&, const std::wstring& text, unsigned) {
      notices.push_back(text);
    });
    m_oldTrace = kel::SetTraceSink([this](const std::wstring& text) { traces.push_back(text); });
  }
  ~CapturedOutput() {
    kel::SetNotifier(m_oldNotifier);
    kel::SetTraceSink(m_oldTrace);
  }

  std::vector<std::wstring> notices;
  std::vector<std::wstring> traces;

private:
  kel::Notifier m_oldNotifier;
  kel::TraceSink m_oldTrace;
};

inline bool LoadText(CKelStbManager& manager, const std::string& xml) {
  return manager.LoadMemory(xml.data(), xml.size());
}

inline std::string SaveText(CKelStbManager& manager) {
  kel::MemorySink sink;
  if (!manager.SaveToSink(sink)) return "<failed>";
  return sink.GetBytes();
}
