// The member definitions of CKelStbSecShape. Only a shape kind's own .cpp includes this file and instantiates
// the template there, after its table: elsewhere the table's size is not known.
#pragma once

#include "sections_steel/KelStbSecShape.h"

// Each member hands the shape, cast to its own class, and that kind's static tables to a shared
// routine, so the kinds differ in data and not in code. Load and SetByDims change the shape and
// hold an IndexedEdit while they do; the other members leave the library's lookups alone.
template <class S, SEC_STEEL_ENUM Kind>
bool CKelStbSecShape<S, Kind>::Load(kel::XmlReader& reader) {
  const IndexedEdit edit(*this);
  if constexpr (kHasStandardName) m_spelling.Note(reader, S::ElementName, S::StandardName20);
  return LoadLeaf<S>(Self(), S::kAttributes, reader, S::kTraits.className);
}

template <class S, SEC_STEEL_ENUM Kind>
bool CKelStbSecShape<S, Kind>::Save(kel::XmlWriter& writer) {
  return SaveElement<S>(writer, Self(), S::kAttributes, S::kTraits.className);
}

template <class S, SEC_STEEL_ENUM Kind>
bool CKelStbSecShape<S, Kind>::SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) {
  // Constructed before the first field changes: the library finds a shape's entries by keys
  // computed from its current name, type and dimensions.
  const IndexedEdit edit(*this);
  return kel::steel::SetByDims(Self(), S::kTraits, szType, dims, nSide);
}

template <class S, SEC_STEEL_ENUM Kind>
const std::wstring& CKelStbSecShape<S, Kind>::GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const {
  // The flag is inverted on the way: keepsTypeInGetDims set gives emptyType false, so the caller's
  // type text survives.
  return kel::steel::GetDims(Self(), S::kTraits, sType, dims, nSide, !S::kTraits.keepsTypeInGetDims);
}

template <class S, SEC_STEEL_ENUM Kind>
bool CKelStbSecShape<S, Kind>::IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const {
  return kel::steel::IsSame(Self(), S::kTraits, szType, dims, nSide);
}

template <class S, SEC_STEEL_ENUM Kind>
const wchar_t* CKelStbSecShape<S, Kind>::GetElementName() const {
  if constexpr (kHasStandardName)
    return m_spelling.Name(S::ElementName, S::StandardName20, kel::engine::VersionOf(GetManager()));
  return S::ElementName;
}

template <class S, SEC_STEEL_ENUM Kind>
void CKelStbSecShape<S, Kind>::Dump(std::FILE* file) const {
  kel::steel::Dump(Self(), S::kTraits, file);
}
