// Texts of KBR files.
#include "solids/KelBrepText.h"

#include "platform/Codec.h"

namespace {

// Lead bytes of the two-byte characters of code page 932.
bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

std::wstring DecodeAnsiText(std::string_view bytes)
{
  std::wstring text;
  if (kel::DecodeCp932(bytes, text))
    return text;
  // Character by character, so that one bad character costs only itself.
  text.clear();
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t size = (IsCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) ? 2 : 1;
    std::wstring one;
    if (kel::DecodeCp932(bytes.substr(i, size), one))
      text += one;
    else
      text += L'?';
    i += size;
  }
  return text;
}

std::string EncodeAnsiText(std::wstring_view text) { return kel::EncodeCp932Lossy(text); }

std::wstring Utf16ToWide(std::u16string_view units)
{
  std::wstring text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    text += static_cast<wchar_t>(c);
  }
  return text;
}
