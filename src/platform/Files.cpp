// File helpers over wide paths.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Codec.h"

namespace kel {

// Tests, reads and replaces whole files named by wide paths, which PathToUtf8 turns into the bytes
// the system calls take. The two tests and the reader refuse an empty path before any system call.
// WriteFileReplacing leaves the work to a ReplacingFileSink, in the order Open, Write, Commit.
std::string PathToUtf8(const std::wstring& path) { return ToUtf8(path); }

bool FileExists(const std::wstring& path) {
  struct stat info;
  return !path.empty() && ::stat(PathToUtf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsDirectory(const std::wstring& path) {
  struct stat info;
  return !path.empty() && ::stat(PathToUtf8(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
  if (path.empty()) return false;
  int fd = ::open(PathToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  // Asked of the open descriptor, not the path, so the file checked is the one read even if the
  // path is renamed meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // Read straight into the result, sized by the file; a file that grows meanwhile is read to its end.
  std::string result(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t used = 0;
  for (;;) {
    // A 10-byte file starts with 11 bytes of room, so the read that returns 0 at its end needs no
    // growth.
    if (used == result.size()) result.resize(result.size() * 2);
    ssize_t got = ::read(fd, result.data() + used, result.size() - used);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  result.resize(used);
  bytes = std::move(result);
  return true;
}

bool WriteFileReplacing(const std::wstring& path, const std::string& bytes) {
  ReplacingFileSink sink;
  if (!sink.Open(path)) return false;
  if (!sink.Write(bytes.data(), bytes.size())) return false;
  return sink.Commit();
}

}  // namespace kel
