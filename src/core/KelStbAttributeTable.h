// The attribute engine: one table per element class describes its attributes, and one reader and one writer
// serve every table, with the standard shapes of loading (leaf, container, container with attributes).
#pragma once

#include <cassert>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/KelStbElement.h"
#include "core/KelStbXml.h"

// How an attribute's text is read and written.
enum class ValueKind {
  Int,     // int field; read as _wtoi does, written "%d"
  Double,  // double field; read as _wtof does, written "%f"
  Text,    // std::wstring field; read and written unchanged
  Bool,    // int or bool field (1 or 0); in 1.x read with TextToBool and written "TRUE" / "FALSE" (BoolToText);
           // in 2.0 read as xs:boolean ("true" in any case or "1" true, "false" or "0" false, any other text as
           // TextToBool reads it) and written "true" / "false"
};

// When Save writes an attribute (the version's name must exist as well).
enum class WriteRule {
  Always,       // even when unset: INT_MIN gives -2147483648, DBL_MIN 0.000000, an empty text an empty value
  WhenSet,      // integer not INT_MIN, double not DBL_MIN, text not empty (a bool field is always set)
  OutsideBand,  // a number outside the closed band -band..band (an unset double lies inside it)
  Positive,     // a number greater than 0 (and set)
  NonNegative,  // a number of 0 or more (and set)
  Never,        // read only; never written
  WhenSetIn20,  // as WhenSet, in 2.0 documents only (read in every version)
  WhenSetIn1x,  // as WhenSet, in 1.x documents only (read in every version)
};

// The field of class T that one attribute reads and writes: a pointer to a named member.
template <class T>
class KelStbField {
public:
  constexpr KelStbField(int T::*field) : m_field(field) {}
  constexpr KelStbField(double T::*field) : m_field(field) {}
  constexpr KelStbField(std::wstring T::*field) : m_field(field) {}
  constexpr KelStbField(bool T::*field) : m_field(field) {}

  std::variant<int T::*, double T::*, std::wstring T::*, bool T::*> m_field;
};

// The names the standard gives an attribute where it spells it apart from the row's own names (letter case
// included), per version; null where the two agree.
struct KelStbStandardName {
  const wchar_t* name1x = nullptr;
  const wchar_t* name20 = nullptr;
};

// One row of a class's attribute table. Rows are kept in the order the attributes are written. A row is
//   { field, 1.x name, 2.0 name, type, write rule }                       most rows
//   { field, 1.x name, 2.0 name, type, write rule, band }                 WriteRule::OutsideBand with its band
//   { field, 1.x name, 2.0 name, type, write rule, Standard{1.x, 2.0} }   the standard spells the name apart
// A row with a standard name is read under either name (the standard's wins when an element carries both; the
// other is logged and ignored). The element remembers which spelling it read, one bit per such row, and writes
// the attribute back under that name: an element read from a document writes the row's own name unless it read
// the standard's, and an element the library or a caller made writes the standard's. The text dump keeps the
// row's own names. A class reads and writes with the same table, which has at most 32 such rows. Renaming an
// attribute to the standard's spelling is adding the Standard column to its row, for example
//   { &CKelStbSlab::m_sDirLoad, L"dir_load", L"dir_load", ValueKind::Text, WriteRule::WhenSet,
//     Standard{nullptr, L"direction_load"} }
// (1.x keeps "dir_load" alone; 2.0 reads both and writes "direction_load" for a slab the library makes).
template <class T>
struct KelStbAttribute {
  static constexpr double kDefaultBand = 0.0001;

  constexpr KelStbAttribute(KelStbField<T> field_, const wchar_t* name1x_, const wchar_t* name20_, ValueKind kind_,
                            WriteRule write_, double band_ = kDefaultBand)
      : field(field_), name1x(name1x_), name20(name20_), kind(kind_), write(write_), band(band_) {}
  constexpr KelStbAttribute(KelStbField<T> field_, const wchar_t* name1x_, const wchar_t* name20_, ValueKind kind_,
                            WriteRule write_, KelStbStandardName standard_)
      : field(field_), name1x(name1x_), name20(name20_), kind(kind_), write(write_), standard(standard_) {}

  // Whether the standard spells this attribute apart in some version.
  constexpr bool HasStandardName() const { return standard.name1x || standard.name20; }

  KelStbField<T> field;
  const wchar_t* name1x;  // name in ST-Bridge 1.x documents; null when 1.x has no such attribute
  const wchar_t* name20;  // name in ST-Bridge 2.0 documents (version code 3); null when 2.0 has none
  ValueKind kind;
  WriteRule write;
  double band = kDefaultBand;  // half width of the band of WriteRule::OutsideBand
  KelStbStandardName standard{};
};

