// Byte archive of KBR files.
#include "solids/KelBrepArchive.h"

#include <algorithm>
#include <cstring>

#include "platform/ByteSink.h"
#include "solids/KelBrepText.h"

namespace {

// Strings are read in chunks of this size, so that memory grows only with the bytes actually present.
constexpr std::size_t kStringChunk = 65536;

// Builds the value from the highest byte down, so the result does not depend on the machine's byte
// order: the bytes 2C 01 give 0x01, then 0x012C = 300. A count above 8 would push bytes out of the
// value.
std::uint64_t LoadLittle(const std::uint8_t* bytes, int count)
{
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = (value << 8) | bytes[i];
  return value;
}

// The mirror of LoadLittle. Bits beyond count bytes are dropped, so the caller must pick a width
// that holds the value: 300 in two bytes becomes 2C 01.
void StoreLittle(std::uint8_t* bytes, std::uint64_t value, int count)
{
  for (int i = 0; i < count; ++i) {
    bytes[i] = static_cast<std::uint8_t>(value & 0xFF);
    value >>= 8;
  }
}

}  // namespace

CKelBrepArchive::CKelBrepArchive(std::FILE* file)
    : m_pFile(file), m_mode(ModeKind::Load), m_buffer(kReadBufferSize)
{
  // A null file fails the archive at once, and that state keeps FillBuffer from passing the null
  // pointer to fread.
  if (!m_pFile)
    Fail();
}

CKelBrepArchive::CKelBrepArchive(kel::ByteSink& sink)
    : m_pSink(&sink), m_mode(ModeKind::Store), m_buffer(kWriteBufferSize)
{
}

CKelBrepArchive::~CKelBrepArchive()
{
  // The outcome of this last write reaches nobody, so a writer that must know it calls Close
  // first. The sink must still exist here, since the archive holds only a pointer to it.
  if (IsStoring())
    FlushBuffer();
}

bool CKelBrepArchive::FillBuffer()
{
  if (m_bEof || m_bFailed)
    return false;
  m_nPos = 0;
  m_nEnd = std::fread(m_buffer.data(), 1, m_buffer.size(), m_pFile);
  // fread gives a short count only at the end of the file or on an error, and ferror tells the two
  // apart. In both cases the bytes that did arrive are still handed out.
  if (m_nEnd < m_buffer.size()) {
    if (std::ferror(m_pFile)) {
      Fail();
      return m_nEnd > 0;
    }
    m_bEof = true;
  }
  return m_nEnd > 0;
}

std::size_t CKelBrepArchive::ReadBlock(void* data, std::size_t size)
{
  if (!IsLoading() || m_bFailed)
    return 0;
  auto* out = static_cast<std::uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    // After a successful refill at least one byte is waiting, so take is never 0 and the loop
    // always advances.
    if (m_nPos == m_nEnd && !FillBuffer())
      break;
    std::size_t take = std::min(size - done, m_nEnd - m_nPos);
    std::memcpy(out + done, m_buffer.data() + m_nPos, take);
    m_nPos += take;
    done += take;
  }
  return done;
}

bool CKelBrepArchive::ReadExact(void* data, std::size_t size)
{
  if (m_bFailed)
    return false;
  if (ReadBlock(data, size) == size)
    return true;
  // ReadBlock treats a short count as normal; here it means a value was cut off, so it becomes the
  // lasting failure.
  Fail();
  return false;
}

bool CKelBrepArchive::ReadInt32(std::int32_t& value)
{
  std::uint8_t bytes[4];
  if (!ReadExact(bytes, sizeof bytes))
    return false;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(LoadLittle(bytes, 4)));
  return true;
}

bool CKelBrepArchive::ReadDouble(double& value)
{
  std::uint8_t bytes[8];
  if (!ReadExact(bytes, sizeof bytes))
    return false;
  std::uint64_t bits = LoadLittle(bytes, 8);
  std::memcpy(&value, &bits, sizeof value);
  return true;
}

// Length prefix: a byte below 0xFF, else 0xFF and a uint16 below 0xFFFF, else a uint32 below 0xFFFFFFFF, else
// a uint64. The uint16 0xFFFE marks a wide string and is followed by a length prefix of its own; a second
// marker is malformed.
bool CKelBrepArchive::ReadLength(std::uint64_t& length, bool& wide)
{
  std::uint8_t bytes[8];
  if (!ReadExact(bytes, 1))
    return false;
  if (bytes[0] < 0xFF) {
    length = bytes[0];
    return true;
  }
  if (!ReadExact(bytes, 2))
    return false;
  std::uint64_t word = LoadLittle(bytes, 2);
  // The marker FF FE FF arrives as the byte 0xFF and the word 0xFFFE. The caller must pass wide as
  // false: it also records that the marker was already seen, which limits the recursion to one
  // level.
  if (word == 0xFFFE) {
    if (wide) {
      Fail();
      return false;
    }
    wide = true;
    return ReadLength(length, wide);
  }
  if (word < 0xFFFF) {
    length = word;
    return true;
  }
  if (!ReadExact(bytes, 4))
    return false;
  std::uint64_t dword = LoadLittle(bytes, 4);
  if (dword < 0xFFFFFFFFu) {
    length = dword;
    return true;
  }
  if (!ReadExact(bytes, 8))
    return false;
  length = LoadLittle(bytes, 8);
  return true;
}

