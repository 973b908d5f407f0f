// Causes of file failures and their texts, as the KBR writer reports them.
#pragma once

#include <string>

// File failure causes.
enum class KbrFileErrorKind {
  None = 0,
  Generic = 1,
  FileNotFound = 2,
  BadPath = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidFile = 6,
  RemoveCurrentDir = 7,
  DirectoryFull = 8,
  BadSeek = 9,
  HardIO = 10,
  SharingViolation = 11,
  LockViolation = 12,
  DiskFull = 13,
  EndOfFile = 14,
};

// The text of a cause into text; returns its code (0 to 14), 1 with "定義外ｺｰﾄﾞ" for any other cause.
int GetFileExceptionText(int cause, std::wstring& text);
// The cause of a failed system call's errno.
KbrFileErrorKind FileErrorFromErrno(int error);
