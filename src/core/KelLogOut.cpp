// Diagnostic log CKelLogOut.
#include "core/KelLogOut.h"

#include <climits>

#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Notify.h"

namespace {

// The capacity counts the terminator, so 511 characters are usable. FormatRecord, VPrintf and the
// debugger branch of WriteRecord share this limit and have to agree on it.
constexpr std::size_t kRecordCapacity = 512;
constexpr std::size_t kPathCapacity = 260;
// This file's name as the INI and END records show it.
constexpr const wchar_t* kOwnSource = L"" __FILE__;

// The part of a source path after its last separator (the whole text when it has none).
const wchar_t* SourceBaseName(const wchar_t* source)
{
  if (!source)
    return L"";
  // Moves past each separator in turn, so L"src/core\\a.cpp" gives L"a.cpp" and a path that ends
  // in a separator gives an empty text. The result points into the caller's text and lives no
  // longer than it does.
  const wchar_t* base = source;
  for (const wchar_t* p = source; *p; ++p) {
    if (*p == L'\\' || *p == L'/')
      base = p + 1;
  }
  return base;
}

const wchar_t* TextOrEmpty(const wchar_t* text) { return text ? text : L""; }

// Formats into the record room of 511 characters; false when the text does not fit.
bool FormatRecord(std::wstring& record, const wchar_t* format, ...)
{
  wchar_t buffer[kRecordCapacity];
  va_list args;
  va_start(args, format);
  const int length = kel::FormatBufferV(buffer, kRecordCapacity, format, args);
  va_end(args);
  if (length < 0)
    return false;
  record.assign(buffer, static_cast<std::size_t>(length));
  return true;
}

}  // namespace

// INT_MIN stands for a form not chosen yet. WriteRecord never gets as far as reading it, because
// mode -1 returns first, and LogOpen and SetMode both set the form together with the mode.
CKelLogOut::CKelLogOut(const wchar_t* path) : m_pStream(std::make_unique<std::ofstream>()), m_nForm(INT_MIN)
{
  if (path)
    LogOpen(path, false);
}

CKelLogOut::~CKelLogOut() = default;

bool CKelLogOut::IsOpen() const { return m_bOpen != 0; }

int CKelLogOut::GetLineCount() const { return m_nLineCount; }

void CKelLogOut::SetLineCount(const int& count) { m_nLineCount = count; }

int CKelLogOut::LogOpen(const wchar_t* path, const bool& append)
{
  // Set before the open is tried, so that after a failure the mode is still 1 and WriteRecord
  // falls through to the debugger sink.
  m_nMode = 1;
  m_nForm = 2;
  const std::wstring pathText = TextOrEmpty(path);

  if (m_pStream->is_open() || m_bOpen)
    m_pStream->close();
  m_bOpen = 0;

  // A path longer than the room the log keeps for it is refused rather than cut.
  if (pathText.size() < kPathCapacity) {
    const std::ios::openmode mode = std::ios::out | std::ios::binary | (append ? std::ios::app : std::ios::trunc);
    m_pStream->open(kel::PathToUtf8(pathText), mode);
  } else {
    // Puts the refused path on the same error branch as a failed open.
    m_pStream->setstate(std::ios::failbit);
  }

  if (m_pStream->fail()) {
    const wchar_t* format = L"\n [KelogOut::LogOpen] ﾛｸﾞﾌｧｲﾙ OPEN ｴﾗｰ!! (回復不可) [%s]";
    // fail() is true for badbit as well as failbit. Only a stream without badbit is cleared for
    // another LogOpen; the other keeps its state and is reported as unrecoverable.
    if (!m_pStream->bad()) {
      m_pStream->clear();
      format = L"\n [KelLogOut::LogOpen] ﾛｸﾞﾌｧｲﾙ OPEN ｴﾗｰ!! [%s]";
    }
    std::wstring message;
    // A path too long for the record room makes FormatRecord fail; the report is then left out,
    // but the result is still 2.
    if (FormatRecord(message, format, pathText.c_str()))
      SendToDebugger(message);
    return 2;
  }
  m_bOpen = 1;
  // Reached only on success, so a failed open leaves the earlier count in place.
  m_nLineCount = 0;
  return 0;
}

void CKelLogOut::Open(const wchar_t* path)
{
  LogOpen(path, false);
  WriteRecord(kOwnSource, __LINE__, LOG_INI, L"", L"", L"", 0, 0.0);
}

void CKelLogOut::LogClose()
{
  if (m_pStream->is_open() || m_bOpen) {
    m_bOpen = 0;
    m_pStream->close();
  }
  m_nLineCount = 0;
  // From here WriteRecord returns 1 until LogOpen or SetMode gives the log a mode of 0 or more.
  m_nMode = -1;
}

void CKelLogOut::Close()
{
  // Has to come before LogClose, which sets the mode to -1 and would make WriteRecord refuse the
  // END record.
  WriteRecord(kOwnSource, __LINE__, LOG_END, L"", L"", L"", 0, 0.0);
  LogClose();
}

void CKelLogOut::Flush()
{
  if (IsOpen())
    m_pStream->flush();
}

