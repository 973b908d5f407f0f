// Helpers of the concrete section tests: a section loaded from text and written back, its start tag, and a
// section read among siblings to see where the reader stands after it.
#pragma once

#include <memory>
#include <string>

#include "sections_steel/SteelTestSupport.h"

// The start tag of the saved element, flattened ("<failed>" when Save failed).
inline std::string StartTag(const std::string& flat) {
  const std::size_t end = flat.find('>');
  return end == std::string::npos ? flat : flat.substr(0, end + 1);
}

// A manager of the version with the log, a section loaded from the text; the start tag written back.
template <class T>
std::string StartTagAfterLoad(int version, const std::string& xml, RecordingLog& log) {
  auto manager = MakeVersionManager(version, &log);
  T section(manager.get());
  if (!LoadElementText(section, xml)) return "<not loaded>";
  return StartTag(SavedFlat(section));
}

// Reads "<Wrap>" + xml + "<After/></Wrap>", loads the first child of Wrap into the element and answers the
// name of the next element the reader meets after the load ("" when none), so that a test sees whether the
// element's load consumed exactly its own subtree.
template <class E>
std::wstring NextElementAfterLoad(E& element, const std::string& xml, bool& loaded) {
  const std::string text = "<Wrap>" + xml + "<After/></Wrap>";
  kel::XmlReader reader;
  reader.OpenMemory(text.data(), text.size());
  kel::XmlNodeType type = kel::XmlNodeType::None;
  loaded = false;
  bool inWrap = false;
  while (reader.Read(&type) == kel::XmlReadResult::Ok) {
    if (type != kel::XmlNodeType::Element) continue;
    if (!inWrap) {
      inWrap = true;
      continue;
    }
    loaded = element.Load(reader);
    break;
  }
  while (reader.Read(&type) == kel::XmlReadResult::Ok) {
    if (type != kel::XmlNodeType::Element) continue;
    std::wstring name;
    reader.GetLocalName(name);
    return name;
  }
  return L"";
}
