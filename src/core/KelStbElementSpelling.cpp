// KelStbElementSpelling: which of an element's two names was read, and which one is written.
#include "core/KelStbElementSpelling.h"

#include "core/KelStbManager.h"
#include "core/KelStbXml.h"

// Either spelling is accepted whatever the document's version, so a 1.x file with the standard
// name is recognised as well.
bool KelStbElementSpelling::Matches(const std::wstring& name, const wchar_t* own, const wchar_t* standard) {
  return IsSameName(name, own) || IsSameName(name, standard);
}

// An unreadable or foreign name leaves m_read as it was; on a fresh object that is None, and Name
// then decides by version.
void KelStbElementSpelling::Note(kel::XmlReader& reader, const wchar_t* own, const wchar_t* standard) {
  std::wstring name;
  if (!GetLocalName(reader, name)) return;
  if (IsSameName(name, standard)) m_read = Read::Standard;
  else if (IsSameName(name, own)) m_read = Read::Own;
}

const wchar_t* KelStbElementSpelling::Name(const wchar_t* own, const wchar_t* standard, int version) const {
  switch (m_read) {
    case Read::Own:
      return own;
    case Read::Standard:
      return standard;
    case Read::None:
      break;
  }
  // Nothing was read: code 3 gives the standard name, while 1, 2 and 0 give the library's own.
  return version == STB_VERSION_20 ? standard : own;
}
