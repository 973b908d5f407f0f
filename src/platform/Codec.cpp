// Code-page conversions over iconv, with a round-trip-checked encoding table for code page 932.
#include "platform/Codec.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace kel {
namespace {

struct IconvCloser {
  void operator()(std::remove_pointer_t<iconv_t>* cd) const { iconv_close(cd); }
};
using IconvHandle = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

IconvHandle OpenIconv(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return IconvHandle(cd);
}

// Converts the whole input; false on an invalid or incomplete sequence or an unknown code page.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
  IconvHandle cd = OpenIconv(to, from);
  if (!cd) return false;
  std::string result(in.size() * 2 + 16, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  size_t used = 0;
  bool flushing = false;
  for (;;) {
    char* outPtr = result.data() + used;
    size_t outLeft = result.size() - used;
    // After the input is consumed, one call with null input ends any shift state of the target.
    size_t rc = flushing ? iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft)
                         : iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    used = result.size() - outLeft;
    if (rc == static_cast<size_t>(-1)) {
      if (errno != E2BIG) return false;
      result.resize(result.size() * 2);
      continue;
    }
    if (flushing) break;
    flushing = true;
  }
  result.resize(used);
  out = std::move(result);
  return true;
}

// Length of the run of ASCII bytes at the start of p (n bytes), measured eight bytes at a time.
size_t AsciiPrefixLength(const char* p, size_t n) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, p + i, 8);
    if ((word & 0x8080808080808080ULL) != 0) break;
  }
  while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
  return i;
}

// Encoding of every BMP character into code page 932, built once from iconv. A character is kept only when
// its bytes decode back to the same character: glibc's CP932 writes U+00A5 as 0x5C and U+2212 as 0x817C,
// which read back as other characters.
class Cp932Table {
 public:
  Cp932Table() : m_code(0x10000, kNone), m_single(0x100, kNone), m_double(0x10000, kNone) {
    IconvHandle enc = OpenIconv("CP932", "WCHAR_T");
    IconvHandle dec = OpenIconv("WCHAR_T", "CP932");
    if (!enc || !dec) return;
    BuildDecoding(dec.get());
    m_asciiSame = true;
    for (uint16_t b = 0; b < 0x80; ++b) m_asciiSame = m_asciiSame && m_single[b] == b;
    for (uint32_t cp = 0; cp < 0x10000; ++cp) {
      if (cp >= 0xD800 && cp <= 0xDFFF) continue;
      wchar_t in = static_cast<wchar_t>(cp);
      char bytes[8];
      char* inPtr = reinterpret_cast<char*>(&in);
      size_t inLeft = sizeof in;
      char* outPtr = bytes;
      size_t outLeft = sizeof bytes;
      if (iconv(enc.get(), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) continue;
      size_t length = sizeof bytes - outLeft;
      auto b0 = static_cast<uint8_t>(bytes[0]);
      uint16_t back = kNone;
      if (length == 1) back = m_single[b0];
      if (length == 2) back = m_double[b0 << 8 | static_cast<uint8_t>(bytes[1])];
      if (back != cp) continue;
      m_code[cp] = length == 1 ? b0 : static_cast<uint16_t>((b0 << 8) | static_cast<uint8_t>(bytes[1]));
    }
  }

  // Decodes the whole input, handing each character to `emit`; false on an invalid or incomplete sequence.
  template <typename Emit>
  bool Decode(std::string_view bytes, Emit&& emit) const {
    auto run = [&emit](const char* first, size_t count) {
      for (size_t k = 0; k < count; ++k) emit(static_cast<uint16_t>(static_cast<uint8_t>(first[k])));
    };
    return DecodeRuns(bytes, run, emit);
  }

  // As Decode, but a run of ASCII bytes, which 932 keeps as they are, goes to `run` whole: documents are
  // mostly ASCII, and a run is copied far faster than characters are emitted one by one.
  template <typename Run, typename Emit>
  bool DecodeRuns(std::string_view bytes, Run&& run, Emit&& emit) const {
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
      size_t ascii = m_asciiSame ? AsciiPrefixLength(bytes.data() + i, n - i) : 0;
      if (ascii > 0) {
        run(bytes.data() + i, ascii);
        i += ascii;
        continue;
      }
      auto b0 = static_cast<uint8_t>(bytes[i]);
      uint16_t cp = m_single[b0];
      if (cp == kLead) {
        if (i + 1 >= n) return false;
        cp = m_double[b0 << 8 | static_cast<uint8_t>(bytes[++i])];
      }
      if (cp == kNone) return false;
      emit(cp);
      ++i;
    }
    return true;
  }

