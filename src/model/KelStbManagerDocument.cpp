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
    LogPrintf(L"CKelStbManager::Load SHCreateStreamOnFile失敗[%s]\n", szPath ? szPath : L"");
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
bool CKelStbManager::ReadDocument(kel::XmlReader& reader) {
  if (!m_pRoot) return false;
  bool hasRoot = false;
  const auto fail = [this, &hasRoot]() {
    if (hasRoot) m_bIncomplete = true;
    return false;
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
        LogPrintf(L"CKelStbManager::Load DTDを含む文書は読まない\n");
        return false;
      case kel::XmlNodeType::Element: {
        std::wstring name;
        if (!GetLocalName(reader, name)) return fail();
        if (IsSameName(name, CKelStbRoot::ElementName)) {
          hasRoot = true;
          if (!m_pRoot->Load(reader)) return fail();
          break;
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
  if (result == kel::XmlReadResult::Error) {
    LogPrintf(L"CKelStbManager::Load 文書を最後まで読めない(%d行目) %s\n", reader.GetLineNumber(),
              reader.GetErrorText().c_str());
    return fail();
  }
  if (!hasRoot) {
    LogPrintf(L"CKelStbManager::Load ST_BRIDGE要素がない\n");
    return false;
  }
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
