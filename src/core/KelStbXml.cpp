// Reading and writing helpers shared by every element.
#include "core/KelStbXml.h"


#include "platform/Format.h"
#include "platform/Notify.h"

namespace {

void Trace(const wchar_t* format, const std::wstring& first, const std::wstring& second = std::wstring()) {
  std::wstring line;
  if (kel::Format(line, format, first.c_str(), second.c_str())) kel::TraceOutput(line);
}

}  // namespace

bool GetLocalName(kel::XmlReader& reader, std::wstring& name) { return reader.GetLocalName(name); }

bool GetValue(kel::XmlReader& reader, std::wstring& value) { return reader.GetValue(value); }

bool ReadAttribute(kel::XmlReader& reader, std::wstring& name, std::wstring& value) {
  if (!GetLocalName(reader, name)) return false;
  return GetValue(reader, value);
}

void ReadEndElement(kel::XmlReader& reader) {
  reader.MoveToElement();
  if (reader.IsEmptyElement()) {
    while (reader.MoveToNextAttribute()) {
    }
    return;
  }
  // The element's own end tag is the first end tag back at the element's depth: an inner element of the
  // same name must not end the skip early and leave the rest of the subtree to the caller.
  const int depth = reader.GetDepth();
  kel::XmlNodeType type = kel::XmlNodeType::None;
  if (!kel::IsTraceListened()) {
    // Nobody listens to the trace: the subtree is stepped over by depth alone, without reading a name.
    while (reader.Read(&type) == kel::XmlReadResult::Ok) {
      if (type == kel::XmlNodeType::EndElement && reader.GetDepth() <= depth) return;
    }
    return;
  }
  std::wstring outer;
  GetLocalName(reader, outer);
  Trace(L"ReadEndElement [%s] 読み飛ばし 開始\n", outer);
  while (reader.Read(&type) == kel::XmlReadResult::Ok) {
    std::wstring name;
    switch (type) {
      case kel::XmlNodeType::Element:
        if (!GetLocalName(reader, name)) return;
        Trace(L"ReadEndElement [%s] 読み飛ばし 要素[%s] 開始\n", outer, name);
        break;
      case kel::XmlNodeType::Whitespace:
        break;
      case kel::XmlNodeType::EndElement:
        if (!GetLocalName(reader, name)) return;
        Trace(L"ReadEndElement [%s] 読み飛ばし 要素[%s] 終了\n", outer, name);
        if (reader.GetDepth() <= depth) {
          Trace(L"ReadEndElement [%s] 読み飛ばし 完了\n", outer);
          return;
        }
        break;
      default: {
        std::wstring value;
        GetValue(reader, value);
        std::wstring line;
        if (kel::Format(line, L"ReadEndElement type=%d value=%s\n", static_cast<int>(type), value.c_str()))
          kel::TraceOutput(line);
        break;
      }
    }
  }
}

bool IsSameName(const std::wstring& name, const wchar_t* expected) {
  if (!expected) return false;
  const wchar_t* text = name.data();
  const std::size_t size = name.size();
  for (std::size_t i = 0; i < size; ++i) {
    const wchar_t a = text[i];
    const wchar_t b = expected[i];
    if (b == L'\0') return false;
    if (a == b) continue;
    // Two characters that differ only in the case bit are the same when they are an ASCII letter.
    const wchar_t folded = a | 0x20;
    if (folded != (b | 0x20) || folded < L'a' || folded > L'z') return false;
  }
  return expected[size] == L'\0';
}

bool WriteStartElement(kel::XmlWriter& writer, const wchar_t* name) { return writer.WriteStartElement(name); }

bool WriteAttributeString(kel::XmlWriter& writer, const wchar_t* name, const wchar_t* text) {
  return writer.WriteAttributeString(name, text ? text : L"");
}

bool WriteAttributeString(kel::XmlWriter& writer, const wchar_t* name, const std::wstring& text) {
  return writer.WriteAttributeString(name, text.c_str());
}

bool WriteAttributeInt(kel::XmlWriter& writer, const wchar_t* name, int value) {
  std::wstring text;
  if (!kel::Format(text, L"%d", value)) return false;
  return writer.WriteAttributeString(name, text.c_str());
}

bool WriteAttributeDouble(kel::XmlWriter& writer, const wchar_t* name, double value) {
  std::wstring text;
  if (!kel::Format(text, L"%f", value)) return false;
  return writer.WriteAttributeString(name, text.c_str());
}

bool WriteEndElement(kel::XmlWriter& writer) { return writer.WriteEndElement(); }
