// The attribute engine's reader and writer of single values, and the standard container shapes.
#include "core/KelStbAttributeTable.h"

#include "core/KelStbManager.h"
#include "core/KelStbUtil.h"
#include "platform/Format.h"

namespace kel::engine {

// Without a manager the version is 0, which NameFor treats as 1.x.
int VersionOf(const CKelStbManager* manager) { return manager ? manager->GetVersion() : 0; }

void NoteLoadedId(CKelStbManager* manager, int id) {
  if (manager) manager->NoteLoadedId(id);
}

void LogUnknownAttribute(CKelStbManager* manager, const wchar_t* className, const wchar_t* operation,
                         const std::wstring& name) {
  if (manager) manager->LogPrintf(L"%s::%s 未対応の属性[%s]\n", className, operation, name.c_str());
}

namespace {

// xs:boolean in 2.0 documents: "true" (any case, as TextToBool) and "1" are true, blanks around allowed;
// everything else is false, as TextToBool reads it. 1.x documents read TextToBool alone.
bool ReadsTrue(const std::wstring& value, int version) {
  if (TextToBool(value)) return true;
  // A 1.x document stops here, so "1" reads as true only in 2.0.
  if (version != STB_VERSION_20) return false;
  std::size_t first = 0;
  std::size_t last = value.size();
  while (first < last && IsXmlBlank(value[first])) ++first;
  while (last > first && IsXmlBlank(value[last - 1])) --last;
  // For " 1 " the trimmed range is 1 to 2, a single character, and the answer is true; a lone "0"
  // gives false. Longer texts go through TextToBool again, now without their blanks.
  if (last - first == 1) return value[first] == L'1';
  return TextToBool(value.substr(first, last - first));
}

}  // namespace

// The field arrives as a void pointer, so the row's kind alone decides the cast. The asserts catch
// a table row whose kind does not suit its field; in a build without asserts such a row would
// write through the wrong type.
void StoreValue(const FieldSlot& slot, ValueKind kind, const std::wstring& value, int version) {
  switch (kind) {
    case ValueKind::Int:
      assert(slot.type == FieldSlot::Type::Int && "an Int row needs an int field");
      *static_cast<int*>(slot.field) = kel::ParseInt(value.c_str());
      return;
    case ValueKind::Double:
      assert(slot.type == FieldSlot::Type::Double && "a Double row needs a double field");
      *static_cast<double*>(slot.field) = kel::ParseDouble(value.c_str());
      return;
    case ValueKind::Text:
      assert(slot.type == FieldSlot::Type::Text && "a Text row needs a std::wstring field");
      *static_cast<std::wstring*>(slot.field) = value;
      return;
    case ValueKind::Bool:
      assert((slot.type == FieldSlot::Type::Int || slot.type == FieldSlot::Type::Bool) &&
             "a Bool row needs an int or bool field");
      if (slot.type == FieldSlot::Type::Bool)
        *static_cast<bool*>(slot.field) = ReadsTrue(value, version);
      else
        *static_cast<int*>(slot.field) = ReadsTrue(value, version) ? 1 : 0;
      return;
  }
}

void StoreSpelledValue(const FieldSlot& slot, ValueKind kind, const std::wstring& value, int version,
                       bool standardSpelling, std::uint32_t bit, const wchar_t* ownName,
                       const wchar_t* standardName, SpellingsRead& read, std::uint32_t& spellings,
                       CKelStbManager* manager, const wchar_t* className, const wchar_t* operation) {
  // The other spelling already read: the own name is the one ignored, whichever came first.
  if ((standardSpelling ? read.own : read.standard) & bit) {
    if (manager)
      manager->LogPrintf(L"%s::%s 属性[%s]は属性[%s]と重複のため無視\n", className, operation, ownName, standardName);
    // When the row's own name comes second, the stored value stays. When the standard's name comes
    // second, the code goes on and overwrites the value read before.
    if (!standardSpelling) return;
  }
  StoreValue(slot, kind, value, version);
  // A set bit in spellings means the row's own name, a clear one the standard's, and
  // SaveAttributes picks the name by it. With bit 2, reading the own name and then the standard's
  // sets the bit and clears it again, so the element is saved under the standard's name.
  if (standardSpelling) {
    read.standard |= bit;
    spellings &= ~bit;
  } else {
    read.own |= bit;
    spellings |= bit;
  }
}

namespace {

// The field as a number for the numeric write rules, and whether it holds a value at all.
struct Number {
  double value;
  bool set;
};

// Unset is told by a reserved value: INT_MIN for int, DBL_MIN for double, empty for text. A bool
// has none and counts as set.
Number NumberOf(const FieldSlot& slot) {
  switch (slot.type) {
    case FieldSlot::Type::Int: {
      const int value = *static_cast<const int*>(slot.field);
      return {static_cast<double>(value), value != INT_MIN};
    }
    case FieldSlot::Type::Double: {
      const double value = *static_cast<const double*>(slot.field);
      return {value, value != DBL_MIN};
    }
    case FieldSlot::Type::Bool:
      return {*static_cast<const bool*>(slot.field) ? 1.0 : 0.0, true};
    case FieldSlot::Type::Text:
      return {0.0, !static_cast<const std::wstring*>(slot.field)->empty()};
  }
  return {0.0, false};
}

bool IsWritten(const FieldSlot& slot, WriteRule rule, double band, int version) {
  const Number number = NumberOf(slot);
  switch (rule) {
    case WriteRule::Always:
      return true;
    case WriteRule::WhenSet:
      return number.set;
    case WriteRule::OutsideBand:
      assert(slot.type != FieldSlot::Type::Text && "OutsideBand needs a number");
      // The set test matters for int fields: INT_MIN lies far below -band and would otherwise be
      // written.
      return number.set && (number.value < -band || number.value > band);
    case WriteRule::Positive:
      assert(slot.type != FieldSlot::Type::Text && "Positive needs a number");
      // DBL_MIN is the smallest positive normal double, not a negative number, so without the set
      // test an unset double would pass as positive. The same holds for NonNegative.
      return number.set && number.value > 0.0;
    case WriteRule::NonNegative:
      assert(slot.type != FieldSlot::Type::Text && "NonNegative needs a number");
      return number.set && number.value >= 0.0;
    case WriteRule::Never:
      return false;
    case WriteRule::WhenSetIn20:
      return version == STB_VERSION_20 && number.set;
    case WriteRule::WhenSetIn1x:
      return version != STB_VERSION_20 && number.set;
  }
  return false;
}

bool WriteOne(kel::XmlWriter& writer, const FieldSlot& slot, ValueKind kind, const wchar_t* name, int version) {
  switch (kind) {
    case ValueKind::Int:
      return WriteAttributeInt(writer, name, *static_cast<const int*>(slot.field));
    case ValueKind::Double:
      return WriteAttributeDouble(writer, name, *static_cast<const double*>(slot.field));
    case ValueKind::Text:
      return WriteAttributeString(writer, name, *static_cast<const std::wstring*>(slot.field));
    case ValueKind::Bool: {
      const int value = slot.type == FieldSlot::Type::Bool ? (*static_cast<const bool*>(slot.field) ? 1 : 0)
                                                           : *static_cast<const int*>(slot.field);
      // xs:boolean in 2.0 documents, where "TRUE" is no valid value.
      if (version == STB_VERSION_20) return WriteAttributeString(writer, name, value != 0 ? L"true" : L"false");
      return WriteAttributeString(writer, name, BoolToText(value));
    }
  }
  return false;
}

}  // namespace

bool WriteValue(kel::XmlWriter& writer, const FieldSlot& slot, ValueKind kind, WriteRule rule, double band,
                const wchar_t* name, CKelStbManager* manager, const wchar_t* className,
                const wchar_t* operation) {
  const int version = VersionOf(manager);
  // An attribute held back by its rule counts as success; false is kept for a failed write, at
  // which SaveAttributes stops.
  if (!IsWritten(slot, rule, band, version)) return true;
  if (WriteOne(writer, slot, kind, name, version)) return true;
  if (manager) manager->LogPrintf(L"%s::%s 属性[%s]の書き込みに失敗\n", className, operation, name);
  return false;
}

}  // namespace kel::engine

