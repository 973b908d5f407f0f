// Memory, file and replacing-file sinks.
#include "platform/ByteSink.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/Files.h"

namespace kel {
namespace {

// Loops because write may accept only part of the range: if 4 of 10 bytes go out, data advances by
// 4 and the remaining 6 are tried next. A size of zero succeeds without a system call.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      // Interrupted before any byte was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Returns -1 on failure with errno still set, which ReplacingFileSink::Open reads to decide
// whether another name is worth trying.
int OpenForWriting(const std::string& path, int flags) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::string RandomSuffix() {
  unsigned char random[6] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    // Fall back to the process id; O_EXCL and the retries below still keep the name unique.
    unsigned pid = static_cast<unsigned>(getpid());
    for (unsigned char& b : random) b = static_cast<unsigned char>(pid), pid = pid * 31 + 7;
  }
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix;
  // Each byte picks one of 36 characters, so the suffix has six: a byte of 232 gives 232 % 36 =
  // 16, the letter g.
  for (unsigned char b : random) suffix.push_back(kDigits[b % 36]);
  return suffix;
}

}  // namespace

bool MemorySink::Write(const char* data, std::size_t size) {
  m_bytes.append(data, size);
  return true;
}

FileSink::~FileSink() { Close(); }

bool FileSink::Open(const std::wstring& path) {
  Close();
  if (IsDirectory(path)) return false;
  m_fd = OpenForWriting(PathToUtf8(path), O_TRUNC);
  return m_fd >= 0;
}

bool FileSink::OpenAppend(const std::wstring& path) {
  Close();
  if (IsDirectory(path)) return false;
  m_fd = OpenForWriting(PathToUtf8(path), O_APPEND);
  return m_fd >= 0;
}

bool FileSink::Write(const char* data, std::size_t size) { return m_fd >= 0 && WriteAll(m_fd, data, size); }

// The class keeps no buffer of its own, so there is nothing to push out here.
bool FileSink::Flush() { return m_fd >= 0; }

bool FileSink::Close() {
  if (m_fd < 0) return false;
  int rc = ::close(m_fd);
  // Cleared even when close fails, so that the destructor or a later Open does not close the same
  // number again.
  m_fd = -1;
  return rc == 0;
}

ReplacingFileSink::~ReplacingFileSink() { Abandon(); }

bool ReplacingFileSink::Open(const std::wstring& targetPath) {
  // Drops an uncommitted file from an earlier Open before the paths are overwritten.
  Abandon();
  m_failed = false;
  if (targetPath.empty() || IsDirectory(targetPath)) return false;
  m_targetPath = PathToUtf8(targetPath);
  struct stat link;
  if (::lstat(m_targetPath.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    // Replace the file the link points to, as writing through the link would, and keep the link.
    if (char* resolved = ::realpath(m_targetPath.c_str(), nullptr)) {
      m_targetPath = resolved;
      std::free(resolved);
    }
  }
  // The new file sits in the target's folder, so that the rename stays within one file system.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string candidate = m_targetPath + ".new-" + RandomSuffix();
    int fd = OpenForWriting(candidate, O_EXCL);
    if (fd >= 0) {
      m_fd = fd;
      m_tempPath = candidate;
      return true;
    }
    // Only a name collision is cured by a new suffix; a missing folder or denied permission would
    // fail again.
    if (errno != EEXIST) break;
  }
  return false;
}

bool ReplacingFileSink::Write(const char* data, std::size_t size) {
  if (m_fd < 0 || m_failed) return false;
  // The failure sticks until the next Open, so Commit cannot publish a file with a gap in it.
  if (!WriteAll(m_fd, data, size)) m_failed = true;
  return !m_failed;
}

bool ReplacingFileSink::Flush() { return m_fd >= 0 && !m_failed; }

bool ReplacingFileSink::Commit() {
  if (m_fd < 0 || m_failed) {
    Abandon();
    return false;
  }
  struct stat existing;
  if (::stat(m_targetPath.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // Keep the permissions of the file being replaced.
    if (::fchmod(m_fd, existing.st_mode & 07777) != 0) {
      Abandon();
      return false;
    }
  }
  // Closed before the rename because close can still report a write error, and the target must not
  // be replaced then.
  int rc = ::close(m_fd);
  m_fd = -1;
  if (rc != 0 || std::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
    Abandon();
    return false;
  }
  // The temporary name is gone after the rename; clearing it leaves the destructor's Abandon
  // nothing to unlink.
  m_tempPath.clear();
  return true;
}

// Can be called repeatedly: each part is skipped once its descriptor or path has been cleared.
void ReplacingFileSink::Abandon() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
  if (!m_tempPath.empty()) {
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
  }
}

}  // namespace kel