int CKelLogOut::WriteRecord(const wchar_t* source, int line, int level, const wchar_t* text1, const wchar_t* text2,
                            const wchar_t* text3, int intValue, double doubleValue)
{
  if (m_nMode < 0)
    return 1;

  std::wstring label;
  GetLevelLabel(level, label);
  const wchar_t* baseName = SourceBaseName(source);
  text1 = TextOrEmpty(text1);
  text2 = TextOrEmpty(text2);
  text3 = TextOrEmpty(text3);

  std::wstring record;
  bool formatted = false;
  // The short forms show one text, picked by level: text1 below 100 (the source name for INI and
  // END), text2 from 100 up. Form 2 thus turns LogInput(L"abc") into "INP [abc]" and a level 100
  // message into its bare text, while form 1 puts "MSG0" and the line number before that message.
  // Form 0 shows every argument.
  const bool shortForm = m_nForm == 1 || m_nForm == 2;
  if (shortForm && level >= -99 && level <= 99)
    formatted = FormatRecord(record, L"%-4s[%s]", label.c_str(), (level == LOG_INI || level == LOG_END) ? baseName : text1);
  else if (shortForm && m_nForm == 1)
    formatted = FormatRecord(record, L"%-4s[行:%d][%s]", label.c_str(), line, text2);
  else if (shortForm)
    formatted = FormatRecord(record, L"%s", text2);
  else
    formatted = FormatRecord(record, L"%-4s[%s][%s][%s][%ld][%lf][%s][行:%d]", label.c_str(), text1, text2, text3,
                             intValue, doubleValue, baseName, line);
  // A record that does not fit its room is dropped whole.
  if (!formatted)
    return 0;

  // Tested before the mode, so the message box appears in quiet mode 0 too. Such a record is
  // neither written nor counted.
  if (level == 501) {
    kel::Notify(L"", record, kel::kNotifyInformation);
    return 0;
  }
  if (m_nMode != 1)
    return 0;

  // The file branch adds its line end after the length check, so a record of 511 characters is
  // still written. The debugger branch needs room for the line end: 510 characters pass, 511 are
  // dropped without being counted.
  if (m_bOpen) {
    const std::string bytes = kel::EncodeCp932Lossy(record + L"\n");
    m_pStream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    m_pStream->flush();
  } else {
    // The debugger form adds its line end within the same room.
    if (record.size() + 1 >= kRecordCapacity)
      return 0;
    SendToDebugger(record + L"\n");
  }
  ++m_nLineCount;
  return 0;
}

const std::wstring& CKelLogOut::GetLevelLabel(int level, std::wstring& label) const
{
  label.clear();
  const wchar_t* group = nullptr;
  switch (level) {
  case LOG_INI:
    label = L"INI";
    return label;
  case LOG_END:
    label = L"END";
    return label;
  case LOG_INP:
    label = L"INP";
    return label;
  case LOG_OUT:
    label = L"OUT";
    return label;
  default:
    break;
  }
  // Each group covers a hundred levels, so 405 becomes "ERR5". Levels 4 to 99, negative ones and
  // those from 600 up match no group and keep the empty label.
  if (level >= LOG_MSG && level < LOG_MSG + 100)
    group = L"MSG";
  else if (level >= LOG_CLS && level < LOG_CLS + 100)
    group = L"CLS";
  else if (level >= LOG_WAR && level < LOG_WAR + 100)
    group = L"WAR";
  else if (level >= LOG_ERR && level < LOG_ERR + 100)
    group = L"ERR";
  else if (level >= LOG_DIA && level < LOG_DIA + 100)
    group = L"DIA";
  if (group)
    kel::Format(label, L"%s%ld", group, level % 100);
  return label;
}

void CKelLogOut::SetMode(int mode, int form, std::vector<int> levels)
{
  // Mode -1 cannot be set here: values taken by GetMode from a closed log come back as mode 0,
  // which formats records but writes none. The file itself is neither opened nor closed.
  m_nMode = (mode == 0 || mode == 1) ? mode : 0;
  m_nForm = (form >= 0 && form <= 2) ? form : 0;
  m_vnLevels = std::move(levels);
}

void CKelLogOut::GetMode(int& mode, int& form, std::vector<int>& levels) const
{
  mode = m_nMode;
  form = m_nForm;
  levels = m_vnLevels;
}

void CKelLogOut::LogInput(const wchar_t* text) { WriteRecord(kOwnSource, __LINE__, LOG_INP, text, L"", L"", 0, 0.0); }

void CKelLogOut::LogOutput(const wchar_t* text) { WriteRecord(kOwnSource, __LINE__, LOG_OUT, text, L"", L"", 0, 0.0); }

void CKelLogOut::Printf(int level, const wchar_t* format, ...)
{
  va_list args;
  va_start(args, format);
  VPrintf(level, format, args);
  va_end(args);
}

void CKelLogOut::VPrintf(int level, const wchar_t* format, va_list args)
{
  wchar_t buffer[kRecordCapacity];
  if (kel::FormatBufferV(buffer, kRecordCapacity, format, args) < 0)
    return;
  // The finished text goes in as text2, the one the short forms show from level 100 up. In form 1
  // the label and line number take part of the 511 characters, so a text that fitted the buffer
  // can still be dropped by WriteRecord.
  WriteRecord(kOwnSource, __LINE__, level, L"", buffer, L"", 0, 0.0);
}

void CKelLogOut::SendToDebugger(const std::wstring& text) const { kel::DebugOutput(text); }
