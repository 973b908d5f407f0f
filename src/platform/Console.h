// Messages to a console program listening on the abstract-namespace Unix datagram socket "kel_console".
#pragma once

#include <string>
#include <string_view>

namespace kel {

// Name of the console socket in the abstract namespace (without the leading zero byte).
constexpr const char* kConsoleSocketName = "kel_console";

// Sends the bytes followed by one zero byte as one datagram, without blocking. True when it was sent;
// false (silently, nothing else happens) when nobody listens, the listener's queue is full, or the socket
// cannot be made. `socketName` is for tests; callers use the default.
bool SendConsoleBytes(std::string_view bytes, const char* socketName = kConsoleSocketName);
// Sends the text in code page 932 ('?' for a character 932 cannot hold) with its zero byte, as above.
bool SendConsoleText(std::wstring_view text, const char* socketName = kConsoleSocketName);

}  // namespace kel
