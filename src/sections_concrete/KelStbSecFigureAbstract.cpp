// The shared pieces of the concrete outlines.
#include "sections_concrete/KelStbSecFigureAbstract.h"

#include "core/KelStbManager.h"

namespace kel::sections {

KelStbAttributeHook UnknownAttributeWithoutBlank(CKelStbManager* manager, const wchar_t* className) {
  return [manager, className](const std::wstring& name, const std::wstring&) {
    if (manager) manager->LogPrintf(L"%s::Load未対応の属性[%s]\n", className, name.c_str());
    return true;
  };
}

}  // namespace kel::sections
