// Pull reader of XML documents in any supported code page, with node types numbered as XmlLite numbers them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace kel {

// Node types by the numbers that log messages print.
enum class XmlNodeType : int {
  None = 0,
  Element = 1,
  Attribute = 2,
  Text = 3,
  CDATA = 4,
  ProcessingInstruction = 7,
  Comment = 8,
  DocumentType = 10,
  Whitespace = 13,
  EndElement = 15,
  XmlDeclaration = 17,
};

// Result of XmlReader::Read. Only Ok is "plain success".
enum class XmlReadResult {
  Ok,          // the reader stands on the next node
  EndOfInput,  // the document ended cleanly after its document element
  Error,       // malformed, truncated or undecodable input, or a refused construct; sticky
};

// Reads one document node by node. The input is decoded whole when it is opened: UTF-16 by byte-order mark,
// otherwise by the declaration's encoding (the Shift_JIS family is code page 932), UTF-8 by default.
// Parsing is safe: no network, no DTD loading, no external entities, and no entity other than the five
// predefined ones is expanded (a document that declares or references one reads as Error).
// The reader is not copyable; one reader serves one document.
class XmlReader {
 public:
  XmlReader();
  ~XmlReader();
  XmlReader(const XmlReader&) = delete;
  XmlReader& operator=(const XmlReader&) = delete;

  // Reads the whole file (a wide path, passed to the system as UTF-8). False when the file cannot be opened
  // or read (missing, a directory, no permission); decoding and parse faults come later, from Read.
  bool OpenFile(const std::wstring& path);
  // Takes a copy of the bytes. Always true; faults in the bytes come from Read.
  bool OpenMemory(const void* data, std::size_t size);

  // Moves to the next node. On Ok, *type (when given) receives the node type. A document that cannot be read
  // to its end ends with Error, never with EndOfInput; after Error or EndOfInput every call repeats it.
  XmlReadResult Read(XmlNodeType* type = nullptr);

  // The type of the node or attribute the reader stands on; None before the first Read and after the end.
  XmlNodeType GetNodeType() const;
  // Local name (prefix dropped) of the element, end element, attribute, processing instruction or document
  // type the reader stands on; an empty text for text, whitespace, comment and CDATA nodes. False (name left
  // unchanged) when the reader stands on no node.
  bool GetLocalName(std::wstring& name) const;
  // Value of the current node or attribute (empty for elements). False (value left unchanged) when the
  // reader stands on no node.
  bool GetValue(std::wstring& value) const;

  // Attribute stepping over the element the reader stands on (namespace declarations count as attributes and
  // come first, in document order, before the element's other attributes).
  // True when the reader moved to an attribute; false when there is none (more), or the reader is not on an
  // element or one of its attributes, leaving the position unchanged.
  bool MoveToFirstAttribute();
  bool MoveToNextAttribute();
  // True when the reader stands on an attribute that declares a namespace (xmlns, xmlns:prefix), whose local
  // name is the prefix or "xmlns"; false on any other node.
  bool IsNamespaceDeclaration() const;
  // Moves from an attribute back to its element. False when the reader was not on an attribute (nothing
  // changes).
  bool MoveToElement();
  // True for an element written as an empty tag (<a/>); answers for the element also while the reader stands
  // on one of its attributes. False for any other node.
  bool IsEmptyElement() const;
  // Depth of the current node: 0 for the document element and top-level nodes, +1 per level; an attribute is
  // one deeper than its element. 0 before the first Read.
  int GetDepth() const;

  // 1-based line of the current node (an element's start tag, also on its attributes and end tag) or of the
  // fault; 0 when unknown. Past line 65534, and on nodes without a line of their own, the parser's line, which
  // may run a few lines ahead.
  int GetLineNumber() const;
  // Why the last Read returned Error (English text for logs); empty when no error occurred.
  const std::wstring& GetErrorText() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace kel
