// The load shape shared by the 2.0 steel figures: attributes are optional, the parts follow as children, and
// text or other nodes among them are logged as "type =%d value =%s\n".
#pragma once

#include <string>

#include "core/KelStbAttributeTable.h"

namespace kel::steel {

// Emptiness is noted first; the attributes, when there are any, are read as LoadAttributes reads them (one
// that cannot be read fails). An empty element then logs "<class>::Load 空要素のため終了\n" and loads;
// otherwise the children as LoadChildren reads them.
template <class T>
bool LoadFigure(T& object, KelStbAttributeTable<T> table, kel::XmlReader& reader, const wchar_t* className,
                const KelStbChildLoader& loader) {
  const bool empty = reader.IsEmptyElement();
  if (reader.MoveToFirstAttribute() && !LoadAttributes<T>(object, table, reader, className)) return false;
  reader.MoveToElement();
  if (empty) {
    LogEmptyContainer(object.GetManager(), className);
    return true;
  }
  return LoadChildren(reader, object.GetManager(), className, loader, L"Load", kNodeMessageSpaced);
}

}  // namespace kel::steel
