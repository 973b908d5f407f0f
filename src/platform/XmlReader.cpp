// XML reader over libxml2's push parser: the nodes of each parsed chunk are queued and read from the queue,
// in the order and with the node types, depths and values that libxml2's own xmlTextReader gives them. The
// input is decoded to UTF-8 before libxml2 sees it.
#include "platform/XmlReader.h"

#include <libxml/SAX2.h>
#include <libxml/encoding.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/Codec.h"
#include "platform/Files.h"

namespace kel {
namespace {

// Safe parsing, set here and nowhere else: no network access (NONET); no DTD loading, attribute defaults or
// validation (DTDLOAD, DTDATTR and DTDVALID are left out); no entity substitution (NOENT is left out, so a
// reference stays a reference node, which Read refuses, and no external entity is ever fetched). The input
// is UTF-8 already, whatever its declaration says (IGNORE_ENC). Errors are collected, not printed.
constexpr int kSafeParseOptions = XML_PARSE_NONET | XML_PARSE_IGNORE_ENC | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// The parser, with the document that its handlers keep the document type in.
struct ParserDeleter {
  void operator()(xmlParserCtxt* parser) const {
    if (parser->myDoc != nullptr) xmlFreeDoc(parser->myDoc);
    parser->myDoc = nullptr;
    xmlFreeParserCtxt(parser);
  }
};

// The input reaches the parser in pieces as xmlTextReader hands it over: 516 bytes first (the 4 it starts
// the parser with and 512), then 512 at a time (the rest whole when fewer are left), then the end. When it
// needs more, xmlTextReader parses pieces up to one in which an element starts (or up to the last one), and
// a fault stops it at once; so a damaged document yields the nodes before its fault that xmlTextReader
// yields when each node is marked with the piece that made it readable. Several pieces are parsed at a time.
constexpr std::size_t kFirstPieceSize = 4;
constexpr std::size_t kPieceSize = 512;
constexpr int kPiecesPerParse = 32;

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

std::wstring Widen(std::string_view text) {
  std::wstring wide;
  if (!FromUtf8(text, wide)) {
    for (char c : text) wide.push_back(static_cast<unsigned char>(c));
  }
  return wide;
}

std::wstring Widen(const char* text) { return text == nullptr ? std::wstring() : Widen(std::string_view(text)); }

// Decodes well-formed UTF-8 into `out`, whose storage is reused from call to call; false at the first byte
// that does not start or continue a sequence as it must (the caller then takes the careful road).
bool DecodeWellFormedUtf8(std::string_view text, std::wstring& out) {
  out.resize(text.size());
  wchar_t* target = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = p + text.size();
  std::size_t count = 0;
  while (p < end) {
    const unsigned c = *p;
    if (c < 0x80) {
      target[count++] = static_cast<wchar_t>(c);
      ++p;
      continue;
    }
    int length;
    std::uint32_t code;
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    if (end - p < length) return false;
    for (int i = 1; i < length; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    target[count++] = static_cast<wchar_t>(code);
    p += length;
  }
  out.resize(count);
  return true;
}

// Widen into the caller's text, reusing its storage. Text that is not UTF-8 after all (libxml2 never gives
// such text) is taken byte by byte rather than lost.
void WidenInto(std::string_view text, std::wstring& out) {
  if (!DecodeWellFormedUtf8(text, out)) out = Widen(text);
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

// The first line of bytes that do not decode, for the log. A line feed byte ends a line in UTF-8, code page 932
// and the other byte encodings that keep ASCII, never inside a character, so each line is tried on its own.
// 1 when no single line fails (a fault across lines, UTF-16).
int UndecodableLine(const std::string& label, std::string_view body, const std::string& codePage) {
  if (IsUtf16Label(codePage)) return 1;
  std::string decoded;
  int line = 1;
  for (std::size_t start = 0; start < body.size(); ++line) {
    std::size_t end = body.find('\n', start);
    end = end == std::string_view::npos ? body.size() : end + 1;
    if (!ConvertToUtf8(label, body.substr(start, end - start), decoded)) return line;
    start = end;
  }
  return 1;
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
  // First, so that it is set up before libxml2 is called and ends after the parser is freed.
  QuietErrorScope quietErrors;
  std::string utf8;         // the decoded document from utf8Start on; libxml2 reads it in chunks
  std::size_t utf8Start = 0;  // a UTF-8 byte-order mark kept in front of a document taken over whole
  std::string_view document;  // the part of utf8 that libxml2 parses
  std::size_t fed = 0;        // bytes of the document handed to the parser so far
  bool finished = false;      // the parser was told that the input ended (or it stopped)
  std::unique_ptr<xmlParserCtxt, ParserDeleter> parser;
  XmlReadResult state = XmlReadResult::Ok;
  bool opened = false;
  bool pendingDeclaration = false;
  bool onDeclaration = false;
  bool positioned = false;
  bool parseError = false;
  int errorLine = 0;
  std::wstring errorText;
  std::uint32_t piece = 0;       // pieces handed to the parser so far
  std::uint32_t lastStop = 0;    // the last faultless piece in which an element started, or a short last one
  bool pieceStartsElement = false;

  // One node as xmlTextReader would give it. Names are libxml2's own interned texts, which live as long as
  // the parser; values are UTF-8 in `texts`.
  struct Node {
    XmlNodeType type;
    int depth;
    bool empty;
    const xmlChar* name;
    std::uint32_t valueAt, valueSize;
    std::uint32_t firstAttribute, endAttribute;  // in `attributes`
    int entities;  // entity declarations of a document type
    std::uint32_t readableFrom;  // the piece after which the node can be read (kStillOpen while it grows)
    int line;  // as the tree builder records it: where the parser stood when it reported the node; 0: none
  };
  static constexpr std::uint32_t kStillOpen = UINT32_MAX;
  struct Attribute {
    const xmlChar* name;
    std::uint32_t valueAt, valueSize;
    bool declaresNamespace;
  };
  // The nodes of the chunks parsed so far that have not been read, from `next` on. The last one may still be
  // growing (text that goes on in the next chunk, a document type whose declarations follow): it is read only
  // once something follows it or the input has ended.
  std::vector<Node> nodes;
  std::vector<Attribute> attributes;
  std::string texts;
  std::size_t next = 0;
  bool lastIsOpen = false;
  // Trailing nodes that xmlTextReader reads only once something follows them: the end of an element closed
  // in the piece that made its start readable, when the element holds nothing or one text.
  std::size_t waitingForNext = 0;
  int openElements = 0;  // depth of the next node the parser reports
  std::vector<int> openLines;  // the lines of the elements the parser is in
  // Nothing is read before a piece ends with the parser inside the document element (or the input ends):
  // xmlTextReader hands over no node before that.
  bool gateOpen = false;
  bool refusedType = false;  // a document type with entity declarations was queued

  // Where the reader stands: a node of `nodes`, and an attribute of it while `attribute` is set.
  std::size_t current = 0;
  bool onAttribute = false;
  std::uint32_t attribute = 0;

  // Widened names by libxml2's interned text: a document has few distinct names, each widened once.
  struct WideName {
    const xmlChar* name = nullptr;
    std::wstring wide;
  };
  WideName names[512];

  void SetError(const std::wstring& text, int line) {
    if (parseError) return;
    parseError = true;
    errorText = text;
    errorLine = line;
  }

  int ParserLine() const { return parser ? xmlSAX2GetLineNumber(parser.get()) : 0; }

  // The reader of a parser; null for a parser that libxml2 made for an entity's text without passing ours on.
  static Impl* Of(void* context) { return static_cast<Impl*>(static_cast<xmlParserCtxt*>(context)->_private); }

  static void OnError(void* context, xmlErrorPtr error) {
    if (error == nullptr) return;
    // An undeclared entity is only a warning to libxml2 when a DTD was declared but not loaded; it is a
    // reference we will not resolve, so it fails the document like any error.
    bool undeclaredEntity = error->code == XML_WAR_UNDECLARED_ENTITY || error->code == XML_ERR_UNDECLARED_ENTITY;
    if (error->level < XML_ERR_ERROR && !undeclaredEntity) return;
    std::wstring message = Widen(error->message);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L' ')) message.pop_back();
    if (Impl* self = Of(context)) self->SetError(message, error->line);
  }

  std::uint32_t Keep(const char* text, std::size_t size) {
    const auto at = static_cast<std::uint32_t>(texts.size());
    texts.append(text, size);
    return at;
  }

  Node& Add(XmlNodeType type, const xmlChar* name, int depth) {
    CloseLast();
    ReleaseWaiting();
    const auto at = static_cast<std::uint32_t>(texts.size());
    const auto attributeAt = static_cast<std::uint32_t>(attributes.size());
    // Elements, text, comments and instructions carry a line of their own, as the tree builder's nodes do.
    const bool hasLine = type == XmlNodeType::Element || type == XmlNodeType::Text ||
                         type == XmlNodeType::Comment || type == XmlNodeType::ProcessingInstruction;
    nodes.push_back(Node{type, depth, false, name, at, 0, attributeAt, attributeAt, 0,
                         gateOpen ? piece : kStillOpen, hasLine ? ParserLine() : 0});
    return nodes.back();
  }

  // Everything queued becomes readable now but a growing or waiting last few.
  void OpenGate() {
    gateOpen = true;
    const std::size_t held = (lastIsOpen ? 1 : 0) + waitingForNext;
    for (std::size_t i = 0; i + held < nodes.size(); ++i)
      if (nodes[i].readableFrom == kStillOpen) nodes[i].readableFrom = piece;
  }

  // The growing last node is complete: something follows it, or the input ended.
  void CloseLast() {
    if (lastIsOpen && gateOpen) nodes.back().readableFrom = piece;
    lastIsOpen = false;
  }

  void OpenLast() {
    nodes.back().readableFrom = kStillOpen;
    lastIsOpen = true;
  }

  void ReleaseWaiting() {
    if (gateOpen)
      for (std::size_t i = nodes.size() - waitingForNext; i < nodes.size(); ++i) nodes[i].readableFrom = piece;
    waitingForNext = 0;
  }

  void Finish() {
    finished = true;
    lastIsOpen = false;
    waitingForNext = 0;
    OpenGate();
  }

  // Text and CDATA: the parser hands a run of either over in pieces (at chunk ends, around references),
  // which xmlTextReader sees joined in one node.
  void AddText(XmlNodeType type, const xmlChar* text, int size) {
    if (lastIsOpen && nodes.back().type == type) {
      texts.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
      nodes.back().valueSize += static_cast<std::uint32_t>(size);
      return;
    }
    Node& node = Add(type, nullptr, openElements);
    node.valueAt = Keep(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
    node.valueSize = static_cast<std::uint32_t>(size);
    OpenLast();
  }

  static void OnStartElement(void* context, const xmlChar* localName, const xmlChar*, const xmlChar*,
                             int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaulted,
                             const xmlChar** values) {
    Impl* found = Of(context);
    if (found == nullptr) return;
    Impl& self = *found;
    auto* parser = static_cast<xmlParserCtxt*>(context);
    // The tree builder's bound on nesting, with its words: the parser itself does not keep it.
    if (static_cast<unsigned>(self.openElements) > xmlParserMaxDepth && (parser->options & XML_PARSE_HUGE) == 0) {
      self.SetError(L"Excessive depth in document: " + std::to_wstring(xmlParserMaxDepth) +
                        L" use XML_PARSE_HUGE option",
                    self.ParserLine());
      xmlStopParser(parser);
      self.Finish();
      return;
    }
    Node& node = self.Add(XmlNodeType::Element, localName, self.openElements++);
    self.pieceStartsElement = true;
    self.openLines.push_back(node.line);
    // An empty tag: the parser stands on its "/>" (xmlTextReader tells it so too).
    node.empty = parser->input != nullptr && parser->input->cur != nullptr && parser->input->cur[0] == '/' &&
                 parser->input->cur[1] == '>';
    // Namespace declarations first, then the attributes, as xmlTextReader steps them; attributes defaulted
    // from the document type are not applied (no DTD attribute defaults).
    static const xmlChar kXmlns[] = "xmlns";
    for (int i = 0; i < namespaceCount; ++i) {
      const xmlChar* prefix = namespaces[2 * i];
      const char* uri = reinterpret_cast<const char*>(namespaces[2 * i + 1]);
      const std::size_t size = uri == nullptr ? 0 : std::strlen(uri);
      self.attributes.push_back({prefix != nullptr ? prefix : kXmlns, self.Keep(uri, size),
                                 static_cast<std::uint32_t>(size), true});
    }
    const int given = attributeCount - ((parser->loadsubset & XML_COMPLETE_ATTRS) == 0 ? defaulted : 0);
    for (int i = 0; i < given; ++i) {
      const xmlChar** attribute = values + 5 * i;
      const char* value = reinterpret_cast<const char*>(attribute[3]);
      const std::size_t size = static_cast<std::size_t>(attribute[4] - attribute[3]);
      self.attributes.push_back({attribute[0], self.KeepAttributeValue(value, size), 0, false});
      self.attributes.back().valueSize = static_cast<std::uint32_t>(self.texts.size() - self.attributes.back().valueAt);
    }
    self.nodes.back().endAttribute = static_cast<std::uint32_t>(self.attributes.size());
  }

  // Without entity substitution the parser hands an '&' of a value over as "&#38;" (for the tree to parse
  // again); the value is kept as the tree would hold it.
  std::uint32_t KeepAttributeValue(const char* value, std::size_t size) {
    const std::string_view text(value, size);
    if (text.find('&') == std::string_view::npos) return Keep(value, size);
    const auto at = static_cast<std::uint32_t>(texts.size());
    for (std::size_t i = 0; i < size;) {
      if (text.compare(i, 5, "&#38;") == 0) {
        texts.push_back('&');
        i += 5;
        continue;
      }
      texts.push_back(text[i++]);
    }
    return at;
  }

  static void OnEndElement(void* context, const xmlChar* localName, const xmlChar*, const xmlChar*) {
    Impl* found = Of(context);
    if (found == nullptr) return;
    Impl& self = *found;
    --self.openElements;
    const int line = self.openLines.empty() ? 0 : self.openLines.back();
    if (!self.openLines.empty()) self.openLines.pop_back();
    // An empty tag has no end node (IsEmptyElement tells it instead).
    if (!self.nodes.empty() && self.nodes.back().type == XmlNodeType::Element && self.nodes.back().empty &&
        self.nodes.back().depth == self.openElements && !self.lastIsOpen)
      return;
    self.Add(XmlNodeType::EndElement, localName, self.openElements).line = line;
    // xmlTextReader, standing on an element that holds nothing or one text and that the parser has closed
    // already, reads on only once the element's next sibling (or anything after it) exists.
    const std::size_t end = self.nodes.size() - 1;
    const auto isStart = [&](std::size_t i) {
      const Node& node = self.nodes[i];
      return node.type == XmlNodeType::Element && !node.empty && node.depth == self.openElements &&
             (node.readableFrom == self.piece || (!self.gateOpen && node.readableFrom == kStillOpen));
    };
    std::size_t waiting = 0;
    if (end >= 1 && isStart(end - 1)) waiting = 1;
    if (end >= 2 && self.nodes[end - 1].type == XmlNodeType::Text && isStart(end - 2)) waiting = 2;
    for (std::size_t i = self.nodes.size() - waiting; i < self.nodes.size(); ++i)
      self.nodes[i].readableFrom = kStillOpen;
    self.waitingForNext = waiting;
  }

  static void OnCharacters(void* context, const xmlChar* text, int size) {
    if (Impl* self = Of(context)) self->AddText(XmlNodeType::Text, text, size);
  }

  static void OnCdata(void* context, const xmlChar* text, int size) {
    Impl* self = Of(context);
    if (self == nullptr) return;
    const bool joined = self->lastIsOpen && self->nodes.back().type == XmlNodeType::CDATA;
    // A CDATA node has no line of its own: xmlTextReader, which has freed the siblings it read, answers the
    // element's.
    const int line = self->openLines.empty() ? 0 : self->openLines.back();
    self->AddText(XmlNodeType::CDATA, text, size);
    if (!joined) self->nodes.back().line = line;
  }

  // Comments and instructions in the document type belong to it, not to the document's nodes.
  static void AddOutsideSubset(void* context, XmlNodeType type, const xmlChar* name, const xmlChar* text) {
    if (static_cast<xmlParserCtxt*>(context)->inSubset != 0) return;
    Impl* found = Of(context);
    if (found == nullptr) return;
    Impl& self = *found;
    const char* value = reinterpret_cast<const char*>(text);
    const std::size_t size = value == nullptr ? 0 : std::strlen(value);
    Node& node = self.Add(type, self.Intern(name), self.openElements);
    node.valueAt = self.Keep(value, size);
    node.valueSize = static_cast<std::uint32_t>(size);
  }

  static void OnComment(void* context, const xmlChar* text) {
    AddOutsideSubset(context, XmlNodeType::Comment, nullptr, text);
  }

  static void OnProcessingInstruction(void* context, const xmlChar* target, const xmlChar* data) {
    AddOutsideSubset(context, XmlNodeType::ProcessingInstruction, target, data);
  }

  // A name that is not sure to be one of libxml2's interned texts, made one.
  const xmlChar* Intern(const xmlChar* name) {
    if (name == nullptr) return nullptr;
    return parser && parser->dict != nullptr ? xmlDictLookup(parser->dict, name, -1) : name;
  }

  static void OnInternalSubset(void* context, const xmlChar* name, const xmlChar* externalId,
                               const xmlChar* systemId) {
    xmlSAX2InternalSubset(context, name, externalId, systemId);
    Impl* found = Of(context);
    if (found == nullptr) return;
    Impl& self = *found;
    self.Add(XmlNodeType::DocumentType, self.Intern(name), self.openElements);
    self.OpenLast();
  }

  // A document type that declares entities is refused when it is read (only the predefined entities are
  // expanded); no more is parsed once it can be read.
  void OnEntityDeclared() {
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
      if (node->type != XmlNodeType::DocumentType) continue;
      ++node->entities;
      refusedType = true;
      break;
    }
  }

  static void OnEntityDecl(void* context, const xmlChar* name, int type, const xmlChar* publicId,
                           const xmlChar* systemId, xmlChar* content) {
    xmlSAX2EntityDecl(context, name, type, publicId, systemId, content);
    if (Impl* self = Of(context)) self->OnEntityDeclared();
  }

  static void OnUnparsedEntityDecl(void* context, const xmlChar* name, const xmlChar* publicId,
                                   const xmlChar* systemId, const xmlChar* notation) {
    xmlSAX2UnparsedEntityDecl(context, name, publicId, systemId, notation);
    if (Impl* self = Of(context)) self->OnEntityDeclared();
  }

  static void OnReference(void* context, const xmlChar*) {
    Impl* found = Of(context);
    if (found == nullptr) return;
    Impl& self = *found;
    self.SetError(L"a reference to an entity that is not predefined", self.ParserLine());
  }

  XmlReadResult Stop(XmlReadResult result) {
    state = result;
    positioned = false;
    onDeclaration = false;
    onAttribute = false;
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
      SetError(L"the bytes are not valid in the encoding " + Widen(codePage.c_str()),
               UndecodableLine(label, body, codePage));
      return false;
    }
    document = std::string_view(utf8).substr(utf8Start);
    if (document.empty()) {
      SetError(L"the document is empty", 1);
      return false;
    }
    if (document.size() > static_cast<std::size_t>(INT_MAX)) {
      SetError(L"the document is too large", 1);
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
    // The tree builder's handlers keep the document type (and so look entities up as xmlTextReader does);
    // the nodes themselves are queued by ours. The safe options keep any external subset or entity unread.
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    xmlSAXVersion(&handler, 2);
    handler.startElement = nullptr;
    handler.endElement = nullptr;
    handler.startElementNs = &Impl::OnStartElement;
    handler.endElementNs = &Impl::OnEndElement;
    handler.characters = &Impl::OnCharacters;
    handler.ignorableWhitespace = &Impl::OnCharacters;
    handler.cdataBlock = &Impl::OnCdata;
    handler.comment = &Impl::OnComment;
    handler.processingInstruction = &Impl::OnProcessingInstruction;
    handler.reference = &Impl::OnReference;
    handler.internalSubset = &Impl::OnInternalSubset;
    handler.entityDecl = &Impl::OnEntityDecl;
    handler.unparsedEntityDecl = &Impl::OnUnparsedEntityDecl;
    handler.warning = nullptr;
    handler.error = nullptr;
    handler.fatalError = nullptr;
    handler.serror = &Impl::OnError;
    parser.reset(xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, nullptr));
    if (!parser) {
      SetError(L"the document is empty or cannot be parsed", 1);
      return false;
    }
    parser->_private = this;
    parser->linenumbers = 1;
    parser->dictNames = 1;
    xmlCtxtUseOptions(parser.get(), kSafeParseOptions);
    xmlCharEncodingHandlerPtr utf8Handler = xmlFindCharEncodingHandler("UTF-8");
    if (utf8Handler != nullptr) xmlSwitchToEncoding(parser.get(), utf8Handler);
    nodes.reserve(256);
    attributes.reserve(1024);
    texts.reserve(kPiecesPerParse * kPieceSize);
    return true;
  }

