// The Shift_JIS XML serializer.
#include "platform/XmlWriter.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Codec.h"

namespace kel {
namespace {

// Builds an indented XML document as code page 932 bytes in m_buffer and hands them to the sink in
// pieces of 65536 bytes or more, or whatever is waiting at a flush or at the end. The declaration,
// if wanted, comes first, then one root element; attributes are accepted only while a start tag is
// still open. m_open, m_hasChildren and m_hasText are parallel stacks with one entry per open
// element and must be pushed and popped together. The first failure sets m_failed, after which
// each write or flush returns false and nothing more reaches the sink.
constexpr std::size_t kDrainSize = 1 << 16;

// Surrogates are refused, so text must carry one whole code point per wchar_t.
bool IsXmlChar(uint32_t c) {
  if (c < 0x20) return c == 0x9 || c == 0xA || c == 0xD;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  return c <= 0x10FFFF;
}

// Digits come out lowest first and are then emitted in reverse: 0x1F600 is stored as 0, 0, 6, F, 1
// and written as "&#x1F600;". Eight slots hold any 32-bit value.
void AppendCharRef(uint32_t c, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char digits[8];
  int count = 0;
  do {
    digits[count++] = kHex[c & 0xF];
    c >>= 4;
  } while (c != 0);
  out += "&#x";
  while (count > 0) out.push_back(digits[--count]);
  out.push_back(';');
}

// Appends escaped content; false (out may hold part of it) for a character XML 1.0 forbids.
bool AppendEscaped(const wchar_t* text, bool attribute, std::string& out) {
  for (const wchar_t* p = text; *p != L'\0'; ++p) {
    auto c = static_cast<uint32_t>(*p);
    if (!IsXmlChar(c)) return false;
    // Inside this switch, continue goes on to the next character, while break falls through to the
    // plain copy below.
    switch (c) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        if (attribute) {
          out += "&quot;";
          continue;
        }
        break;
      case 0x9:
      case 0xA:
      case 0xD:
        // A reader normalizes these in attribute values; references keep them. In text only CR is at risk.
        if (attribute || c == 0xD) {
          AppendCharRef(c, out);
          continue;
        }
        break;
      default:
        break;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (!AppendCp932(static_cast<wchar_t>(c), out)) AppendCharRef(c, out);
  }
  return true;
}

// ASCII characters that a name may not hold: controls, blanks and markup.
constexpr bool IsForbiddenInName(uint32_t c) {
  if (c <= 0x20 || c == 0x7F) return true;
  // The colon is not listed, so prefixed names such as "a:b" pass.
  for (char forbidden : std::string_view("<>&\"'=/?!;,()[]{}`|\\^~*+$%@#")) {
    if (c == static_cast<unsigned char>(forbidden)) return true;
  }
  return false;
}

// A name must be non-empty, free of markup and blanks, not start like a number, and fit code page 932.
bool AppendName(const wchar_t* name, std::string& out) {
  static constexpr auto kForbidden = [] {
    std::array<bool, 128> table{};
    for (uint32_t c = 0; c < 128; ++c) table[c] = IsForbiddenInName(c);
    return table;
  }();
  if (name == nullptr || *name == L'\0') return false;
  wchar_t first = name[0];
  // These are barred only in first place: "a-1" passes, "1a" fails.
  if (first == L'-' || first == L'.' || (first >= L'0' && first <= L'9')) return false;
  for (const wchar_t* p = name; *p != L'\0'; ++p) {
    auto c = static_cast<uint32_t>(*p);
    if (c < 0x80) {
      if (kForbidden[c]) return false;
      out.push_back(static_cast<char>(c));
      continue;
    }
    // Character references are not allowed in names, so a character without a code page 932 form
    // fails here instead of being escaped as in content.
    if (!IsXmlChar(c) || !AppendCp932(*p, out)) return false;
  }
  return true;
}

}  // namespace

XmlWriter::XmlWriter(ByteSink& sink) : m_sink(sink) {}

// Bytes still in m_buffer are dropped here, so WriteEndDocument or Flush must come first.
XmlWriter::~XmlWriter() = default;

bool XmlWriter::Fail() {
  m_failed = true;
  return false;
}

void XmlWriter::NewLine(std::size_t depth) {
  if (!m_wroteAnything) return;
  m_buffer += "\r\n";
  m_buffer.append(depth * 2, ' ');
}

// The '>' is held back until content arrives, which lets attributes be added and lets
// WriteEndElement choose " />" instead.
bool XmlWriter::CloseStartTag() {
  if (!m_startTagOpen) return true;
  m_buffer.push_back('>');
  m_startTagOpen = false;
  return true;
}

bool XmlWriter::Drain() {
  if (m_buffer.empty()) return true;
  bool ok = m_sink.Write(m_buffer.data(), m_buffer.size());
  // Cleared even when the sink refused the bytes; there is no retry, because the failure is
  // sticky.
  m_buffer.clear();
  return ok || Fail();
}

bool XmlWriter::WriteStartDocument() {
  if (m_failed || m_wroteAnything) return Fail();
  m_buffer += "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
  m_wroteAnything = true;
  return true;
}

bool XmlWriter::WriteStartElement(const wchar_t* name) {
  if (m_failed || (m_open.empty() && m_rootDone)) return Fail();
  // Encoded apart from m_buffer, so a bad name adds nothing there; the same bytes are kept for the
  // end tag.
  std::string encoded;
  if (!AppendName(name, encoded)) return Fail();
  CloseStartTag();
  bool insideText = !m_open.empty() && m_hasText.back();
  if (!m_open.empty()) m_hasChildren.back() = true;
  if (!insideText) NewLine(m_open.size());
  m_buffer.push_back('<');
  m_buffer += encoded;
  m_open.push_back(std::move(encoded));
  m_hasChildren.push_back(false);
  // Inherited from the parent, because added line breaks would become part of mixed content: after
  // text in p, neither its child b nor a child of b is indented.
  m_hasText.push_back(insideText);
  m_startTagOpen = true;
  m_wroteAnything = true;
  if (m_buffer.size() >= kDrainSize) return Drain();
  return true;
}

bool XmlWriter::WriteAttributeString(const wchar_t* name, const wchar_t* value) {
  if (m_failed || !m_startTagOpen) return Fail();
  // Appended in place: a failure is sticky, so a half-written attribute never reaches the sink.
  m_buffer.push_back(' ');
  if (!AppendName(name, m_buffer)) return Fail();
  m_buffer += "=\"";
  if (!AppendEscaped(value == nullptr ? L"" : value, true, m_buffer)) return Fail();
  m_buffer.push_back('"');
  return true;
}

bool XmlWriter::WriteString(const wchar_t* text) {
  if (m_failed || m_open.empty()) return Fail();
  std::string piece;
  if (!AppendEscaped(text == nullptr ? L"" : text, false, piece)) return Fail();
  // Empty text leaves the start tag open, so the element can still take attributes or end as "
  // />".
  if (piece.empty()) return true;
  CloseStartTag();
  m_buffer += piece;
  m_hasText.back() = true;
  if (m_buffer.size() >= kDrainSize) return Drain();
  return true;
}

bool XmlWriter::WriteEndElement() {
  if (m_failed || m_open.empty()) return Fail();
  if (m_startTagOpen) {
    m_buffer += " />";
    m_startTagOpen = false;
  } else {
    // The element itself is still on the stack, hence the minus one: with two open, the end tag is
    // indented by two spaces, level with its start tag.
    if (m_hasChildren.back() && !m_hasText.back()) NewLine(m_open.size() - 1);
    m_buffer += "</";
    m_buffer += m_open.back();
    m_buffer.push_back('>');
  }
  m_open.pop_back();
  m_hasChildren.pop_back();
  m_hasText.pop_back();
  if (m_open.empty()) m_rootDone = true;
  if (m_buffer.size() >= kDrainSize) return Drain();
  return true;
}

bool XmlWriter::WriteEndDocument() {
  if (m_failed) return false;
  // Elements left open are closed innermost first; a document that never had a root fails below.
  while (!m_open.empty()) {
    if (!WriteEndElement()) return false;
  }
  if (!m_rootDone) return Fail();
  return Drain();
}

bool XmlWriter::Flush() {
  // A start tag still open goes out without its '>', which follows with later output.
  if (m_failed || !Drain()) return false;
  return m_sink.Flush() || Fail();
}

}  // namespace kel
