// CKelStbSecFigureAbstract: the interface of every concrete outline (the innermost element of a section's
// figure), the outline kind codes, and the shared pieces of the outlines' load, save and dump.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbElement.h"
#include "core/KelStbUtil.h"
#include "core/KelStbVersionSplit.h"

// The outline kind that GetKind answers. Three classes share SF_STRAIGHT (the beam's straight outline, the
// straight RC pile and the steel pile segment).
enum SEC_FIGURE_ENUM : int {
  NONE_SF = -1,                      // no outline
  SF_RECT = 0,
  SF_CIRCLE = 1,
  SF_STRAIGHT = 2,
  SF_TAPER = 3,
  SF_HAUNCH = 4,
  SF_TAPERED_RECT = 5,
  SF_TRIANGLE = 6,
  SF_EQUI_TRIANGLE = 7,
  SF_OCTAGON = 8,
  SF_CONTINUOUS = 9,
  SF_PILE_RC_EXTENDED_FOOT = 10,
  SF_PILE_RC_EXTENDED_TOP = 11,
  SF_PILE_RC_EXTENDED_TOP_FOOT = 12,
  MAX_SF = 13,                       // count of kinds
};

class CKelStbSecFigureAbstract : public CKelStbElement {
public:
  explicit CKelStbSecFigureAbstract(CKelStbManager* pManager) : CKelStbElement(pManager) {}
  ~CKelStbSecFigureAbstract() override = default;

  // The outline's main dimensions written to the front of the array of four, and their count; 0 without an
  // array.
  virtual int GetSize(double* sizes) const = 0;
  // Four corner pairs (x, y) written to the array of eight and 4, or -1 with nothing written for an outline
  // without chamfers or without an array.
  virtual int GetChamfer(double* chamfers) const = 0;
  virtual SEC_FIGURE_ENUM GetKind() const = 0;
  // The outline's header row and value row of the text dump.
  virtual void Dump(std::FILE* file) const = 0;
};

namespace kel::sections {

// The version code of the manager (0 without one).
inline int VersionOf(const CKelStbManager* manager) { return kel::engine::VersionOf(manager); }

// Logs an attribute the class does not accept with the pile outlines' text, which has no blank before the
// Japanese words: "<class>::Load未対応の属性[%s]\n".
KelStbAttributeHook UnknownAttributeWithoutBlank(CKelStbManager* manager, const wchar_t* className);

// The dump rows of an outline: the element name and the names of the table's rows in the given version,
// then an empty column and each field (doubles through FormatUnsetDouble, integers through FormatUnsetInt,
// texts through FormatUnsetString, or unchanged with textAsIs).
template <class T>
void DumpOutline(std::FILE* file, const T& outline, KelStbAttributeTable<T> table, int version,
                 bool textAsIs = false) {
  std::vector<std::wstring> header{outline.GetElementName()};
  std::vector<std::wstring> values{L""};
  std::wstring text;
  for (const KelStbAttribute<T>& row : table) {
    const wchar_t* name = kel::engine::NameFor(row.name1x, row.name20, version);
    header.emplace_back(name ? name : L"");
    const kel::engine::FieldSlot slot = kel::engine::SlotOf(const_cast<T&>(outline), row.field);
    switch (slot.type) {
      case kel::engine::FieldSlot::Type::Int:
        values.push_back(FormatUnsetInt(text, *static_cast<const int*>(slot.field)));
        break;
      case kel::engine::FieldSlot::Type::Double:
        values.push_back(FormatUnsetDouble(text, *static_cast<const double*>(slot.field)));
        break;
      case kel::engine::FieldSlot::Type::Text: {
        const std::wstring& value = *static_cast<const std::wstring*>(slot.field);
        values.push_back(textAsIs ? value : FormatUnsetString(text, value));
        break;
      }
      case kel::engine::FieldSlot::Type::Bool:
        values.push_back(BoolToText(*static_cast<const bool*>(slot.field)));
        break;
    }
  }
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}

// The value a set operation reads through a pointer; a null pointer gives the unset value.
inline double ValueOf(const double* value) { return value ? *value : DBL_MIN; }

// Clears the first count places of the array.
inline void ClearValues(double* values, int count) {
  for (int i = 0; i < count; ++i) values[i] = 0.0;
}

}  // namespace kel::sections