// The standard's spelling of a row's names (see KelStbAttribute).
using Standard = KelStbStandardName;

template <class T>
using KelStbAttributeTable = std::span<const KelStbAttribute<T>>;

// What a container's child handler did with a child element.
enum class ChildResult {
  Loaded,   // the child was consumed whole (loaded, or skipped on purpose)
  Failed,   // the child's Load failed: the container's Load fails at once
  Unknown,  // not a child of this class: logged as unsupported and skipped with its subtree
};

// Gets the local name of a child element with the reader on its start tag, and must consume it whole
// unless it answers Unknown.
using KelStbChildLoader = std::function<ChildResult(const std::wstring& name, kel::XmlReader& reader)>;
// Writes the children in their fixed order; false at the first failing child.
using KelStbChildSaver = std::function<bool(kel::XmlWriter& writer)>;
// Given an attribute the table does not know; true when the class handled it (it is then not logged). A class
// whose unsupported-attribute text differs from the standard one logs its own text here and answers true.
using KelStbAttributeHook = std::function<bool(const std::wstring& name, const std::wstring& value)>;

namespace kel::engine {

// A field of one object, type-erased, as the engine's reader and writer see it.
struct FieldSlot {
  void* field;
  enum class Type { Int, Double, Text, Bool } type;
};

// The row's name for the version code (3: 2.0 name, else 1.x name); may be null.
inline const wchar_t* NameFor(const wchar_t* name1x, const wchar_t* name20, int version) {
  return version == 3 ? name20 : name1x;
}

int VersionOf(const CKelStbManager* manager);
void NoteLoadedId(CKelStbManager* manager, int id);
void LogUnknownAttribute(CKelStbManager* manager, const wchar_t* className, const wchar_t* operation,
                         const std::wstring& name);
// Stores the attribute text into the field as the kind reads it in the version.
void StoreValue(const FieldSlot& slot, ValueKind kind, const std::wstring& value, int version);

// What LoadAttributes has met of the rows with a standard name on one element, one bit per such row.
struct SpellingsRead {
  std::uint32_t standard = 0;  // read under the standard's name
  std::uint32_t own = 0;       // read under the row's own name
};

// Stores a value read for a row with a standard name, under the standard's spelling or the row's own, and
// notes the spelling in the element's bits. A second spelling of one attribute: the standard's wins, the other
// is logged as "<class>::<operation> 属性[%s]は属性[%s]と重複のため無視\n" (ignored name, kept name).
void StoreSpelledValue(const FieldSlot& slot, ValueKind kind, const std::wstring& value, int version,
                       bool standardSpelling, std::uint32_t bit, const wchar_t* ownName,
                       const wchar_t* standardName, SpellingsRead& read, std::uint32_t& spellings,
                       CKelStbManager* manager, const wchar_t* className, const wchar_t* operation);

// The bit of the table's row i among the rows with a standard name.
template <class T>
std::uint32_t StandardBit(KelStbAttributeTable<T> table, std::size_t i) {
  unsigned ordinal = 0;
  for (std::size_t k = 0; k < i; ++k)
    if (table[k].HasStandardName()) ++ordinal;
  assert(ordinal < 32 && "a table has at most 32 rows with a standard name");
  return std::uint32_t{1} << ordinal;
}

// The element's spelling bits; a class that is no element has no row with a standard name.
template <class T>
std::uint32_t* SpellingsOf(T& object) {
  if constexpr (std::is_base_of_v<CKelStbElement, T>) return &object.Spellings();
  else return nullptr;
}
// Writes one attribute when the rule allows; false (logged) when the write fails.
bool WriteValue(kel::XmlWriter& writer, const FieldSlot& slot, ValueKind kind, WriteRule rule, double band,
                const wchar_t* name, CKelStbManager* manager, const wchar_t* className,
                const wchar_t* operation);

template <class T>
FieldSlot SlotOf(T& object, const KelStbField<T>& field) {
  return std::visit(
      [&object](auto member) -> FieldSlot {
        using M = std::remove_reference_t<decltype(object.*member)>;
        void* address = const_cast<void*>(static_cast<const void*>(&(object.*member)));
        if constexpr (std::is_same_v<M, int>) return {address, FieldSlot::Type::Int};
        else if constexpr (std::is_same_v<M, double>) return {address, FieldSlot::Type::Double};
        else if constexpr (std::is_same_v<M, std::wstring>) return {address, FieldSlot::Type::Text};
        else return {address, FieldSlot::Type::Bool};
      },
      field.m_field);
}

// Whether the names of the table's rows are distinct (ignoring case) in the version: the row an attribute
// names can then be looked for from the row after the last match, since files mostly keep the table's order.
// Worked out once per class, for the first table the class reads with; any other table answers false.
template <class T>
bool HasDistinctNames(KelStbAttributeTable<T> table, int version) {
  struct Names {
    const void* data;
    std::size_t size;
    bool distinct[2];  // 1.x names, 2.0 names
  };
  static const Names names = [table] {
    Names described{table.data(), table.size(), {true, true}};
    for (int column = 0; column < 2; ++column) {
      for (std::size_t i = 0; i < table.size(); ++i) {
        const wchar_t* a = column == 0 ? table[i].name1x : table[i].name20;
        for (std::size_t j = i + 1; a && j < table.size(); ++j) {
          const wchar_t* b = column == 0 ? table[j].name1x : table[j].name20;
          if (b && IsSameName(a, b)) described.distinct[column] = false;
        }
      }
    }
    return described;
  }();
  if (names.data != table.data() || names.size != table.size()) return false;
  return names.distinct[version == 3 ? 1 : 0];
}

// Whether some row of the table has a standard name; worked out once per class for the first table asked
// about, as HasDistinctNames does, so that attributes a hook takes pay no second search.
template <class T>
bool HasStandardNames(KelStbAttributeTable<T> table) {
  const auto scan = [](KelStbAttributeTable<T> rows) {
    for (const KelStbAttribute<T>& row : rows)
      if (row.HasStandardName()) return true;
    return false;
  };
  static const struct {
    const void* data;
    std::size_t size;
    bool any;
  } described{table.data(), table.size(), scan(table)};
  if (described.data != table.data() || described.size != table.size()) return scan(table);
  return described.any;
}

}  // namespace kel::engine