  // Appends the bytes of c; false when 932 cannot hold it.
  bool Append(wchar_t c, std::string& out) const {
    auto cp = static_cast<uint32_t>(c);
    if (cp >= 0x10000) return false;
    uint16_t code = m_code[cp];
    if (code == kNone) return false;
    if (code < 0x100) {
      out.push_back(static_cast<char>(code));
      return true;
    }
    out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
    return true;
  }

 private:
  // Decoding of every one- and two-byte sequence, asked of iconv one sequence at a time (932 has no
  // shift state, so this equals decoding whole texts).
  void BuildDecoding(iconv_t dec) {
    auto decode = [dec](const char* bytes, size_t length, wchar_t& c) {
      char* in = const_cast<char*>(bytes);
      size_t inLeft = length;
      char* out = reinterpret_cast<char*>(&c);
      size_t outLeft = sizeof c;
      iconv(dec, nullptr, nullptr, nullptr, nullptr);
      if (iconv(dec, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) return outLeft == 0 ? 1 : -1;
      return errno == EINVAL ? 0 : -1;  // 0: the byte begins a two-byte sequence
    };
    for (uint32_t b0 = 0; b0 < 0x100; ++b0) {
      char one[2] = {static_cast<char>(b0), 0};
      wchar_t c = 0;
      int rc = decode(one, 1, c);
      if (rc == 1 && static_cast<uint32_t>(c) < 0x10000 && static_cast<uint32_t>(c) != kNone) {
        m_single[b0] = static_cast<uint16_t>(c);
        continue;
      }
      if (rc != 0) continue;
      m_single[b0] = kLead;
      for (uint32_t b1 = 0; b1 < 0x100; ++b1) {
        char two[2] = {static_cast<char>(b0), static_cast<char>(b1)};
        if (decode(two, 2, c) == 1 && static_cast<uint32_t>(c) < 0xFFFE && !(c >= 0xD800 && c <= 0xDFFF)) {
          m_double[b0 << 8 | b1] = static_cast<uint16_t>(c);
        }
      }
    }
  }

  // 0xFFFF is no character that 932 holds and no valid 932 code (0xFF is never a lead byte), so it marks
  // "none"; 0xFFFE marks a lead byte in the single-byte table.
  static constexpr uint16_t kNone = 0xFFFF;
  static constexpr uint16_t kLead = 0xFFFE;
  std::vector<uint16_t> m_code;    // character -> bytes
  std::vector<uint16_t> m_single;  // byte -> character, or kLead
  std::vector<uint16_t> m_double;  // lead << 8 | trail -> character
  bool m_asciiSame = false;        // every byte below 0x80 reads as itself
};

const Cp932Table& Table() {
  static const Cp932Table table;
  return table;
}

bool EqualsIgnoringCaseAndSeparators(std::string_view label, std::string_view name) {
  size_t j = 0;
  for (char c : label) {
    if (c == '-' || c == '_') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (j >= name.size() || name[j] != c) return false;
    ++j;
  }
  return j == name.size();
}

bool IsCp932Label(std::string_view label) {
  // The Windows "Shift_JIS" and its aliases are code page 932, never glibc's SHIFT_JIS, which reads 0x5C as
  // the yen sign, 0x7E as overline and refuses the NEC and IBM extensions.
  static constexpr std::string_view kNames[] = {"SHIFTJIS",   "SJIS",       "MSKANJI", "CSSHIFTJIS", "WINDOWS31J",
                                                "XSJIS",      "CP932",      "MS932",   "WINDOWS932"};
  for (std::string_view name : kNames) {
    if (EqualsIgnoringCaseAndSeparators(label, name)) return true;
  }
  return false;
}

void AppendUtf8(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsUnicodeScalar(uint32_t cp) { return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF); }

// A label names a code page here only when it holds no NUL byte (iconv would read it cut short) and its code
// page is a byte encoding that keeps ASCII as it is. UCS-4, WCHAR_T and the like turn bytes into wide units,
// code points above U+10FFFF included, that no declaration in such a document could have named. UTF-16 comes
// only from a byte-order mark, under its own two names.
bool IsUsableCodePage(std::string_view label, const std::string& codePage) {
  if (label.find('\0') != std::string_view::npos) return false;
  if (codePage == "UTF-8" || codePage == "CP932" || codePage == "UTF-16LE" || codePage == "UTF-16BE") return true;
  static constexpr std::string_view kProbe = "<?xml version=\"1.0\" encoding=\"\"?>\r\n<a b='c'>&#9;</a>";
  std::string probe;
  return Convert("UTF-8", codePage.c_str(), kProbe, probe) && probe == kProbe;
}

}  // namespace

bool DecodeCp932(std::string_view bytes, std::wstring& out) {
  std::wstring result;
  result.reserve(bytes.size());
  if (!Table().Decode(bytes, [&result](uint16_t c) { result.push_back(static_cast<wchar_t>(c)); })) return false;
  out = std::move(result);
  return true;
}

