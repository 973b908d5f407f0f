// Causes of file failures and their texts.
#include "solids/KelBrepFileError.h"

#include <cerrno>
#include <iterator>

namespace {

// Turns the errno of a failed system call into a cause, and a cause number into its Japanese text.
// The texts are indexed by the values of KbrFileErrorKind, so the two must keep the same order and
// length.
const wchar_t* const kCauseTexts[] = {
    L"エラーなし",
    L"未定義エラー",
    L"ファイル未定義",
    L"不正パス",
    L"オープン ファイル数超過",
    L"ファイル アクセス禁止",
    L"不正ファイル ハンドル使用",
    L"作業中のカレント ディレクトリの削除不可",
    L"ディレクトリ フル",
    L"ファイル ポインタ設定エラー",
    L"ハードウェア エラー",
    L"SHARE.EXE 未ロードまたは共有領域ロック済み",
    L"ロック済み領域のロック要求",
    L"ディスク フル",
    L"ファイルの終わりに到達",
};

}  // namespace

int GetFileExceptionText(int cause, std::wstring& text)
{
  // A cause of -1 or 15 lies outside the 15 texts and would read past the table.
  if (cause < 0 || cause >= static_cast<int>(std::size(kCauseTexts))) {
    text = L"定義外ｺｰﾄﾞ";
    return 1;
  }
  text = kCauseTexts[cause];
  return cause;
}

KbrFileErrorKind FileErrorFromErrno(int error)
{
  switch (error) {
  case 0:
    return KbrFileErrorKind::None;
  // A missing file is reported as BadPath (3); FileNotFound is not among the results of this
  // function.
  case ENOENT:
  case ENOTDIR:
  case ENAMETOOLONG:
  case ELOOP:
    return KbrFileErrorKind::BadPath;
  case EMFILE:
  case ENFILE:
    return KbrFileErrorKind::TooManyOpenFiles;
  case EACCES:
  case EPERM:
  case EROFS:
  case EISDIR:
    return KbrFileErrorKind::AccessDenied;
  case EBADF:
    return KbrFileErrorKind::InvalidFile;
  case EBUSY:
  case ETXTBSY:
    return KbrFileErrorKind::SharingViolation;
  case ENOSPC:
  case EDQUOT:
    return KbrFileErrorKind::DiskFull;
  case EIO:
    return KbrFileErrorKind::HardIO;
  default:
    return KbrFileErrorKind::Generic;
  }
}