void LogEmptyContainer(CKelStbManager* manager, const wchar_t* className, const wchar_t* operation) {
  if (manager) manager->LogPrintf(L"%s::%s 空要素のため終了\n", className, operation);
}

// The reader must be inside an element that has an end tag. For an empty element the loop would
// run on into the parent's content and stop at the parent's end tag, which is why LoadContainer
// handles that case first.
bool LoadChildren(kel::XmlReader& reader, CKelStbManager* manager, const wchar_t* className,
                  const KelStbChildLoader& loader, const wchar_t* operation, const wchar_t* nodeMessage) {
  kel::XmlNodeType type = kel::XmlNodeType::None;
  // One name for every child, so that its storage is reused from child to child.
  std::wstring name;
  while (reader.Read(&type) == kel::XmlReadResult::Ok) {
    switch (type) {
      // Children consume their own end tags, so the first one seen here belongs to the container.
      case kel::XmlNodeType::EndElement:
        return true;
      case kel::XmlNodeType::Whitespace:
        break;
      case kel::XmlNodeType::Element: {
        if (!GetLocalName(reader, name)) return false;
        // Taken before the loader runs, so that NoteLoadFailure receives the serial as it stood
        // before this child and anything nested in it.
        const int serial = manager ? manager->GetLoadFailureSerial() : 0;
        // With a null loader every child is Unknown, hence logged and skipped.
        const ChildResult result = loader ? loader(name, reader) : ChildResult::Unknown;
        if (result == ChildResult::Failed) {
          // A child fails on its start tag or inside it, where the reader still stands.
          if (manager) manager->NoteLoadFailure(serial, name, reader.GetLineNumber());
          return false;
        }
        if (result == ChildResult::Unknown) {
          if (manager) manager->LogPrintf(L"%s::%s 未対応の子要素[%s]\n", className, operation, name.c_str());
          // Skips the whole subtree; otherwise its inner elements would be offered to the loader
          // as children, and the first end tag inside it would end the loop too early.
          ReadEndElement(reader);
        }
        break;
      }
      default: {
        std::wstring value;
        GetValue(reader, value);
        // nodeMessage is itself the format, so it must take an int and then a wide text, as the
        // two kNodeMessage constants do.
        if (manager) manager->LogPrintf(nodeMessage, static_cast<int>(type), value.c_str());
        break;
      }
    }
  }
  // Reached when reading stops without an end tag, at the end of input or on a reader error.
  return true;
}

bool LoadContainer(kel::XmlReader& reader, CKelStbManager* manager, const wchar_t* className,
                   const KelStbChildLoader& loader, const wchar_t* operation, const wchar_t* nodeMessage) {
  // Asked while the reader is still on the start tag, before any child is read.
  if (reader.IsEmptyElement()) {
    LogEmptyContainer(manager, className, operation);
    return true;
  }
  return LoadChildren(reader, manager, className, loader, operation, nodeMessage);
}

bool SaveStart(kel::XmlWriter& writer, const CKelStbElement& element, const wchar_t* className,
               const wchar_t* operation) {
  if (WriteStartElement(writer, element.GetElementName())) return true;
  if (element.GetManager()) element.GetManager()->LogPrintf(L"%s::%s 要素の開始に失敗\n", className, operation);
  return false;
}

bool SaveEnd(kel::XmlWriter& writer, const CKelStbElement& element, const wchar_t* className,
             const wchar_t* operation) {
  // The end tag carries no name, so it closes whichever element is open in the writer; the
  // children must have closed theirs before.
  if (WriteEndElement(writer)) return true;
  if (element.GetManager()) element.GetManager()->LogPrintf(L"%s::%s 要素の終了に失敗\n", className, operation);
  return false;
}