  // Whether the next node may be read now: it is complete, and after a fault it was made readable by the last
  // piece at which xmlTextReader stopped before the fault. The marks grow along the queue.
  bool IsNextReadable() const {
    if (next >= nodes.size()) return false;
    return parseError ? nodes[next].readableFrom <= lastStop : nodes[next].readableFrom != kStillOpen;
  }

  // Parses the next pieces, first dropping the nodes already read (a growing last node is kept, moved to the
  // front). False when the input had ended already.
  bool ParseMore() {
    if (finished) return false;
    if (next == nodes.size()) {
      nodes.clear();
      attributes.clear();
      texts.clear();
    } else if (next > 0) {
      // The nodes not read yet (a growing or waiting few) move to the front with their texts and attributes.
      const std::uint32_t textBase = nodes[next].valueAt;
      const std::uint32_t attributeBase = nodes[next].firstAttribute;
      nodes.erase(nodes.begin(), nodes.begin() + static_cast<std::ptrdiff_t>(next));
      texts.erase(0, textBase);
      attributes.erase(attributes.begin(), attributes.begin() + attributeBase);
      for (Node& node : nodes) {
        node.valueAt -= textBase;
        node.firstAttribute -= attributeBase;
        node.endAttribute -= attributeBase;
      }
      for (Attribute& attribute : attributes) attribute.valueAt -= textBase;
    }
    next = 0;
    current = 0;
    for (int i = 0; i < kPiecesPerParse && !finished && !parseError && !(refusedType && gateOpen); ++i) {
      ++piece;
      const std::size_t left = document.size() - fed;
      // The 4 bytes that xmlTextReader starts the parser with reach it with the end when there are no more.
      if (left == 0 || (fed == 0 && left == kFirstPieceSize)) {
        xmlParseChunk(parser.get(), document.data() + fed, static_cast<int>(left), 1);
        fed += left;
        Finish();
        break;
      }
      const std::size_t step = fed == 0 ? kFirstPieceSize + kPieceSize : kPieceSize;
      const std::size_t size = left >= step ? step : left;
      pieceStartsElement = false;
      xmlParseChunk(parser.get(), document.data() + fed, static_cast<int>(size), 0);
      fed += size;
      // xmlTextReader parses on past a full piece in which no element started.
      if (!parseError && (pieceStartsElement || size < step)) lastStop = piece;
      if (!gateOpen && !parseError && openElements > 0) OpenGate();
    }
    return true;
  }