bool EncodeCp932(std::wstring_view text, std::string& out) {
  const Cp932Table& table = Table();
  std::string result;
  result.reserve(text.size() * 2);
  for (wchar_t c : text) {
    if (!table.Append(c, result)) return false;
  }
  out = std::move(result);
  return true;
}

std::string EncodeCp932Lossy(std::wstring_view text) {
  const Cp932Table& table = Table();
  std::string result;
  result.reserve(text.size() * 2);
  for (wchar_t c : text) {
    if (!table.Append(c, result)) result.push_back('?');
  }
  return result;
}

bool AppendCp932(wchar_t c, std::string& out) { return Table().Append(c, out); }

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    auto cp = static_cast<uint32_t>(c);
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    AppendUtf8(cp, out);
  }
  return out;
}

namespace {

// Decodes UTF-8 into `out` (room for bytes.size() characters) when given, setting `count`; false on an
// invalid sequence, an overlong form or a surrogate.
bool DecodeUtf8(std::string_view bytes, wchar_t* out, size_t& count) {
  size_t i = 0;
  size_t written = 0;
  const size_t n = bytes.size();
  while (i < n) {
    auto b0 = static_cast<uint8_t>(bytes[i]);
    if (b0 < 0x80) {
      size_t ascii = AsciiPrefixLength(bytes.data() + i, n - i);
      if (out != nullptr) {
        for (size_t k = 0; k < ascii; ++k) out[written + k] = static_cast<wchar_t>(bytes[i + k]);
      }
      written += ascii;
      i += ascii;
      continue;
    }
    int length = 0;
    uint32_t cp = 0;
    uint32_t minimum = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2, cp = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3, cp = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4, cp = b0 & 0x07, minimum = 0x10000;
    } else {
      return false;
    }
    if (n - i < static_cast<size_t>(length)) return false;
    for (int k = 1; k < length; ++k) {
      auto b = static_cast<uint8_t>(bytes[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (out != nullptr) out[written] = static_cast<wchar_t>(cp);
    ++written;
    i += length;
  }
  count = written;
  return true;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  size_t count = 0;
  return DecodeUtf8(bytes, nullptr, count);
}

bool FromUtf8(std::string_view bytes, std::wstring& out) {
  std::wstring result(bytes.size(), L'\0');
  size_t count = 0;
  if (!DecodeUtf8(bytes, result.data(), count)) return false;
  result.resize(count);
  out = std::move(result);
  return true;
}

std::string CodePageForLabel(std::string_view label) {
  if (label.empty()) return "UTF-8";
  if (IsCp932Label(label)) return "CP932";
  if (EqualsIgnoringCaseAndSeparators(label, "UTF8")) return "UTF-8";
  return std::string(label);
}

bool ConvertToUtf8(std::string_view label, std::string_view bytes, std::string& out) {
  std::string codePage = CodePageForLabel(label);
  if (!IsUsableCodePage(label, codePage)) return false;
  if (codePage == "UTF-8") {
    size_t count = 0;
    if (!DecodeUtf8(bytes, nullptr, count)) return false;
    out.assign(bytes);
    return true;
  }
  if (codePage == "CP932") {
    // Runs of ASCII are appended whole; the result grows from the input's size, which ASCII keeps.
    std::string result;
    result.reserve(bytes.size());
    bool ok = Table().DecodeRuns(
        bytes, [&result](const char* run, size_t length) { result.append(run, length); },
        [&result](uint16_t c) { AppendUtf8(c, result); });
    if (!ok) return false;
    out = std::move(result);
    return true;
  }
  std::string converted;
  if (!Convert("UTF-8", codePage.c_str(), bytes, converted) || !IsValidUtf8(converted)) return false;
  out = std::move(converted);
  return true;
}

bool DecodeByLabel(std::string_view label, std::string_view bytes, std::wstring& out) {
  std::string codePage = CodePageForLabel(label);
  if (!IsUsableCodePage(label, codePage)) return false;
  if (codePage == "UTF-8") return FromUtf8(bytes, out);
  if (codePage == "CP932") return DecodeCp932(bytes, out);
  std::string wide;
  if (!Convert("WCHAR_T", codePage.c_str(), bytes, wide)) return false;
  std::wstring result(wide.size() / sizeof(wchar_t), L'\0');
  wide.copy(reinterpret_cast<char*>(result.data()), result.size() * sizeof(wchar_t));
  for (wchar_t c : result) {
    if (!IsUnicodeScalar(static_cast<uint32_t>(c))) return false;
  }
  out = std::move(result);
  return true;
}

}  // namespace kel
