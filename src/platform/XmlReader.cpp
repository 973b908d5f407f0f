// XML reader over libxml2's xmlTextReader; the input is decoded to UTF-8 before libxml2 sees it.
#include "platform/XmlReader.h"

#include <libxml/hash.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string_view>

#include "platform/Codec.h"
#include "platform/Files.h"

namespace kel {
namespace {

// Safe parsing, set here and nowhere else: no network access (NONET); no DTD loading, attribute defaults or
// validation (DTDLOAD, DTDATTR and DTDVALID are left out); no entity substitution (NOENT is left out, so a
// reference stays a reference node, which Read refuses, and no external entity is ever fetched). The input
// is UTF-8 already, whatever its declaration says (IGNORE_ENC). Errors are collected, not printed.
constexpr int kSafeParseOptions = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct TextReaderDeleter {
  void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};

// libxml2's numbers of the reader node types it reports beyond ours.
constexpr int kLibxmlEntityReference = 5;
constexpr int kLibxmlSignificantWhitespace = 14;

// The most attributes that one start tag may carry. libxml2 compares each attribute of a tag with every one
// before it, so the time grows with the square of the count (100,000 attributes take some 25 s); no element
// of the vocabulary has more than a few dozen.
constexpr std::size_t kMaxAttributesPerElement = 1000;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The value of the encoding pseudo-attribute of an ASCII-compatible XML declaration; empty when absent.
std::string DeclaredEncoding(std::string_view bytes) {
  if (!StartsWith(bytes, "<?xml") || bytes.size() < 6 || !IsXmlBlank(bytes[5])) return {};
  std::string_view declaration = bytes.substr(0, bytes.find("?>"));
  std::size_t at = declaration.find("encoding");
  if (at == std::string_view::npos) return {};
  at += 8;
  while (at < declaration.size() && IsXmlBlank(declaration[at])) ++at;
  if (at >= declaration.size() || declaration[at] != '=') return {};
  ++at;
  while (at < declaration.size() && IsXmlBlank(declaration[at])) ++at;
  if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
  char quote = declaration[at++];
  std::size_t end = declaration.find(quote, at);
  if (end == std::string_view::npos) return {};
  return std::string(declaration.substr(at, end - at));
}

bool IsUtf16Label(const std::string& codePage) {
  std::string upper;
  for (char c : codePage) upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  return StartsWith(upper, "UTF-16") || StartsWith(upper, "UTF16") || upper == "UCS-2" || upper == "UNICODE";
}

std::wstring Widen(const char* text) {
  std::wstring wide;
  if (text == nullptr) return wide;
  if (!FromUtf8(text, wide)) {
    for (const char* p = text; *p != '\0'; ++p) wide.push_back(static_cast<unsigned char>(*p));
  }
  return wide;
}

// Widen into the caller's text; ASCII (the common case) is written into its storage, so a text reused from
// call to call allocates nothing.
void WidenInto(const char* text, std::wstring& out) {
  if (text == nullptr) {
    out.clear();
    return;
  }
  const std::size_t length = std::strlen(text);
  out.resize(length);
  wchar_t* target = out.data();
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      out = Widen(text);
      return;
    }
    target[i] = static_cast<wchar_t>(c);
  }
}

