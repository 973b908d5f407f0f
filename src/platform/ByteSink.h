// Byte sinks that writers serialize to: memory, a file, and a file that replaces its target only on success.
#pragma once

#include <cstddef>
#include <string>

namespace kel {

// Destination of serialized bytes. Every operation returns false on failure.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(const char* data, std::size_t size) = 0;
  virtual bool Flush() { return true; }
};

// Collects the bytes in memory.
class MemorySink : public ByteSink {
 public:
  bool Write(const char* data, std::size_t size) override;
  const std::string& GetBytes() const { return m_bytes; }
  void Clear() { m_bytes.clear(); }

 private:
  std::string m_bytes;
};

// Writes a file created or truncated by Open. The destructor closes it.
class FileSink : public ByteSink {
 public:
  FileSink() = default;
  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  // Creates or truncates the file (wide path as UTF-8). False when it cannot be created.
  bool Open(const std::wstring& path);
  // Appends to the file, creating it when absent. False when it cannot be opened.
  bool OpenAppend(const std::wstring& path);
  bool Write(const char* data, std::size_t size) override;  // false when not open or the write failed
  bool Flush() override;                                     // false when not open
  // Closes the file; false when it was not open or a write could not be completed.
  bool Close();
  bool IsOpen() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

// Writes a new file beside the target and renames it over the target only in Commit, so that a failed or
// abandoned write leaves an earlier target whole. The new file is removed when the sink is destroyed
// without a successful Commit.
class ReplacingFileSink : public ByteSink {
 public:
  ReplacingFileSink() = default;
  ~ReplacingFileSink() override;
  ReplacingFileSink(const ReplacingFileSink&) = delete;
  ReplacingFileSink& operator=(const ReplacingFileSink&) = delete;

  // Creates the new file in the target's folder (for a symbolic link, the folder of the file it points to,
  // which is then replaced while the link stays). False when the target is a directory or the folder does
  // not allow a new file (missing folder, no permission).
  bool Open(const std::wstring& targetPath);
  bool Write(const char* data, std::size_t size) override;  // false when not open or the write failed
  bool Flush() override;
  // Closes the new file and renames it over the target (keeping an existing target's permissions). False
  // when any write failed or the rename failed; the new file is then removed and the target is untouched.
  bool Commit();
  // Removes the new file without touching the target.
  void Abandon();

 private:
  int m_fd = -1;
  bool m_failed = false;
  std::string m_tempPath;
  std::string m_targetPath;
};

}  // namespace kel
