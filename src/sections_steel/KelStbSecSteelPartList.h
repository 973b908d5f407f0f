// The list operations the steel sections and figures run on their entries and parts: appending one filled
// from a record, and the search by position.
#pragma once

#include <memory>
#include <vector>

#include "core/KelStbXml.h"

class CKelStbManager;

namespace kel::steel {

// A new element of the list's class with the manager, filled by its Set from the record and appended when
// Set succeeds (else dropped); Set's result.
template <class C, class Record>
bool AppendFromRecord(std::vector<std::unique_ptr<C>>& list, CKelStbManager* manager,
                      const Record& record) {
  auto element = std::make_unique<C>(manager);
  if (!element->Set(record)) return false;
  list.push_back(std::move(element));
  return true;
}

// The first element whose pos equals szPos ignoring case; null when none does and for a null szPos.
template <class C>
C* FindByPosIgnoringCase(const std::vector<std::unique_ptr<C>>& list, const wchar_t* szPos) {
  if (!szPos) return nullptr;
  for (const std::unique_ptr<C>& element : list)
    if (IsSameName(element->GetPos(), szPos)) return element.get();
  return nullptr;
}

}  // namespace kel::steel
