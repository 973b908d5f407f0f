// File helpers over wide paths (passed to the system as UTF-8).
#pragma once

#include <string>

#include "platform/ByteSink.h"

namespace kel {

// The UTF-8 form of a wide path as the system takes it.
std::string PathToUtf8(const std::wstring& path);
// True when the path names an existing regular file (after symbolic links).
bool FileExists(const std::wstring& path);
// True when the path names an existing directory (after symbolic links).
bool IsDirectory(const std::wstring& path);
// Reads a whole regular file. False (bytes left unchanged) when it is missing, a directory, or unreadable.
bool ReadFileBytes(const std::wstring& path, std::string& bytes);
// Writes bytes to a new file beside the target and renames it over the target only when everything was
// written; false leaves an existing target untouched. See ReplacingFileSink for streaming writes.
bool WriteFileReplacing(const std::wstring& path, const std::string& bytes);

}  // namespace kel