// Where a start tag carries more than `limit` attributes, its offset in the document; npos when none does.
// One pass over the bytes: an attribute is a '=' outside quoted values; comments, CDATA sections,
// processing instructions, end tags and the document type are stepped over. Malformed input is left to the
// parser: the scan only has to see every start tag of a well-formed document as the parser does.
std::size_t FindCrowdedStartTag(std::string_view document, std::size_t limit) {
  const std::size_t n = document.size();
  const char* data = document.data();
  // A start tag lies between its '<' and the next one (no name or value holds a '<'), and each attribute
  // takes at least five bytes (blank, name, '=', two quotes): without such a long stretch no tag can be
  // crowded, and the careful count below is not needed.
  const std::size_t longest = 5 * limit;
  bool hasLongStretch = false;
  for (std::size_t at = 0; at < n && !hasLongStretch;) {
    const void* open = std::memchr(data + at + 1, '<', n - at - 1);
    const std::size_t next = open == nullptr ? n : static_cast<std::size_t>(static_cast<const char*>(open) - data);
    hasLongStretch = next - at > longest;
    at = next;
  }
  if (!hasLongStretch) return std::string_view::npos;
  std::size_t i = 0;
  const auto skipPast = [&](std::string_view terminator) {
    const std::size_t at = document.find(terminator, i);
    i = at == std::string_view::npos ? n : at + terminator.size();
  };
  while (i < n) {
    const void* open = std::memchr(data + i, '<', n - i);
    if (open == nullptr) return std::string_view::npos;
    const std::size_t tag = static_cast<std::size_t>(static_cast<const char*>(open) - data);
    i = tag + 1;
    if (i >= n) break;
    const std::string_view rest = document.substr(i);
    if (StartsWith(rest, "!--")) {
      skipPast("-->");
      continue;
    }
    if (StartsWith(rest, "![CDATA[")) {
      skipPast("]]>");
      continue;
    }
    if (data[i] == '?') {
      skipPast("?>");
      continue;
    }
    if (data[i] == '/') continue;
    // A start tag, or the document type (its internal subset in brackets, quoted texts stepped over).
    const bool declaration = data[i] == '!';
    int brackets = 0;
    std::size_t count = 0;
    while (i < n && (data[i] != '>' || brackets > 0)) {
      const char c = data[i];
      if (c == '"' || c == '\'') {
        const void* close = std::memchr(data + i + 1, c, n - i - 1);
        if (close == nullptr) return std::string_view::npos;
        i = static_cast<std::size_t>(static_cast<const char*>(close) - data) + 1;
        continue;
      }
      if (declaration && c == '[') ++brackets;
      if (declaration && c == ']' && brackets > 0) --brackets;
      if (!declaration && c == '=' && ++count > limit) return tag;
      ++i;
    }
  }
  return std::string_view::npos;
}

int LineAt(std::string_view document, std::size_t offset) {
  const std::string_view before = document.substr(0, offset);
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

void DiscardGenericError(void*, const char*, ...) {}
void DiscardStructuredError(void*, xmlErrorPtr) {}

// libxml2 reports some faults (bytes it takes for another encoding, input errors) through the error handlers
// of the thread rather than through the reader's own: a library never writes to the host's standard error.
// While a reader of this thread lives, both handlers discard; the first reader of the thread installs them,
// the last one gives the host back its own.
class QuietErrorScope {
 public:
  QuietErrorScope() : m_state(&t_state) {
    if (m_state->readers++ > 0) return;
    m_state->generic = xmlGenericError;
    m_state->genericContext = xmlGenericErrorContext;
    m_state->structured = xmlStructuredError;
    m_state->structuredContext = xmlStructuredErrorContext;
    xmlSetGenericErrorFunc(nullptr, &DiscardGenericError);
    xmlSetStructuredErrorFunc(nullptr, &DiscardStructuredError);
  }
  ~QuietErrorScope() {
    // A reader ended on another thread leaves the handlers of its own thread alone.
    if (m_state != &t_state || --m_state->readers > 0) return;
    xmlSetGenericErrorFunc(m_state->genericContext, m_state->generic);
    xmlSetStructuredErrorFunc(m_state->structuredContext, m_state->structured);
  }
  QuietErrorScope(const QuietErrorScope&) = delete;
  QuietErrorScope& operator=(const QuietErrorScope&) = delete;

 private:
  struct State {
    int readers = 0;
    xmlGenericErrorFunc generic = nullptr;
    void* genericContext = nullptr;
    xmlStructuredErrorFunc structured = nullptr;
    void* structuredContext = nullptr;
  };
  static thread_local State t_state;
  State* m_state;
};

thread_local QuietErrorScope::State QuietErrorScope::t_state;

}  // namespace

