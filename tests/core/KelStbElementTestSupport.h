// Helpers of the element tests below the document: a manager of a chosen version without a document root,
// and one element read from or written to text on its own.
#pragma once

#include <memory>
#include <string>

#include "core/KelStbDocument.h"
#include "core/KelStbManager.h"
#include "platform/ByteSink.h"
#include "platform/XmlReader.h"
#include "platform/XmlWriter.h"

// A document that answers only its version code: no extensions, nodes or sections.
class VersionOnlyDocument : public CKelStbDocument {
public:
  VersionOnlyDocument(CKelStbManager* pManager, int versionCode) : CKelStbDocument(pManager), m_code(versionCode) {}
  bool Load(kel::XmlReader&) override { return false; }
  bool Save(kel::XmlWriter&) override { return false; }
  const wchar_t* GetElementName() const override { return L"ST_BRIDGE"; }
  int GetVersionCode() const override { return m_code; }
  CKelStbExtProperty* FindExtProperty(const wchar_t*, int, const wchar_t*, const wchar_t*) override { return nullptr; }
  CKelStbNode* GetNode(int) override { return nullptr; }
  const wchar_t* FindSectionName(SectionLabelKind, int) override { return nullptr; }

private:
  int m_code;
};

// A manager without a document root whose version code is the given one (STB_VERSION_13, _14 or _20).
inline std::unique_ptr<CKelStbManager> MakeVersionManager(int versionCode, CKelLogOut* log = nullptr) {
  auto manager = std::make_unique<CKelStbManager>(log, nullptr);
  manager->AttachDocument(std::make_unique<VersionOnlyDocument>(manager.get(), versionCode));
  return manager;
}

// Loads the first element of the text into the element; the reader stands on its start tag as a parent
// leaves it.
template <class E>
bool LoadElementText(E& element, const std::string& xml) {
  kel::XmlReader reader;
  reader.OpenMemory(xml.data(), xml.size());
  kel::XmlNodeType type = kel::XmlNodeType::None;
  while (reader.Read(&type) == kel::XmlReadResult::Ok)
    if (type == kel::XmlNodeType::Element) return element.Load(reader);
  return false;
}

// Saves the element alone; "<failed>" when Save fails.
template <class E>
std::string SaveElementText(E& element) {
  kel::MemorySink sink;
  kel::XmlWriter writer(sink);
  if (!element.Save(writer) || !writer.Flush()) return "<failed>";
  return sink.GetBytes();
}
