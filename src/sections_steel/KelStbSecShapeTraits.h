// What tells one steel shape kind from another (pattern, type, dimensions, side), and the operations that
// every kind runs on it: name building, copying the dimensions in and out, the match test, the dump rows.
#pragma once

#include <climits>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbUtil.h"
#include "core/KelStbXml.h"
#include "sections_steel/KelStbSecAbstract.h"

namespace kel::steel {

template <class S>
struct ShapeTraits {
  const wchar_t* className;      // the class named in the log texts
  const wchar_t* namePrefix;     // kinds with a type: the text before the type ("Lip"); else null
  const wchar_t* namePattern;    // the rest of the name: "%s" for each dimension in order
  std::wstring S::*name;
  std::wstring S::*type;         // null for kinds without a type
  std::span<double S::*const> dims;
  std::span<const wchar_t* const> dimNames;  // the attribute names in the dump header
  int S::*side;                  // null for kinds without a side
  bool keepsTypeInGetDims = false;  // GetDims leaves the caller's type text as it is (the flat bar)
};

inline void LogShortDims(CKelStbManager* manager, const wchar_t* className, const wchar_t* operation,
                         std::size_t given, std::size_t needed) {
  if (manager)
    manager->LogPrintf(L"%s::%s 寸法の数が不足[%d/%d]\n", className, operation, static_cast<int>(given),
                       static_cast<int>(needed));
}

// The name from the kind's pattern: the type is put in as it stands (never read as a format), the
// dimensions fill the placeholders, and "_<side>" follows when the side is given.
template <class S>
std::wstring BuildName(const ShapeTraits<S>& traits, const wchar_t* type, std::span<const double> dims, int side) {
  std::wstring name;
  if (traits.type) {
    name = traits.namePrefix;
    name += type ? type : L"";
  }
  std::wstring sizes;
  name += FormatShapeName(sizes, traits.namePattern, dims.first(traits.dims.size()));
  if (traits.side && side != INT_MIN) name += L"_" + std::to_wstring(side);
  return name;
}

template <class S>
bool SetByDims(S& shape, const ShapeTraits<S>& traits, const wchar_t* type, std::span<const double> dims, int side) {
  if (dims.size() < traits.dims.size()) {
    LogShortDims(shape.GetManager(), traits.className, L"SetByDims", dims.size(), traits.dims.size());
    return false;
  }
  shape.*traits.name = BuildName(traits, type, dims, side);
  if (traits.type) shape.*traits.type = type ? type : L"";
  for (std::size_t i = 0; i < traits.dims.size(); ++i) shape.*traits.dims[i] = dims[i];
  if (traits.side && side != INT_MIN) shape.*traits.side = side;
  return true;
}

// emptyType: kinds without a type empty the caller's text (all but the flat bar, which leaves it).
template <class S>
const std::wstring& GetDims(const S& shape, const ShapeTraits<S>& traits, std::wstring& type, std::span<double> dims,
                            int& side, bool emptyType = true) {
  if (dims.size() < traits.dims.size()) {
    LogShortDims(shape.GetManager(), traits.className, L"GetDims", dims.size(), traits.dims.size());
    return shape.*traits.name;
  }
  if (traits.type) type = shape.*traits.type;
  else if (emptyType) type.clear();
  for (std::size_t i = 0; i < traits.dims.size(); ++i) dims[i] = shape.*traits.dims[i];
  if (traits.side) side = shape.*traits.side;
  return shape.*traits.name;
}

template <class S>
bool IsSame(const S& shape, const ShapeTraits<S>& traits, const wchar_t* type, std::span<const double> dims, int side) {
  if (dims.size() < traits.dims.size()) {
    LogShortDims(shape.GetManager(), traits.className, L"IsSame", dims.size(), traits.dims.size());
    return false;
  }
  if (traits.type && !IsSameName(shape.*traits.type, type ? type : L"")) return false;
  for (std::size_t i = 0; i < traits.dims.size(); ++i) {
    const double given = dims[i];
    const double stored = shape.*traits.dims[i];
    // Written so that a NaN on either side fails both comparisons.
    if (!(stored >= given - STB_SHAPE_DIM_TOLERANCE && given + STB_SHAPE_DIM_TOLERANCE >= stored)) return false;
  }
  if (traits.side && side != INT_MIN && side != shape.*traits.side) return false;
  return true;
}

// The header row (element name, "name", "type", the dimension names, "side") and the value row.
template <class S>
void Dump(const S& shape, const ShapeTraits<S>& traits, std::FILE* file) {
  std::vector<std::wstring> header{shape.GetElementName(), L"name"};
  std::vector<std::wstring> values{L"", shape.*traits.name};
  if (traits.type) {
    header.emplace_back(L"type");
    values.push_back(shape.*traits.type);
  }
  std::wstring text;
  for (std::size_t i = 0; i < traits.dims.size(); ++i) {
    header.emplace_back(traits.dimNames[i]);
    values.push_back(FormatUnsetDouble(text, shape.*traits.dims[i]));
  }
  if (traits.side) {
    header.emplace_back(L"side");
    values.emplace_back(BoolToText(shape.*traits.side));
  }
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}

}  // namespace kel::steel
