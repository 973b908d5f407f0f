// Diagnostic log CKelLogOut: levelled records written to a CP932 file, to the debugger sink or to a message box.
#pragma once

#include <cstdarg>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Record levels; the ranges from 100 up carry a sub-level (level modulo 100) in their label.
constexpr int LOG_INI = 0;    // "INI", written by Open
constexpr int LOG_END = 1;    // "END", written by Close
constexpr int LOG_INP = 2;    // "INP", written by LogInput
constexpr int LOG_OUT = 3;    // "OUT", written by LogOutput
constexpr int LOG_MSG = 100;  // "MSG0".."MSG99"
constexpr int LOG_CLS = 200;  // "CLS0".."CLS99"
constexpr int LOG_WAR = 300;  // "WAR0".."WAR99"
constexpr int LOG_ERR = 400;  // "ERR0".."ERR99"; the model's messages use 400
constexpr int LOG_DIA = 500;  // "DIA0".."DIA99"; 501 shows a message box instead of writing

class CKelLogOut {
public:
  // Without a path the log stays closed (mode -1) until Open; with one it opens it, truncating, and writes
  // no record.
  explicit CKelLogOut(const wchar_t* path = nullptr);
  // Closes an open file without writing the END record; call Close first for one.
  virtual ~CKelLogOut();

  CKelLogOut(const CKelLogOut&) = delete;
  CKelLogOut& operator=(const CKelLogOut&) = delete;

  virtual bool IsOpen() const;
  // Records written to the file or the debugger since the last successful open or close.
  virtual int GetLineCount() const;
  virtual void SetLineCount(const int& count);
  // Closes a file already open, then opens the path (appending or truncating); the log writes (mode 1, short
  // form 2) even when the open fails, to the debugger sink then. Returns 0 opened, 2 failed (reported to the
  // debugger sink). A path of 260 characters or more is refused as a failed open.
  virtual int LogOpen(const wchar_t* path, const bool& append);
  // LogOpen(path, false), then the INI record whether or not the file opened.
  virtual void Open(const wchar_t* path);
  // Closes the file; the log is closed (mode -1) and the line count 0 afterwards.
  virtual void LogClose();
  // The END record, then LogClose.
  virtual void Close();
  virtual void Flush();
  // Formats and writes one record (null texts read as empty). Returns 1 when the log is closed (nothing
  // done), else 0. A record that does not fit 511 characters is dropped.
  virtual int WriteRecord(const wchar_t* source, int line, int level, const wchar_t* text1, const wchar_t* text2,
                          const wchar_t* text3, int intValue, double doubleValue);
  // The level's label ("INI", "MSG0", ...; empty for a level outside the table) into label, which it returns.
  virtual const std::wstring& GetLevelLabel(int level, std::wstring& label) const;
  // Mode 0 (quiet) or 1 (writing), any other value 0; form 0, 1 or 2, any other value 0; a copy of levels.
  virtual void SetMode(int mode, int form, std::vector<int> levels);
  virtual void GetMode(int& mode, int& form, std::vector<int>& levels) const;
  virtual void LogInput(const wchar_t* text);
  virtual void LogOutput(const wchar_t* text);
  // Formats into 512 characters (Windows-style wide format, "%s" takes a wide text) and writes one record at
  // the level; a text that does not fit or a failed format writes nothing. A finished message goes as the
  // argument of "%s", so that a '%' in it stays as it is.
  virtual void Printf(int level, const wchar_t* format, ...);
  // Printf with a va_list, for callers that forward their own variable arguments.
  virtual void VPrintf(int level, const wchar_t* format, va_list args);

private:
  void SendToDebugger(const std::wstring& text) const;

  std::unique_ptr<std::ofstream> m_pStream;
  int m_nMode = -1;
  int m_bOpen = 0;
  int m_nForm;
  std::vector<int> m_vnLevels;
  int m_nLineCount = 0;
};
