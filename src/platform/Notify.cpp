// The replaceable sinks and their defaults.
#include "platform/Notify.h"

#include <cstdio>

#include "platform/Codec.h"

namespace kel {
namespace {

void DefaultNotifier(const std::wstring& title, const std::wstring& text, unsigned /*style*/) {
  std::string line = ToUtf8(title) + ": " + ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void DefaultTrace(const std::wstring& text) {
  std::string bytes = ToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

Notifier& CurrentNotifier() {
  static Notifier notifier = DefaultNotifier;
  return notifier;
}

DebugSink& CurrentDebugSink() {
  static DebugSink sink;
  return sink;
}

TraceSink& CurrentTraceSink() {
  static TraceSink sink = DefaultTrace;
  return sink;
}

// Kept beside the sink, so that the question asked per skipped element is one load.
bool g_traceListened = true;

}  // namespace

void Notify(const std::wstring& title, const std::wstring& text, unsigned style) {
  CurrentNotifier()(title, text, style);
}

Notifier SetNotifier(Notifier notifier) {
  Notifier previous = std::move(CurrentNotifier());
  CurrentNotifier() = notifier ? std::move(notifier) : Notifier(DefaultNotifier);
  return previous;
}

void DebugOutput(const std::wstring& text) {
  if (CurrentDebugSink()) CurrentDebugSink()(text);
}

DebugSink SetDebugSink(DebugSink sink) {
  DebugSink previous = std::move(CurrentDebugSink());
  CurrentDebugSink() = std::move(sink);
  return previous;
}

void TraceOutput(const std::wstring& text) { CurrentTraceSink()(text); }

TraceSink SetTraceSink(TraceSink sink) {
  TraceSink previous = std::move(CurrentTraceSink());
  CurrentTraceSink() = sink ? std::move(sink) : TraceSink(DefaultTrace);
  using Function = void (*)(const std::wstring&);
  const Function* target = CurrentTraceSink().target<Function>();
  g_traceListened = target == nullptr || *target != &DiscardTrace;
  return previous;
}

void DiscardTrace(const std::wstring&) {}

bool IsTraceListened() { return g_traceListened; }

}  // namespace kel
