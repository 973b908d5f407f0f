// The read and write of the foundation elements whose attribute sets differ by version (footings, strip
// footings, foundation columns): each version's attributes are read and written under "Load13"/"Save13"
// (1.x) or "Load20"/"Save20" (2.0) in the log texts.
#pragma once

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"

namespace kel::members {

// True when the manager's document is ST-Bridge 2.0 (version code 3).
inline bool IsVersion20(const CKelStbManager* manager) {
  return kel::engine::VersionOf(manager) == STB_VERSION_20;
}

// The version's attributes, then the rest of the element is skipped. False without any attribute.
template <class T>
bool LoadVersionSplit(T& object, KelStbAttributeTable<T> table, kel::XmlReader& reader, const wchar_t* className) {
  return LoadLeaf<T>(object, table, reader, className, IsVersion20(object.GetManager()) ? L"Load20" : L"Load13");
}

// Start tag, the version's attributes, end tag. The element is closed even after a failed attribute, but the
// failure is still the result.
template <class T>
bool SaveVersionSplit(kel::XmlWriter& writer, const T& object, KelStbAttributeTable<T> table,
                      const wchar_t* className) {
  if (!SaveStart(writer, object, className)) return false;
  const bool attributes = SaveAttributes<T>(writer, object, table, className,
                                            IsVersion20(object.GetManager()) ? L"Save20" : L"Save13");
  if (!SaveEnd(writer, object, className)) return false;
  return attributes;
}

}  // namespace kel::members