bool CKelBrepArchive::ReadBytes(std::uint64_t count, std::string& bytes)
{
  bytes.clear();
  while (count > 0) {
    // A length of 70000 is read as 65536 and then 4464 bytes; a length larger than the file stops
    // at the first chunk that cannot be filled.
    std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(count, kStringChunk));
    std::size_t old = bytes.size();
    bytes.resize(old + take);
    if (!ReadExact(bytes.data() + old, take)) {
      bytes.clear();
      return false;
    }
    count -= take;
  }
  return true;
}

bool CKelBrepArchive::ReadString(std::wstring& text)
{
  std::uint64_t length = 0;
  bool wide = false;
  if (!ReadLength(length, wide))
    return false;
  // A wide length counts 16-bit units and is doubled below for the byte count; above half the
  // uint64 range the product would wrap around to a wrong, smaller size.
  if (wide && length > UINT64_MAX / 2) {
    Fail();
    return false;
  }
  std::string bytes;
  if (!ReadBytes(wide ? length * 2 : length, bytes))
    return false;
  if (!wide) {
    text = DecodeAnsiText(bytes);
    return true;
  }
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(LoadLittle(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 2 * i, 2));
  text = DecodeAnsiText(EncodeAnsiText(Utf16ToWide(units)));
  return true;
}

void CKelBrepArchive::FlushBuffer()
{
  if (!IsStoring() || m_nEnd == 0)
    return;
  // After a failure the sink gets no more data, but the buffer is emptied all the same.
  if (!m_bFailed && !m_pSink->Write(reinterpret_cast<const char*>(m_buffer.data()), m_nEnd))
    Fail();
  m_nEnd = 0;
}

void CKelBrepArchive::WriteBlock(const void* data, std::size_t size)
{
  if (!IsStoring() || m_bFailed)
    return;
  const auto* in = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    // A full buffer is flushed only when more bytes follow, so up to 4096 bytes can wait for Close
    // or the destructor.
    if (m_nEnd == m_buffer.size())
      FlushBuffer();
    if (m_bFailed)
      return;
    std::size_t take = std::min(size, m_buffer.size() - m_nEnd);
    std::memcpy(m_buffer.data() + m_nEnd, in, take);
    m_nEnd += take;
    in += take;
    size -= take;
  }
}

void CKelBrepArchive::WriteInt32(std::int32_t value)
{
  std::uint8_t bytes[4];
  StoreLittle(bytes, static_cast<std::uint32_t>(value), 4);
  WriteBlock(bytes, sizeof bytes);
}

void CKelBrepArchive::WriteDouble(double value)
{
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::uint8_t bytes[8];
  StoreLittle(bytes, bits, 8);
  WriteBlock(bytes, sizeof bytes);
}

std::int32_t CKelBrepArchive::DecodeInt32(const std::uint8_t* bytes)
{
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(LoadLittle(bytes, 4)));
}

void CKelBrepArchive::EncodeInt32(std::uint8_t* bytes, std::int32_t value)
{
  StoreLittle(bytes, static_cast<std::uint32_t>(value), 4);
}

std::vector<std::uint8_t> CKelBrepArchive::EncodeLengthPrefix(std::uint64_t length)
{
  // At most 1 + 2 + 4 + 8 bytes: each escape value announces the next, wider field.
  std::uint8_t bytes[15];
  std::size_t size = 0;
  auto append = [&bytes, &size](std::uint64_t value, int count) {
    StoreLittle(bytes + size, value, count);
    size += static_cast<std::size_t>(count);
  };
  auto result = [&bytes, &size] { return std::vector<std::uint8_t>(bytes, bytes + size); };
  if (length < 0xFF) {
    append(length, 1);
    return result();
  }
  append(0xFF, 1);
  // 0xFFFE is left out because ReadLength takes that word as the wide marker: 65534 goes out as FF
  // FF FF FE FF 00 00, while 300 goes out as FF 2C 01.
  if (length < 0xFFFE) {
    append(length, 2);
    return result();
  }
  append(0xFFFF, 2);
  if (length < 0xFFFFFFFFu) {
    append(length, 4);
    return result();
  }
  append(0xFFFFFFFFu, 4);
  append(length, 8);
  return result();
}

void CKelBrepArchive::WriteString(const std::wstring& text)
{
  std::string bytes = EncodeAnsiText(text);
  // The prefix counts encoded bytes, not characters, so the text has to be encoded first.
  std::vector<std::uint8_t> prefix = EncodeLengthPrefix(bytes.size());
  WriteBlock(prefix.data(), prefix.size());
  WriteBlock(bytes.data(), bytes.size());
}

bool CKelBrepArchive::Close()
{
  if (IsStoring()) {
    FlushBuffer();
    // A sink that fails to flush fails the archive too, so the result covers the whole output and
    // not just the last buffer.
    if (!m_bFailed && !m_pSink->Flush())
      Fail();
  }
  return !m_bFailed;
}