// An id element whose "id" names another element rather than itself (an entry of a node id list) declares
// `static constexpr bool kIdIsReference = true;`, so that its id does not move the manager's id counter.
template <class T>
constexpr bool kCountsLoadedId =
    std::is_base_of_v<CKelStbIdElement, T> && !requires { requires T::kIdIsReference; };

namespace kel::engine {

// StoreSpelledValue for the table's row i of the object.
template <class T>
void StoreSpelled(T& object, KelStbAttributeTable<T> table, std::size_t i, const std::wstring& name,
                  const std::wstring& value, int version, bool standardSpelling, SpellingsRead& read,
                  const wchar_t* className, const wchar_t* operation) {
  std::uint32_t* spellings = SpellingsOf(object);
  assert(spellings && "only an element has rows with a standard name");
  if (!spellings) return;
  const KelStbAttribute<T>& row = table[i];
  const wchar_t* ownName = NameFor(row.name1x, row.name20, version);
  const wchar_t* standardName = NameFor(row.standard.name1x, row.standard.name20, version);
  StoreSpelledValue(SlotOf(object, row.field), row.kind, value, version, standardSpelling, StandardBit(table, i),
                    standardSpelling ? ownName : name.c_str(), standardName, read, *spellings, object.GetManager(),
                    className, operation);
}

}  // namespace kel::engine

