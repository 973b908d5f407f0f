// CKelStbManager: the context of one structural model: the document, ids, version code, log, load and save.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/ByteSink.h"
#include "platform/XmlReader.h"

class CKelLogOut;
class CKelStbRoot;
class CKelStbExtProperty;

// Version codes of the document (only a test for STB_VERSION_20 selects anything).
constexpr int STB_VERSION_13 = 1;
constexpr int STB_VERSION_14 = 2;
constexpr int STB_VERSION_20 = 3;

class CKelStbManager {
public:
  // The log is not owned and may be null (messages are then dropped); it must outlive the manager.
  explicit CKelStbManager(CKelLogOut* pLogOut = nullptr);
  ~CKelStbManager();

  CKelStbManager(const CKelStbManager&) = delete;
  CKelStbManager& operator=(const CKelStbManager&) = delete;

  // Context and services of the elements.

  // The document root; never null while the manager lives.
  CKelStbRoot* GetRoot() const { return m_pRoot.get(); }
  // The document's version code: 1 for 1.3 and any version text not recognised, 2 for 1.4, 3 for 2.0; 0 when
  // there is no root (only while the manager is being built or destroyed).
  int GetVersion() const;
  // The next id of the one counter that every kind of element draws from; the first is 1.
  int NextId();
  // Tells the manager that a loaded element carries this id, so that NextId continues past it. Elements
  // read through the attribute engine report their ids themselves.
  void NoteLoadedId(int id);
  // Formats with a Windows-style wide format ("%s" takes a wide text) into 4096 characters and records the
  // text at level 400; without a log nothing happens, and a text that does not fit is dropped.
  void LogPrintf(const wchar_t* format, ...);
  void LogPrintfV(const wchar_t* format, va_list args);
  // The extension property with that key of that element in the extension with that identifier (null: the
  // default identifier). Null when none.
  CKelStbExtProperty* GetExtProperty(const wchar_t* szObjectName, int nObjectId, const wchar_t* szKey,
                                     const wchar_t* szIdentifier);
  const std::wstring& GetDefaultExtIdentifier() const { return m_sDefaultExtIdentifier; }

  // Document.

  // Reads the ST-Bridge file into the document (added to what the manager holds). False, with a log record,
  // when the file cannot be opened (notifier "SHCreateStreamOnFile失敗"), cannot be read to its end
  // (malformed, truncated, undecodable, a DTD or an entity), has no "ST_BRIDGE" element, or the document
  // element fails to load. A document that cannot be read to its end is refused before anything is taken
  // from it.
  bool Load(const wchar_t* szPath);
  // The same for a document already in memory.
  bool LoadMemory(const void* data, std::size_t size);
  // Writes the document in Shift_JIS to a new file beside the target and renames it over the target only
  // when everything was written, so that a failed save leaves an earlier file whole. False, after a log
  // record or a notifier message, when any step fails, and when an earlier Load failed part-way (the
  // document is then incomplete and is not written, so that a good file is not replaced by less).
  bool Save(const wchar_t* szPath);
  // Writes the document to a sink (the same bytes that Save writes). False when a write fails or the
  // document is incomplete.
  bool SaveToSink(kel::ByteSink& sink);
  // True after a Load that failed once the document element was being read.
  bool IsIncomplete() const { return m_bIncomplete; }

  // Common data.

  // Sets the common data (null global id: a new one is made; see CKelStbCommon::SetCommon).
  bool SetCommon(const wchar_t* szGlobalId, const wchar_t* szProjectName, const wchar_t* szAppName,
                 const wchar_t* szConcreteStrength, const wchar_t* szSteelStandardCode);
  // Appends a reinforcement strength (bar designation, steel grade) to the common data's list.
  bool AddReinforcementStrength(const wchar_t* szD, const wchar_t* szSD);

  // Nodes, grid and stories (added with their classes).

  // Members, connection details and sections (added with their classes).

  // Extension properties (added with their classes).

private:
  bool ReadDocument(kel::XmlReader& reader);

  std::unique_ptr<CKelStbRoot> m_pRoot;
  CKelLogOut* m_pLogOut;
  int m_nLastId = 0;
  std::wstring m_sDefaultExtIdentifier;
  bool m_bIncomplete = false;
};
