// Texts of KBR files: code page 932 in the file, wide text in the model.
#pragma once

#include <string>
#include <string_view>

// Decodes code-page-932 bytes; a byte sequence that 932 does not hold becomes '?' for each of its characters
// instead of failing, so that a damaged text still reads.
std::wstring DecodeAnsiText(std::string_view bytes);
// Encodes into code page 932, '?' for each character that 932 cannot hold.
std::string EncodeAnsiText(std::wstring_view text);
// Wide text of UTF-16 code units; an unpaired surrogate becomes U+FFFD.
std::wstring Utf16ToWide(std::u16string_view units);