// Reads the attributes of the element the reader stands on into the object: each attribute name is compared,
// ignoring case, with the table's names of the manager's version, in table order; the first match stores the
// value. A name that matches no row is looked for among the rows' standard names (see KelStbAttribute), and
// a namespace declaration is passed over. An attribute the table does not know goes to the hook, and when the
// hook does not take it, it is logged as "<class>::<operation> 未対応の属性[%s]\n" and ignored. False when the
// element has no attribute at all or an attribute cannot be read. The reader is left on the last attribute.
// An id element reports its id to the manager, so that new ids continue past the loaded ones.
template <class T>
bool LoadAttributes(T& object, KelStbAttributeTable<T> table, kel::XmlReader& reader, const wchar_t* className,
                    const wchar_t* operation = L"Load", const KelStbAttributeHook& hook = nullptr) {
  CKelStbManager* manager = object.GetManager();
  if (!reader.MoveToFirstAttribute()) return false;
  const int version = kel::engine::VersionOf(manager);
  // With distinct names the first match is the only one, wherever the search starts.
  const bool distinct = kel::engine::HasDistinctNames(table, version);
  // A document's element keeps the row's own names unless it reads the standard's, as files did before.
  if (std::uint32_t* spellings = kel::engine::SpellingsOf(object)) *spellings = ~std::uint32_t{0};
  std::size_t next = 0;
  std::wstring name;
  std::wstring value;
  kel::engine::SpellingsRead read;
  // Namespace declarations (xmlns, xmlns:*) belong to the document, not to the element; the reader gives them
  // before the element's other attributes.
  bool declarations = true;
  do {
    if (declarations && reader.IsNamespaceDeclaration()) continue;
    declarations = false;
    if (!ReadAttribute(reader, name, value)) return false;
    const KelStbAttribute<T>* match = nullptr;
    const std::size_t start = distinct && next < table.size() ? next : 0;
    for (std::size_t k = 0; k < table.size(); ++k) {
      const std::size_t i = start + k < table.size() ? start + k : start + k - table.size();
      const wchar_t* rowName = kel::engine::NameFor(table[i].name1x, table[i].name20, version);
      if (rowName && IsSameName(name, rowName)) {
        match = &table[i];
        next = i + 1;
        break;
      }
    }
    if (match && !match->HasStandardName()) {
      kel::engine::StoreValue(kel::engine::SlotOf(object, match->field), match->kind, value, version);
      continue;
    }
    if (match) {
      const wchar_t* standardName = kel::engine::NameFor(match->standard.name1x, match->standard.name20, version);
      StoreSpelled(object, table, static_cast<std::size_t>(match - table.data()), name, value, version,
                   standardName && name == standardName, read, className, operation);
      continue;
    }
    // The standard's spelling, where it differs from the row's beyond letter case.
    std::size_t standardRow = table.size();
    const bool standardNames = kel::engine::HasStandardNames(table);
    for (std::size_t i = 0; standardNames && i < table.size() && standardRow == table.size(); ++i) {
      if (!table[i].HasStandardName()) continue;
      const wchar_t* standardName = kel::engine::NameFor(table[i].standard.name1x, table[i].standard.name20, version);
      if (standardName && IsSameName(name, standardName)) standardRow = i;
    }
    if (standardRow < table.size()) {
      StoreSpelled(object, table, standardRow, name, value, version, true, read, className, operation);
      continue;
    }
    if (hook && hook(name, value)) continue;
    kel::engine::LogUnknownAttribute(manager, className, operation, name);
  } while (reader.MoveToNextAttribute());
  if constexpr (kCountsLoadedId<T>) kel::engine::NoteLoadedId(manager, object.GetId());
  return true;
}

// A leaf: the attributes, then whatever content the element has is skipped. False without any attribute.
template <class T>
bool LoadLeaf(T& object, KelStbAttributeTable<T> table, kel::XmlReader& reader, const wchar_t* className,
              const wchar_t* operation = L"Load", const KelStbAttributeHook& hook = nullptr) {
  if (!LoadAttributes(object, table, reader, className, operation, hook)) return false;
  ReadEndElement(reader);
  return true;
}

// The two forms of the message for text, comments and other nodes met among the children: most classes use
// the first; the 2.0 axis groups, the drawing axes and a few others the second, with a blank before each "=".
constexpr const wchar_t* kNodeMessagePlain = L"type=%d value=%s\n";
constexpr const wchar_t* kNodeMessageSpaced = L"type =%d value =%s\n";

// The child elements of a non-empty element, up to its end tag (or a reader error or the end of input, which
// end the loop with true). Unknown children are logged as "<class>::<operation> 未対応の子要素[%s]\n" and
// skipped; text, comments and other nodes are logged with nodeMessage (node type, value); whitespace is
// ignored. False when a child's name cannot be read or the loader answers Failed.
bool LoadChildren(kel::XmlReader& reader, CKelStbManager* manager, const wchar_t* className,
                  const KelStbChildLoader& loader, const wchar_t* operation = L"Load",
                  const wchar_t* nodeMessage = kNodeMessagePlain);

// A container without attributes: an empty element logs "<class>::<operation> 空要素のため終了\n" and loads;
// otherwise its children as LoadChildren reads them.
bool LoadContainer(kel::XmlReader& reader, CKelStbManager* manager, const wchar_t* className,
                   const KelStbChildLoader& loader, const wchar_t* operation = L"Load",
                   const wchar_t* nodeMessage = kNodeMessagePlain);

// Logs the empty-container message "<class>::<operation> 空要素のため終了\n".
void LogEmptyContainer(CKelStbManager* manager, const wchar_t* className, const wchar_t* operation = L"Load");

