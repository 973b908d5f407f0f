// The replaceable sinks and their defaults.
#include "platform/Notify.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Codec.h"

namespace kel {
namespace {

void DefaultNotifier(const std::wstring& title, const std::wstring& text, unsigned /*style*/) {
  std::string line = ToUtf8(title) + ": " + ToUtf8(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

Notifier& CurrentNotifier() {
  static Notifier notifier = DefaultNotifier;
  return notifier;
}

DebugSink& CurrentDebugSink() {
  static DebugSink sink;
  return sink;
}

// The default trace sink: the environment is read once, by the first use of the trace.
TraceSink DefaultTrace() {
  static const bool asked = [] {
    const char* value = std::getenv("KELSTB_TRACE");
    return value && std::strcmp(value, "1") == 0;
  }();
  return asked ? TraceSink(&TraceToStandardOutput) : TraceSink(&DiscardTrace);
}

bool IsListening(const TraceSink& sink) {
  using Function = void (*)(const std::wstring&);
  const Function* target = sink.target<Function>();
  return target == nullptr || *target != &DiscardTrace;
}

// The sink and whether it listens, kept together so that the question asked per skipped element is one load;
// made on first use, so that a host may still set the variable before it loads its first document.
struct TraceState {
  TraceSink sink = DefaultTrace();
  bool bListened = IsListening(sink);
};

TraceState& CurrentTrace() {
  static TraceState state;
  return state;
}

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

void TraceOutput(const std::wstring& text) { CurrentTrace().sink(text); }

TraceSink SetTraceSink(TraceSink sink) {
  TraceState& state = CurrentTrace();
  TraceSink previous = std::move(state.sink);
  state.sink = sink ? std::move(sink) : DefaultTrace();
  state.bListened = IsListening(state.sink);
  return previous;
}

void DiscardTrace(const std::wstring&) {}

void TraceToStandardOutput(const std::wstring& text) {
  const std::string bytes = ToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

bool IsTraceListened() { return CurrentTrace().bListened; }

}  // namespace kel
