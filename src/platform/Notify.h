// The replaceable sinks of the library: the notifier (in place of message boxes), debugger output, and the
// trace of skipped elements. They are the library's only global state; each has one setter.
#pragma once

#include <functional>
#include <string>

namespace kel {

// Message box styles the library uses.
constexpr unsigned kNotifyWarning = 0x30;      // warning icon, OK button
constexpr unsigned kNotifyInformation = 0x40;  // information icon, OK button

// Receives a title, a text and a style. Default: writes "title: text" and a line end to standard error
// (UTF-8) and returns.
using Notifier = std::function<void(const std::wstring& title, const std::wstring& text, unsigned style)>;
void Notify(const std::wstring& title, const std::wstring& text, unsigned style);
// Replaces the notifier and returns the previous one; an empty function restores the default.
Notifier SetNotifier(Notifier notifier);

// Receives texts sent to the debugger. Default: discards them.
using DebugSink = std::function<void(const std::wstring& text)>;
void DebugOutput(const std::wstring& text);
// Replaces the debugger sink and returns the previous one; an empty function restores the default.
DebugSink SetDebugSink(DebugSink sink);

// Receives the trace lines of elements that the reader skips (a line carries its own line end). The trace is
// off unless asked for: the default sink is DiscardTrace, or TraceToStandardOutput when the environment holds
// KELSTB_TRACE=1 (read once, when the trace is first used), so that a host's standard output carries nothing of
// the library's unless the host or its user asks.
using TraceSink = std::function<void(const std::wstring& text)>;
void TraceOutput(const std::wstring& text);
// Replaces the trace sink and returns the previous one; an empty function restores the default.
TraceSink SetTraceSink(TraceSink sink);
// The sink that nobody listens to: while it is installed the trace costs nothing (its lines are not built).
void DiscardTrace(const std::wstring& text);
// Writes the trace to standard output as UTF-8, unchanged.
void TraceToStandardOutput(const std::wstring& text);
// False while DiscardTrace is the trace sink.
bool IsTraceListened();

}  // namespace kel