struct XmlReader::Impl {
  // First, so that it is set up before libxml2 is called and ends after the reader is freed.
  QuietErrorScope quietErrors;
  std::string utf8;         // the decoded document from utf8Start on; libxml2 reads it in place
  std::size_t utf8Start = 0;  // a UTF-8 byte-order mark kept in front of a document taken over whole
  std::unique_ptr<xmlTextReader, TextReaderDeleter> reader;
  XmlReadResult state = XmlReadResult::Ok;
  bool opened = false;
  bool pendingDeclaration = false;
  bool onDeclaration = false;
  bool positioned = false;
  // The type of the node or attribute the reader stands on, kept as the reader moves, so that the many
  // questions asked per node do not each go back to libxml2.
  XmlNodeType current = XmlNodeType::None;
  bool elementEmpty = false;
  bool parseError = false;
  int errorLine = 0;
  std::wstring errorText;

  void SetError(const std::wstring& text, int line) {
    if (parseError) return;
    parseError = true;
    errorText = text;
    errorLine = line;
  }

  static void OnError(void* self, xmlErrorPtr error) {
    if (error == nullptr) return;
    // An undeclared entity is only a warning to libxml2 when a DTD was declared but not loaded; it is a
    // reference we will not resolve, so it fails the document like any error.
    bool undeclaredEntity = error->code == XML_WAR_UNDECLARED_ENTITY || error->code == XML_ERR_UNDECLARED_ENTITY;
    if (error->level < XML_ERR_ERROR && !undeclaredEntity) return;
    std::wstring message = Widen(error->message);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L' ')) message.pop_back();
    static_cast<Impl*>(self)->SetError(message, error->line);
  }

  XmlReadResult Stop(XmlReadResult result) {
    state = result;
    positioned = false;
    onDeclaration = false;
    elementEmpty = false;
    current = XmlNodeType::None;
    return result;
  }

  // `owned`, when given, holds `bytes`; a UTF-8 document is then taken over instead of copied.
  bool Open(std::string_view bytes, std::string* owned) {
    opened = true;
    std::string label;
    std::string_view body = bytes;
    if (StartsWith(bytes, "\xEF\xBB\xBF")) {
      label = "UTF-8";
      body = bytes.substr(3);
    } else if (StartsWith(bytes, std::string_view("\xFF\xFE", 2))) {
      label = "UTF-16LE";
      body = bytes.substr(2);
    } else if (StartsWith(bytes, std::string_view("\xFE\xFF", 2))) {
      label = "UTF-16BE";
      body = bytes.substr(2);
    } else if (StartsWith(bytes, std::string_view("<\0?\0", 4))) {
      label = "UTF-16LE";
    } else if (StartsWith(bytes, std::string_view("\0<\0?", 4))) {
      label = "UTF-16BE";
    } else {
      label = DeclaredEncoding(bytes);
      if (IsUtf16Label(CodePageForLabel(label))) {
        SetError(L"the declared encoding " + Widen(label.c_str()) + L" does not match the bytes", 1);
        return false;
      }
    }
    const std::string codePage = CodePageForLabel(label);
    bool decoded;
    if (owned != nullptr && codePage == "UTF-8") {
      // Already UTF-8: checked in place and kept as it is.
      decoded = IsValidUtf8(body);
      if (decoded) {
        const std::size_t start = static_cast<std::size_t>(body.data() - bytes.data());
        utf8 = std::move(*owned);
        utf8Start = start;
      }
    } else {
      decoded = ConvertToUtf8(label, body, utf8);
    }
    if (!decoded) {
      SetError(L"the bytes are not valid in the encoding " + Widen(codePage.c_str()), 0);
      return false;
    }
    const std::string_view document = std::string_view(utf8).substr(utf8Start);
    if (document.empty()) {
      SetError(L"the document is empty", 0);
      return false;
    }
    if (document.size() > static_cast<std::size_t>(INT_MAX)) {
      SetError(L"the document is too large", 0);
      return false;
    }
    const std::size_t crowded = FindCrowdedStartTag(document, kMaxAttributesPerElement);
    if (crowded != std::string_view::npos) {
      SetError(L"an element has more than " + std::to_wstring(kMaxAttributesPerElement) + L" attributes",
               LineAt(document, crowded));
      return false;
    }
    pendingDeclaration = StartsWith(document, "<?xml") && document.size() > 5 && IsXmlBlank(document[5]);
    if (pendingDeclaration) {
      // libxml2 answers a declaration followed by blanks alone with a misleading "Extra content".
      const std::size_t close = document.find("?>");
      std::size_t rest = close == std::string_view::npos ? document.size() : close + 2;
      while (rest < document.size() && IsXmlBlank(document[rest])) ++rest;
      if (close != std::string_view::npos && rest == document.size()) {
        SetError(L"the document holds no element", LineAt(document, rest));
        return false;
      }
    }
    reader.reset(xmlReaderForMemory(document.data(), static_cast<int>(document.size()), nullptr, "UTF-8",
                                    kSafeParseOptions));
    if (!reader) {
      SetError(L"the document is empty or cannot be parsed", 0);
      return false;
    }
    xmlTextReaderSetStructuredErrorHandler(reader.get(), &Impl::OnError, this);
    return true;
  }

  // A document type that declares entities is refused: only the predefined entities are expanded.
  bool DeclaresEntities() {
    xmlNodePtr node = xmlTextReaderCurrentNode(reader.get());
    if (node == nullptr || node->type != XML_DTD_NODE) return false;
    auto* dtd = reinterpret_cast<xmlDtdPtr>(node);
    auto count = [](void* table) { return table == nullptr ? 0 : xmlHashSize(static_cast<xmlHashTablePtr>(table)); };
    return count(dtd->entities) > 0 || count(dtd->pentities) > 0;
  }

  XmlReadResult Read(XmlNodeType* type) {
    if (!opened) {
      SetError(L"no document is open", 0);
      return Stop(XmlReadResult::Error);
    }
    if (state != XmlReadResult::Ok) return state;
    if (!reader) return Stop(XmlReadResult::Error);
    elementEmpty = false;
    onDeclaration = false;
    if (pendingDeclaration) {
      // libxml2 does not report the declaration as a node; XmlLite does, first.
      pendingDeclaration = false;
      onDeclaration = true;
      positioned = true;
      current = XmlNodeType::XmlDeclaration;
      if (type != nullptr) *type = XmlNodeType::XmlDeclaration;
      return XmlReadResult::Ok;
    }
    for (;;) {
      int rc = xmlTextReaderRead(reader.get());
      if (rc < 0 || parseError) {
        if (!parseError) SetError(L"the document is malformed", xmlTextReaderGetParserLineNumber(reader.get()));
        return Stop(XmlReadResult::Error);
      }
      if (rc == 0) return Stop(XmlReadResult::EndOfInput);
      XmlNodeType mapped;
      switch (xmlTextReaderNodeType(reader.get())) {
        case XML_READER_TYPE_ELEMENT:
          mapped = XmlNodeType::Element;
          elementEmpty = xmlTextReaderIsEmptyElement(reader.get()) == 1;
          break;
        case XML_READER_TYPE_TEXT:
          mapped = XmlNodeType::Text;
          break;
        case XML_READER_TYPE_CDATA:
          mapped = XmlNodeType::CDATA;
          break;
        case XML_READER_TYPE_PROCESSING_INSTRUCTION:
          mapped = XmlNodeType::ProcessingInstruction;
          break;
        case XML_READER_TYPE_COMMENT:
          mapped = XmlNodeType::Comment;
          break;
        case XML_READER_TYPE_DOCUMENT_TYPE:
          if (DeclaresEntities()) {
            SetError(L"entity declarations are not supported", xmlTextReaderGetParserLineNumber(reader.get()));
            return Stop(XmlReadResult::Error);
          }
          mapped = XmlNodeType::DocumentType;
          break;
        case XML_READER_TYPE_WHITESPACE:
        case kLibxmlSignificantWhitespace:
          mapped = XmlNodeType::Whitespace;
          break;
        case XML_READER_TYPE_END_ELEMENT:
          mapped = XmlNodeType::EndElement;
          break;
        case kLibxmlEntityReference:
          SetError(L"a reference to an entity that is not predefined", xmlTextReaderGetParserLineNumber(reader.get()));
          return Stop(XmlReadResult::Error);
        default:
          // Nodes that XmlLite does not report (entity and document fragment bounds, notations).
          continue;
      }
      positioned = true;
      current = mapped;
      if (type != nullptr) *type = mapped;
      return XmlReadResult::Ok;
    }
  }

  bool IsOnAttribute() const { return positioned && current == XmlNodeType::Attribute; }

  XmlNodeType NodeType() const { return positioned ? current : XmlNodeType::None; }

  // Attribute stepping from the element or one of its attributes; the reader stays where it was on false.
  bool MoveToAttribute(int (*move)(xmlTextReaderPtr)) {
    if (!positioned || (current != XmlNodeType::Element && current != XmlNodeType::Attribute)) return false;
    if (move(reader.get()) != 1) return false;
    current = XmlNodeType::Attribute;
    return true;
  }
};

