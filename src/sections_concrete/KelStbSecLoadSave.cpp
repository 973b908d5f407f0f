// The frames shared by the concrete sections.
#include "sections_concrete/KelStbSecLoadSave.h"

#include <cassert>

#include "core/KelStbDumpRows.h"
#include "core/KelStbUtil.h"

namespace kel::sections {

void FinishElement(kel::XmlReader& reader, int depth) {
  // The reader may stand on an attribute; going back to its element makes the depth and node type
  // below those of the element itself.
  reader.MoveToElement();
  if (reader.GetDepth() == depth) {
    if (reader.GetNodeType() == kel::XmlNodeType::EndElement) return;
    if (reader.GetNodeType() == kel::XmlNodeType::Element) {
      ReadEndElement(reader);
      return;
    }
  }
  // Somewhere inside the element: read on to its own end tag, found by depth.
  kel::XmlNodeType type = kel::XmlNodeType::None;
  // With depth 2 and the reader inside a child at depth 3, the child's end tag is passed over and
  // the one at depth 2 stops the loop. A read that is not Ok, such as at the end of the input,
  // also ends it, without any report to the caller.
  while (reader.Read(&type) == kel::XmlReadResult::Ok)
    if (type == kel::XmlNodeType::EndElement && reader.GetDepth() <= depth) return;
}

// The field arrives as an untyped pointer, so kind must match its real type or the cast reads the
// wrong object. Each kind adds exactly one value, which keeps the values aligned with the header.
void AddDumpColumn(std::vector<std::wstring>& values, const kel::engine::FieldSlot& slot, ValueKind kind,
                   bool isName, DumpTextKind textKind) {
  std::wstring text;
  switch (kind) {
    case ValueKind::Int:
      values.push_back(FormatUnsetInt(text, *static_cast<const int*>(slot.field)));
      return;
    case ValueKind::Double:
      values.push_back(FormatUnsetDouble(text, *static_cast<const double*>(slot.field)));
      return;
    case ValueKind::Bool:
      assert(slot.type == kel::engine::FieldSlot::Type::Int && "a dumped flag is an int field");
      values.emplace_back(BoolToText(*static_cast<const int*>(slot.field)));
      return;
    case ValueKind::Text: {
      const std::wstring& value = *static_cast<const std::wstring*>(slot.field);
      // A name is written as it stands in both modes, so an empty one stays empty.
      if (isName || textKind == DumpTextKind::Plain) {
        values.push_back(value);
        return;
      }
      values.push_back(FormatUnsetString(text, value));
      return;
    }
  }
}

void WriteDumpRows(std::FILE* file, const std::vector<std::wstring>& header,
                   const std::vector<std::wstring>& values) {
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}

}  // namespace kel::sections
