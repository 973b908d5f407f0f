// Byte archive of KBR files: little-endian values, blocks and length-prefixed strings over an open file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kel {
class ByteSink;
}

// One archive reads one open file, or writes to one byte sink, front to back through a buffer of its own.
// Every failure (the data ending inside a value, a read or write error, a malformed string prefix) sets a
// lasting failed state: later reads yield nothing and later writes are dropped, so that a record reader can
// stop at its next check. The file and the sink stay owned by the caller; the archive never closes them.
class CKelBrepArchive {
public:
  enum class ModeKind { Load = 0, Store = 1 };

  static constexpr std::size_t kReadBufferSize = 8192;
  static constexpr std::size_t kWriteBufferSize = 4096;

  // A loading archive over a file open for reading (null: failed from the start).
  explicit CKelBrepArchive(std::FILE* file);
  // A storing archive over a sink.
  explicit CKelBrepArchive(kel::ByteSink& sink);
  // A storing archive flushes what it still holds (see Close).
  ~CKelBrepArchive();

  CKelBrepArchive(const CKelBrepArchive&) = delete;
  CKelBrepArchive& operator=(const CKelBrepArchive&) = delete;

  bool IsLoading() const { return m_mode == ModeKind::Load; }
  bool IsStoring() const { return m_mode == ModeKind::Store; }
  bool IsFailed() const { return m_bFailed; }
  // The version number of the file's header; kept for the records, which do not consult it.
  void SetSchema(int schema) { m_nSchema = schema; }
  int GetSchema() const { return m_nSchema; }

  // Reads up to size bytes; returns how many were present (fewer at the end of the data, which is no failure;
  // 0 once the archive has failed or when it is storing).
  std::size_t ReadBlock(void* data, std::size_t size);
  // Each answers false (and fails the archive) when the data ends inside the value.
  bool ReadInt32(std::int32_t& value);
  bool ReadDouble(double& value);
  // A string of either form (narrow in code page 932, or wide UTF-16 after the marker FF FE FF); the text is
  // decoded from code page 932 (a wide one passes through code page 932 first, as a narrow one would). The
  // bytes are read as they come, so a length that claims more than the file holds allocates no more than the
  // file gives. False (archive failed) when the data ends early or the prefix is malformed.
  bool ReadString(std::wstring& text);

  void WriteBlock(const void* data, std::size_t size);
  void WriteInt32(std::int32_t value);
  void WriteDouble(double value);
  // Writes the narrow form: the text in code page 932 ('?' for a character it cannot hold) after the shortest
  // length prefix.
  void WriteString(const std::wstring& text);

  // Storing: writes out the buffer and flushes the sink. Returns false when the archive has failed.
  bool Close();

  // Little-endian int32 at bytes (for the headers read as blocks), and its mirror.
  static std::int32_t DecodeInt32(const std::uint8_t* bytes);
  static void EncodeInt32(std::uint8_t* bytes, std::int32_t value);

  // The length prefix of a narrow string of the given byte count (also used by tests to check the forms).
  static std::vector<std::uint8_t> EncodeLengthPrefix(std::uint64_t length);

private:
  bool ReadExact(void* data, std::size_t size);
  bool ReadLength(std::uint64_t& length, bool& wide);
  bool ReadBytes(std::uint64_t count, std::string& bytes);
  void Fail() { m_bFailed = true; }
  bool FillBuffer();
  void FlushBuffer();

  std::FILE* m_pFile = nullptr;
  kel::ByteSink* m_pSink = nullptr;
  ModeKind m_mode;
  bool m_bFailed = false;
  int m_nSchema = 0;
  std::vector<std::uint8_t> m_buffer;
  std::size_t m_nPos = 0;   // next byte to read from the buffer
  std::size_t m_nEnd = 0;   // bytes held in the buffer
  bool m_bEof = false;      // the file has no more bytes
};
