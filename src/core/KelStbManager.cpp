// CKelStbManager: the services that every element of the model asks of its manager.
#include "core/KelStbManager.h"

#include <climits>

#include "core/KelLogOut.h"
#include "core/KelStbDocument.h"
#include "platform/Format.h"

namespace {

constexpr std::size_t kLogBufferSize = 4096;

}  // namespace

CKelStbManager::CKelStbManager(CKelLogOut* pLogOut, std::nullptr_t) : m_pLogOut(pLogOut) {}

CKelStbManager::~CKelStbManager() {
  // The elements still ask their manager while they are deleted: the document goes first, and the root
  // pointer with it.
  m_pDocument.reset();
  m_pRoot = nullptr;
}

void CKelStbManager::AttachDocument(std::unique_ptr<CKelStbDocument> pDocument) {
  m_pDocument = std::move(pDocument);
  m_pRoot = nullptr;
}

int CKelStbManager::GetVersion() const { return m_pDocument ? m_pDocument->GetVersionCode() : 0; }

void CKelStbManager::NoteSectionChanged(const CKelStbElement* pSection) {
  if (m_pDocument) m_pDocument->NoteSectionChanged(pSection);
}

int CKelStbManager::NextId() {
  // A loaded element may carry the largest id there is; the counter then has nothing left to give.
  if (m_nLastId == INT_MAX) return -1;
  return ++m_nLastId;
}

void CKelStbManager::NoteLoadedId(int id) {
  if (id > m_nLastId) m_nLastId = id;
}

void CKelStbManager::LogPrintf(const wchar_t* format, ...) {
  if (!m_pLogOut) return;
  va_list args;
  va_start(args, format);
  LogPrintfV(format, args);
  va_end(args);
}

void CKelStbManager::LogPrintfV(const wchar_t* format, va_list args) {
  if (!m_pLogOut) return;
  wchar_t buffer[kLogBufferSize];
  if (kel::FormatBufferV(buffer, kLogBufferSize, format, args) < 0) return;
  // The finished text is an argument, never a format again, so that a '%' read from a file stays as it is.
  m_pLogOut->Printf(LOG_ERR, L"%s", buffer);
}

void CKelStbManager::NoteLoadFailure(int serial, const std::wstring& element, int line) {
  if (serial != m_nLoadFailureSerial) return;
  m_sFailedElement = element;
  m_nFailedLine = line;
  ++m_nLoadFailureSerial;
}

CKelStbExtProperty* CKelStbManager::GetExtProperty(const wchar_t* szObjectName, int nObjectId,
                                                   const wchar_t* szKey, const wchar_t* szIdentifier) {
  return m_pDocument ? m_pDocument->FindExtProperty(szObjectName, nObjectId, szKey, szIdentifier) : nullptr;
}