// A container with attributes: emptiness is noted before the attributes are read as LoadAttributes reads
// them (none at all fails); an empty element then logs the empty-container message, otherwise the children.
template <class T>
bool LoadContainerWithAttributes(T& object, KelStbAttributeTable<T> table, kel::XmlReader& reader,
                                 const wchar_t* className, const KelStbChildLoader& loader,
                                 const wchar_t* operation = L"Load", const KelStbAttributeHook& hook = nullptr,
                                 const wchar_t* nodeMessage = kNodeMessagePlain) {
  const bool empty = reader.IsEmptyElement();
  if (!LoadAttributes(object, table, reader, className, operation, hook)) return false;
  if (empty) {
    LogEmptyContainer(object.GetManager(), className, operation);
    return true;
  }
  reader.MoveToElement();
  return LoadChildren(reader, object.GetManager(), className, loader, operation, nodeMessage);
}

// The start tag with the element's name; false (logged "<class>::<operation> 要素の開始に失敗\n") on failure.
bool SaveStart(kel::XmlWriter& writer, const CKelStbElement& element, const wchar_t* className,
               const wchar_t* operation = L"Save");
// The end tag; false (logged "<class>::<operation> 要素の終了に失敗\n") on failure.
bool SaveEnd(kel::XmlWriter& writer, const CKelStbElement& element, const wchar_t* className,
             const wchar_t* operation = L"Save");

// The name of the row's attribute in the manager's version, as Save writes it (the text dump's header rows
// use it); empty when the version has no such attribute.
template <class T>
const wchar_t* AttributeName(const KelStbAttribute<T>& row, const CKelStbManager* manager) {
  const wchar_t* name = kel::engine::NameFor(row.name1x, row.name20, kel::engine::VersionOf(manager));
  return name ? name : L"";
}

// The table's attributes in table order, each under the name of the manager's version and by its write
// rule; rows without a name in that version are not written. False at the first failing write, logged as
// "<class>::<operation> 属性[%s]の書き込みに失敗\n" with the attribute's name.
template <class T>
bool SaveAttributes(kel::XmlWriter& writer, const T& object, KelStbAttributeTable<T> table,
                    const wchar_t* className, const wchar_t* operation = L"Save") {
  CKelStbManager* manager = object.GetManager();
  const int version = kel::engine::VersionOf(manager);
  const std::uint32_t* spellings = kel::engine::SpellingsOf(const_cast<T&>(object));
  std::uint32_t bit = 1;
  for (const KelStbAttribute<T>& row : table) {
    const wchar_t* name = kel::engine::NameFor(row.name1x, row.name20, version);
    if (row.HasStandardName()) {
      // The standard's name unless the element read the row's own spelling.
      const wchar_t* standardName = kel::engine::NameFor(row.standard.name1x, row.standard.name20, version);
      if (standardName && name && spellings && !(*spellings & bit)) name = standardName;
      bit <<= 1;
    }
    if (!name) continue;
    if (!kel::engine::WriteValue(writer, kel::engine::SlotOf(const_cast<T&>(object), row.field), row.kind,
                                 row.write, row.band, name, manager, className, operation))
      return false;
  }
  return true;
}

// The standard Save: start tag, the table's attributes, the children (when given), end tag.
template <class T>
bool SaveElement(kel::XmlWriter& writer, const T& object, KelStbAttributeTable<T> table,
                 const wchar_t* className, const KelStbChildSaver& children = nullptr,
                 const wchar_t* operation = L"Save") {
  if (!SaveStart(writer, object, className, operation)) return false;
  if (!SaveAttributes(writer, object, table, className, operation)) return false;
  if (children && !children(writer)) return false;
  return SaveEnd(writer, object, className, operation);
}

// Loads one more child of class C (constructed with the manager) and appends it; a child whose Load fails
// is deleted and not kept.
template <class C>
ChildResult LoadListChild(std::vector<std::unique_ptr<C>>& list, CKelStbManager* manager,
                          kel::XmlReader& reader) {
  auto child = std::make_unique<C>(manager);
  if (!child->Load(reader)) return ChildResult::Failed;
  list.push_back(std::move(child));
  return ChildResult::Loaded;
}

// Loads into the single owned child, creating it first when absent (a created child stays, also when its
// Load fails, as a getter would have created it).
template <class C>
ChildResult LoadOwnedChild(std::unique_ptr<C>& child, CKelStbManager* manager, kel::XmlReader& reader) {
  if (!child) child = std::make_unique<C>(manager);
  return child->Load(reader) ? ChildResult::Loaded : ChildResult::Failed;
}

// Saves every element of the list in order; false at the first failing one.
template <class C>
bool SaveList(kel::XmlWriter& writer, const std::vector<std::unique_ptr<C>>& list) {
  for (const std::unique_ptr<C>& child : list)
    if (!child->Save(writer)) return false;
  return true;
}
