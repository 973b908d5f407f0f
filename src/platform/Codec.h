// Code-page conversions of wide text: code page 932 (the Windows "Shift_JIS"), UTF-8, and declared labels.
#pragma once

#include <string>
#include <string_view>

namespace kel {

// Decodes code-page-932 bytes. False (out left unchanged) on a byte sequence invalid or incomplete in 932.
// 0x5C is the backslash, 0x7E the tilde, and the NEC and IBM extensions (circled digits, ...) are read.
bool DecodeCp932(std::string_view bytes, std::wstring& out);
// Encodes into code page 932. False (out left unchanged) when a character has no form in 932 that reads
// back as the same character (a yen sign is not written as 0x5C).
bool EncodeCp932(std::wstring_view text, std::string& out);
// Encodes into code page 932, writing '?' for each character that 932 cannot hold (logs, dumps, console).
std::string EncodeCp932Lossy(std::wstring_view text);
// Appends the 932 bytes of one character; false (out unchanged) when 932 cannot hold it.
bool AppendCp932(wchar_t c, std::string& out);

// UTF-8 form of wide text (paths, standard output). A value that is no Unicode scalar becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
// Decodes UTF-8. False (out left unchanged) on an invalid sequence, an overlong form or a surrogate.
bool FromUtf8(std::string_view bytes, std::wstring& out);
// True when FromUtf8 would accept the bytes; checks them in place.
bool IsValidUtf8(std::string_view bytes);

// The iconv name of a declared encoding label: "CP932" for Shift_JIS, SJIS, MS_Kanji, csShiftJIS,
// Windows-31J and x-sjis (compared ignoring ASCII case), "UTF-8" for UTF-8 and UTF8, otherwise the label
// itself. An empty label gives "UTF-8".
std::string CodePageForLabel(std::string_view label);
// Converts bytes in the code page named by a declared label to UTF-8. False (out left unchanged) when the
// code page is unknown, is no byte encoding that keeps ASCII (UCS-4, WCHAR_T, ...; UTF-16LE and UTF-16BE, the
// names a byte-order mark gives, are taken), the label holds a NUL byte, or the bytes are invalid in it.
bool ConvertToUtf8(std::string_view label, std::string_view bytes, std::string& out);
// Decodes bytes in the code page named by a declared label. False (out left unchanged) as above.
bool DecodeByLabel(std::string_view label, std::string_view bytes, std::wstring& out);

}  // namespace kel