XmlReader::XmlReader() : m_impl(std::make_unique<Impl>()) {
  // Sets up libxml2's global tables once; safe to call again.
  xmlInitParser();
}

XmlReader::~XmlReader() = default;

bool XmlReader::OpenFile(const std::wstring& path) {
  std::string bytes;
  m_impl = std::make_unique<Impl>();
  if (!ReadFileBytes(path, bytes)) return false;
  m_impl->Open(bytes, &bytes);
  return true;
}

bool XmlReader::OpenMemory(const void* data, std::size_t size) {
  m_impl = std::make_unique<Impl>();
  std::string_view bytes = data == nullptr ? std::string_view() : std::string_view(static_cast<const char*>(data), size);
  m_impl->Open(bytes, nullptr);
  return true;
}

XmlReadResult XmlReader::Read(XmlNodeType* type) { return m_impl->Read(type); }

XmlNodeType XmlReader::GetNodeType() const { return m_impl->NodeType(); }

bool XmlReader::GetLocalName(std::wstring& name) const {
  if (!m_impl->positioned) return false;
  if (m_impl->onDeclaration) {
    name = L"xml";
    return true;
  }
  switch (m_impl->NodeType()) {
    case XmlNodeType::Element:
    case XmlNodeType::EndElement:
    case XmlNodeType::Attribute:
    case XmlNodeType::ProcessingInstruction:
    case XmlNodeType::DocumentType:
      break;
    case XmlNodeType::None:
      return false;
    case XmlNodeType::Text:
    case XmlNodeType::CDATA:
    case XmlNodeType::Comment:
    case XmlNodeType::Whitespace:
    case XmlNodeType::XmlDeclaration:
      name.clear();
      return true;
  }
  const xmlChar* local = xmlTextReaderConstLocalName(m_impl->reader.get());
  if (local == nullptr) return false;
  WidenInto(reinterpret_cast<const char*>(local), name);
  return true;
}

