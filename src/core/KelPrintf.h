// Console printer KelPrintf, the stopwatch and debugger output, which work without a CKelLogOut.
#pragma once

#include <cstdarg>

// Formats the message (Windows-style wide format, up to 65535 characters) and sends it as one datagram in
// CP932, with its terminating zero byte, to a console listening on the "kel_console" socket; also appends it
// to the console log file when its path is set. A message beginning "SetKelPrintfLogFilePath" sets that path
// to the rest of the text instead (an empty rest clears it; 260 characters or more are refused) and returns 0.
// With a source file, the text without one trailing '\n' is followed by " [source(line)]\n". Returns the
// number of characters formatted, negative when formatting failed or the text did not fit (nothing is sent
// then). A missing console or log file is passed over silently.
int KelPrintf(const wchar_t* source, int line, const wchar_t* format, ...);
int KelVPrintf(const wchar_t* source, int line, const wchar_t* format, va_list args);

// A null name starts the stopwatch and returns 0. A name reports "<name> <ms>ﾐﾘ秒\n" through KelPrintf (no source
// file, line -1) with the milliseconds since the last start to six decimals, and returns them truncated.
int KelStopWatch(const wchar_t* name);

// Formats into 512 characters and sends the text, without an added line end, to the debugger sink; a text
// that does not fit or a failed format sends nothing.
void KelDebugPrintf(const wchar_t* format, ...);