  XmlReadResult Read(XmlNodeType* type) {
    if (!opened) {
      SetError(L"no document is open", 0);
      return Stop(XmlReadResult::Error);
    }
    if (state != XmlReadResult::Ok) return state;
    if (!parser) return Stop(XmlReadResult::Error);
    onDeclaration = false;
    onAttribute = false;
    if (pendingDeclaration) {
      // libxml2 does not report the declaration as a node; XmlLite does, first.
      pendingDeclaration = false;
      onDeclaration = true;
      positioned = true;
      if (type != nullptr) *type = XmlNodeType::XmlDeclaration;
      return XmlReadResult::Ok;
    }
    positioned = false;
    // The node read last is dropped with its chunk only when the next one is wanted.
    for (;;) {
      if (IsNextReadable()) break;
      if (parseError) return Stop(XmlReadResult::Error);
      if (!ParseMore()) {
        if (!parser->wellFormed) {
          SetError(L"the document is malformed", ParserLine());
          return Stop(XmlReadResult::Error);
        }
        return Stop(XmlReadResult::EndOfInput);
      }
    }
    current = next++;
    Node& node = nodes[current];
    if (node.type == XmlNodeType::DocumentType && node.entities > 0) {
      SetError(L"entity declarations are not supported", ParserLine());
      return Stop(XmlReadResult::Error);
    }
    if (node.type == XmlNodeType::Text) {
      // Text of blanks only is whitespace, as xmlTextReader tells it.
      const std::string_view text = Value(node.valueAt, node.valueSize);
      if (std::all_of(text.begin(), text.end(), IsXmlBlank)) node.type = XmlNodeType::Whitespace;
    }
    positioned = true;
    if (type != nullptr) *type = node.type;
    return XmlReadResult::Ok;
  }