bool XmlReader::GetValue(std::wstring& value) const {
  if (!m_impl->positioned) return false;
  if (m_impl->onDeclaration) {
    value.clear();
    return true;
  }
  const xmlChar* text = xmlTextReaderConstValue(m_impl->reader.get());
  WidenInto(reinterpret_cast<const char*>(text), value);
  return true;
}

bool XmlReader::MoveToFirstAttribute() { return m_impl->MoveToAttribute(xmlTextReaderMoveToFirstAttribute); }

bool XmlReader::MoveToNextAttribute() { return m_impl->MoveToAttribute(xmlTextReaderMoveToNextAttribute); }

bool XmlReader::IsNamespaceDeclaration() const {
  return m_impl->IsOnAttribute() && xmlTextReaderIsNamespaceDecl(m_impl->reader.get()) == 1;
}

bool XmlReader::MoveToElement() {
  if (!m_impl->IsOnAttribute() || xmlTextReaderMoveToElement(m_impl->reader.get()) != 1) return false;
  m_impl->current = XmlNodeType::Element;
  return true;
}

bool XmlReader::IsEmptyElement() const {
  XmlNodeType type = m_impl->NodeType();
  return (type == XmlNodeType::Element || type == XmlNodeType::Attribute) && m_impl->elementEmpty;
}

int XmlReader::GetDepth() const {
  if (!m_impl->positioned || m_impl->onDeclaration) return 0;
  int depth = xmlTextReaderDepth(m_impl->reader.get());
  return depth < 0 ? 0 : depth;
}

int XmlReader::GetLineNumber() const {
  if (m_impl->parseError) return m_impl->errorLine;
  if (!m_impl->reader) return 0;
  return xmlTextReaderGetParserLineNumber(m_impl->reader.get());
}

const std::wstring& XmlReader::GetErrorText() const { return m_impl->errorText; }

}  // namespace kel
