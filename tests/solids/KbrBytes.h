// Test-only builder of KBR bytes, written from the file layout independently of the library's writer.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class KbrBytes {
public:
  KbrBytes& Byte(std::uint8_t value)
  {
    m_bytes.push_back(value);
    return *this;
  }
  KbrBytes& Raw(const std::string& bytes)
  {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  KbrBytes& U16(std::uint16_t value) { return Little(value, 2); }
  KbrBytes& U32(std::uint32_t value) { return Little(value, 4); }
  KbrBytes& U64(std::uint64_t value) { return Little(value, 8); }
  KbrBytes& I32(std::int32_t value) { return Little(static_cast<std::uint32_t>(value), 4); }
  KbrBytes& F64(double value)
  {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Little(bits, 8);
  }

  // The shortest narrow length prefix of n bytes, as the table of prefixes gives it.
  KbrBytes& Length(std::uint64_t n)
  {
    if (n < 0xFF)
      return Byte(static_cast<std::uint8_t>(n));
    Byte(0xFF);
    if (n < 0xFFFE)
      return U16(static_cast<std::uint16_t>(n));
    U16(0xFFFF);
    if (n < 0xFFFFFFFFu)
      return U32(static_cast<std::uint32_t>(n));
    U32(0xFFFFFFFFu);
    return U64(n);
  }
  // A narrow string: prefix and code-page-932 bytes.
  KbrBytes& Str(const std::string& bytes) { return Length(bytes.size()).Raw(bytes); }
  // A wide string: the marker FF FE FF, the prefix counting UTF-16 units, the units.
  KbrBytes& WideStr(const std::u16string& units)
  {
    Byte(0xFF).U16(0xFFFE).Length(units.size());
    for (char16_t unit : units)
      U16(unit);
    return *this;
  }

  KbrBytes& Header(std::int32_t solids, std::int32_t keyPlans, std::int32_t version = 100)
  {
    return Raw(std::string("KBR\0", 4)).I32(version).I32(solids).I32(keyPlans);
  }
  // Fields 1 to 18 of a solid record with the given texts (narrow) and numbers.
  struct SolidFields {
    std::int32_t inner = 0, vertices = 0, id = 0, buino = 0, buhinno = 0, kai = 0, syuzai = 0;
    double weight = 0.0;
    std::string texts[8];
    std::int32_t spCode = 0, seihinGrp = 0;
  };
  KbrBytes& Solid(const SolidFields& s)
  {
    I32(s.inner).I32(s.vertices).I32(s.id).I32(s.buino).I32(s.buhinno).I32(s.kai).I32(s.syuzai).F64(s.weight);
    for (const std::string& text : s.texts)
      Str(text);
    return I32(s.spCode).I32(s.seihinGrp);
  }
  KbrBytes& Vertex(double x, double y, double z, std::int32_t index) { return F64(x).F64(y).F64(z).I32(index); }
  KbrBytes& ShellHeader(std::int32_t faces) { return I32(faces).I32(0); }
  KbrBytes& FaceHeader(std::int32_t loops) { return I32(loops).I32(0); }
  KbrBytes& Loop(std::int32_t inner, const std::vector<std::int32_t>& indices)
  {
    I32(static_cast<std::int32_t>(indices.size())).I32(inner);
    for (std::int32_t index : indices)
      I32(index);
    return *this;
  }
  // A key-plan header; the name bytes are copied into the 16-byte field as given (not terminated when 16).
  KbrBytes& KeyPlanHeader(std::int32_t vertices, std::int32_t type, const std::string& name)
  {
    I32(vertices).I32(type);
    for (size_t i = 0; i < 16; ++i)
      Byte(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0);
    return *this;
  }

  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
  std::string Text() const { return std::string(m_bytes.begin(), m_bytes.end()); }
  size_t Size() const { return m_bytes.size(); }
  // The first n bytes (to cut a file short).
  KbrBytes Prefix(size_t n) const
  {
    KbrBytes cut;
    cut.m_bytes.assign(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(std::min(n, m_bytes.size())));
    return cut;
  }

private:
  KbrBytes& Little(std::uint64_t value, int count)
  {
    for (int i = 0; i < count; ++i) {
      m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
      value >>= 8;
    }
    return *this;
  }

  std::vector<std::uint8_t> m_bytes;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
  TempFolder()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "kel_solids_XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    m_path = made ? made : "";
  }
  ~TempFolder()
  {
    std::error_code ec;
    if (!m_path.empty())
      std::filesystem::remove_all(m_path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path Path(const std::string& name) const { return std::filesystem::path(m_path) / name; }
  std::wstring WidePath(const std::string& name) const { return Path(name).wstring(); }
  // Writes the bytes to a file of the folder and returns its wide path.
  std::wstring Write(const std::string& name, const std::string& bytes) const
  {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return WidePath(name);
  }
  std::string Read(const std::string& name) const
  {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

private:
  std::string m_path;
};
