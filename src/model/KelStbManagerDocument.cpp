// CKelStbManager: the document of a new manager, and the load and save roads of the document.
#include "core/KelStbManager.h"

#include "core/KelStbCommon.h"
#include "core/KelStbXml.h"
#include "model/KelStbRoot.h"
#include "platform/Format.h"
#include "platform/Notify.h"
#include "platform/XmlWriter.h"

namespace {
constexpr const wchar_t* kWarningTitle = L"警告";
}  // namespace

CKelStbManager::CKelStbManager(CKelLogOut* pLogOut) : CKelStbManager(pLogOut, nullptr) {
  auto root = std::make_unique<CKelStbRoot>(this);
  m_pRoot = root.get();
  m_pDocument = std::move(root);
}

bool CKelStbManager::Load(const wchar_t* szPath) {
  kel::XmlReader reader;
  if (!szPath || !reader.OpenFile(szPath)) {
    m_sLoadFailure = kel::FormatText(L"CKelStbManager::Load SHCreateStreamOnFile失敗[%s]", szPath ? szPath : L"");
    LogPrintf(L"%s\n", m_sLoadFailure.c_str());
    kel::Notify(kWarningTitle, L"SHCreateStreamOnFile失敗", kel::kNotifyWarning);
    return false;
  }
  return ReadDocument(reader);
}

bool CKelStbManager::LoadMemory(const void* data, std::size_t size) {
  kel::XmlReader reader;
  reader.OpenMemory(data, size);
  return ReadDocument(reader);
}

// One pass: the document is taken as it is parsed. Whether it could be read to its end is known only at the
// end, so a fault found after the document element began leaves what was read before it, and the document
// is marked incomplete: Save then refuses it rather than replace a good file with a part of one.
// Every road to false logs one line saying why and where, which GetLoadFailure keeps for the host.
bool CKelStbManager::ReadDocument(kel::XmlReader& reader) {
  if (!m_pRoot) return false;
  m_sLoadFailure.clear();
  bool hasRoot = false;
  const auto fail = [this, &hasRoot](std::wstring text) {
    if (hasRoot) m_bIncomplete = true;
    m_sLoadFailure = std::move(text);
    LogPrintf(L"%s\n", m_sLoadFailure.c_str());
    return false;
  };
  // A reader fault fails the elements it stands in; the fault, not the element, is then the cause.
  const auto unreadable = [&reader]() {
    return kel::FormatText(L"CKelStbManager::Load 文書を最後まで読めない(%d行目) %s", reader.GetLineNumber(),
                           reader.GetErrorText().c_str());
  };
  kel::XmlNodeType type = kel::XmlNodeType::None;
  kel::XmlReadResult result;
  while ((result = reader.Read(&type)) == kel::XmlReadResult::Ok && type != kel::XmlNodeType::EndElement) {
    switch (type) {
      case kel::XmlNodeType::XmlDeclaration:
      case kel::XmlNodeType::Whitespace:
        break;
      case kel::XmlNodeType::DocumentType:
        // An ST-Bridge file has no use for a DTD; one is refused rather than half honoured. It stands before
        // the document element, so nothing has been taken.
        return fail(L"CKelStbManager::Load DTDを含む文書は読まない");
      case kel::XmlNodeType::Element: {
        std::wstring name;
        if (!GetLocalName(reader, name)) return fail(unreadable());
        if (IsSameName(name, CKelStbRoot::ElementName)) {
          hasRoot = true;
          const int serial = GetLoadFailureSerial();
          const int line = reader.GetLineNumber();
          if (m_pRoot->Load(reader)) break;
          if (!reader.GetErrorText().empty()) return fail(unreadable());
          NoteLoadFailure(serial, name, line);
          return fail(kel::FormatText(L"CKelStbManager::Load 要素[%s]の読み込みに失敗(%d行目)",
                                      m_sFailedElement.c_str(), m_nFailedLine));
        }
        LogPrintf(L"CKelStbManager::Load 未対応の子要素[%s]\n", name.c_str());
        ReadEndElement(reader);
        break;
      }
      default: {
        std::wstring value;
        GetValue(reader, value);
        LogPrintf(L"type=%d value=%s\n", static_cast<int>(type), value.c_str());
        break;
      }
    }
  }
  // The reading loops stop at a reader error as at the end of input; the reader repeats its last answer, so
  // reading on to the end tells the two apart.
  while (result == kel::XmlReadResult::Ok) result = reader.Read();
  if (result == kel::XmlReadResult::Error) return fail(unreadable());
  if (!hasRoot) return fail(L"CKelStbManager::Load ST_BRIDGE要素がない");
  return true;
}

bool CKelStbManager::Save(const wchar_t* szPath) {
  if (m_bIncomplete) {
    LogPrintf(L"CKelStbManager::Save 読み込みに失敗した文書のため保存しない\n");
    return false;
  }
  kel::ReplacingFileSink sink;
  if (!szPath || !sink.Open(szPath)) {
    LogPrintf(L"CKelStbManager::Save SHCreateStreamOnFile失敗[%s]\n", szPath ? szPath : L"");
    kel::Notify(kWarningTitle, L"SHCreateStreamOnFile失敗", kel::kNotifyWarning);
    return false;
  }
  if (!SaveToSink(sink)) return false;  // the sink removes its new file; the target stays as it was
  if (!sink.Commit()) {
    LogPrintf(L"CKelStbManager::Save Flush失敗[%s]\n", szPath);
    kel::Notify(kWarningTitle, L"Flush失敗", kel::kNotifyWarning);
    return false;
  }
  return true;
}

bool CKelStbManager::SaveToSink(kel::ByteSink& sink) {
  if (!m_pRoot) return false;
  if (m_bIncomplete) {
    LogPrintf(L"CKelStbManager::Save 読み込みに失敗した文書のため保存しない\n");
    return false;
  }
  const auto fail = [this](const wchar_t* step) {
    LogPrintf(L"CKelStbManager::Save %s\n", step);
    kel::Notify(kWarningTitle, step, kel::kNotifyWarning);
    return false;
  };
  kel::XmlWriter writer(sink);
  if (!writer.WriteStartDocument()) return fail(L"WriteStartDocument失敗");
  if (!m_pRoot->Save(writer)) return false;
  if (!writer.WriteEndDocument()) return fail(L"WriteEndDocument失敗");
  if (!writer.Flush()) return fail(L"Flush失敗");
  return true;
}

bool CKelStbManager::SetCommon(const wchar_t* szGlobalId, const wchar_t* szProjectName, const wchar_t* szAppName,
                               const wchar_t* szConcreteStrength, const wchar_t* szSteelStandardCode) {
  return m_pRoot->GetCommon()->SetCommon(szGlobalId, szProjectName, szAppName, szConcreteStrength,
                                         szSteelStandardCode);
}

bool CKelStbManager::AddReinforcementStrength(const wchar_t* szD, const wchar_t* szSD) {
  return m_pRoot->GetCommon()->AddReinforcementStrength(szD, szSD);
}