  std::string_view Value(std::uint32_t at, std::uint32_t size) const { return std::string_view(texts).substr(at, size); }

  const Node* At() const { return positioned && !onDeclaration ? &nodes[current] : nullptr; }

  XmlNodeType NodeType() const {
    if (!positioned) return XmlNodeType::None;
    if (onDeclaration) return XmlNodeType::XmlDeclaration;
    return onAttribute ? XmlNodeType::Attribute : nodes[current].type;
  }

  const std::wstring& WideNameOf(const xmlChar* name) {
    const std::size_t slot = (reinterpret_cast<std::uintptr_t>(name) >> 3) % std::size(names);
    WideName& entry = names[slot];
    if (entry.name != name) {
      kel::WidenInto(std::string_view(reinterpret_cast<const char*>(name)), entry.wide);
      entry.name = name;
    }
    return entry.wide;
  }

  // Attribute stepping from the element or one of its attributes; the reader stays where it was on false.
  bool MoveToAttribute(bool first) {
    const Node* node = At();
    if (node == nullptr || node->type != XmlNodeType::Element) return false;
    const std::uint32_t to = first || !onAttribute ? node->firstAttribute : attribute + 1;
    if (to >= node->endAttribute) return false;
    attribute = to;
    onAttribute = true;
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
  const Impl::Node& node = m_impl->nodes[m_impl->current];
  const xmlChar* local = m_impl->onAttribute ? m_impl->attributes[m_impl->attribute].name : node.name;
  if (local == nullptr) {
    // Text, whitespace, comment and CDATA nodes have no name.
    name.clear();
    return true;
  }
  name = m_impl->WideNameOf(local);
  return true;
}

bool XmlReader::GetValue(std::wstring& value) const {
  if (!m_impl->positioned) return false;
  if (m_impl->onDeclaration) {
    value.clear();
    return true;
  }
  const Impl::Node& node = m_impl->nodes[m_impl->current];
  if (m_impl->onAttribute) {
    const Impl::Attribute& attribute = m_impl->attributes[m_impl->attribute];
    WidenInto(m_impl->Value(attribute.valueAt, attribute.valueSize), value);
    return true;
  }
  WidenInto(m_impl->Value(node.valueAt, node.valueSize), value);
  return true;
}

bool XmlReader::MoveToFirstAttribute() { return m_impl->MoveToAttribute(true); }

bool XmlReader::MoveToNextAttribute() { return m_impl->MoveToAttribute(false); }

bool XmlReader::IsNamespaceDeclaration() const {
  return m_impl->positioned && m_impl->onAttribute && m_impl->attributes[m_impl->attribute].declaresNamespace;
}

bool XmlReader::MoveToElement() {
  if (!m_impl->positioned || !m_impl->onAttribute) return false;
  m_impl->onAttribute = false;
  return true;
}

bool XmlReader::IsEmptyElement() const {
  const Impl::Node* node = m_impl->At();
  return node != nullptr && node->type == XmlNodeType::Element && node->empty;
}

int XmlReader::GetDepth() const {
  const Impl::Node* node = m_impl->At();
  if (node == nullptr) return 0;
  return node->depth + (m_impl->onAttribute ? 1 : 0);
}

int XmlReader::GetLineNumber() const {
  // A fault found ahead of the nodes still to be read is told once Read reports it.
  if (m_impl->parseError && !m_impl->positioned) return m_impl->errorLine;
  // The line the tree builder gives the node (an attribute and an end tag answer their element's); the
  // parser's own line runs ahead of the node by what it has read in advance. No line is kept past 65534.
  const Impl::Node* node = m_impl->At();
  if (node != nullptr && node->line > 0 && node->line < 65535) return node->line;
  return m_impl->ParserLine();
}

const std::wstring& XmlReader::GetErrorText() const { return m_impl->errorText; }

}  // namespace kel
