// Serializer of XML documents in the one fixed output form: Shift_JIS (code page 932), indented, CR LF.
#pragma once

#include <string>
#include <vector>

#include "platform/ByteSink.h"

namespace kel {

// Writes `<?xml version="1.0" encoding="Shift_JIS"?>` (no byte-order mark), each start and end tag of an
// element with element content on its own line indented two spaces per level, CR LF line ends (none after
// the last tag), an element without content closed as ` />`. Attribute values escape & < > " and tab, LF,
// CR as character references; text escapes & < >. A character that code page 932 cannot hold is written
// as a character reference (&#x...;); a character XML 1.0 forbids (controls other than tab, LF and CR,
// surrogates, U+FFFE, U+FFFF, above U+10FFFF) is refused, as is a name that is empty, contains markup or
// blanks, or has a character outside code page 932.
// Every operation returns false on failure; a failure is sticky: every later operation fails too.
// Output is buffered and reaches the sink at the latest at WriteEndDocument or Flush.
class XmlWriter {
 public:
  // The sink must outlive the writer.
  explicit XmlWriter(ByteSink& sink);
  ~XmlWriter();
  XmlWriter(const XmlWriter&) = delete;
  XmlWriter& operator=(const XmlWriter&) = delete;

  // The XML declaration; false when anything was written before.
  bool WriteStartDocument();
  // A start tag. False for an invalid name, or a second document element.
  bool WriteStartElement(const wchar_t* name);
  // An attribute of the element just started (before any content). A null value writes an empty value.
  bool WriteAttributeString(const wchar_t* name, const wchar_t* value);
  // Text content of the open element; the element's end tag then follows the text directly.
  bool WriteString(const wchar_t* text);
  // Ends the innermost open element. False when no element is open.
  bool WriteEndElement();
  // Ends every open element and hands the buffered bytes to the sink. False when no document element was
  // written.
  bool WriteEndDocument();
  // Hands the buffered bytes to the sink and flushes it.
  bool Flush();

  bool HasFailed() const { return m_failed; }

 private:
  bool Fail();
  bool CloseStartTag();
  void NewLine(std::size_t depth);
  bool Drain();

  ByteSink& m_sink;
  std::string m_buffer;
  std::vector<std::string> m_open;  // encoded names of the open elements, innermost last
  std::vector<bool> m_hasChildren;  // per open element: it holds element content
  std::vector<bool> m_hasText;      // per open element: it holds text (no indentation inside)
  bool m_startTagOpen = false;
  bool m_wroteAnything = false;
  bool m_rootDone = false;
  bool m_failed = false;
};

}  // namespace kel
