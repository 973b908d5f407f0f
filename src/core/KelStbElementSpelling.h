// KelStbElementSpelling: the element name of a class that the ST-Bridge 2.0.2 schema spells apart from the
// library's own vocabulary.
#pragma once

#include <cstdint>
#include <string>

#include "platform/XmlReader.h"

// Both spellings are read; an element that was read is written back under the name it came with, and one that
// the library or a caller made is written under the schema's name in a 2.0 document (version code 3) and under
// the library's own name in a 1.x document, whose readers know only that one.
class KelStbElementSpelling {
public:
  // True when the name is either spelling (element names compare ignoring ASCII case).
  static bool Matches(const std::wstring& name, const wchar_t* own, const wchar_t* standard);
  // Notes which of the two names the element that the reader stands on carries; the reader does not move.
  void Note(kel::XmlReader& reader, const wchar_t* own, const wchar_t* standard);
  // The name Save writes in a document of the version code.
  const wchar_t* Name(const wchar_t* own, const wchar_t* standard, int version) const;

private:
  enum class Read : std::uint8_t { None, Own, Standard };
  Read m_read = Read::None;
};
