// The three part lists of a steel figure of an S column or brace (Same, NotSame, ThreeTypes), with what the
// figures share of them: filling from records, the parts GetFigures chooses, loading, saving and dumping.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbXml.h"

namespace kel::steel {

template <class Record, class Abstract, class Same, class NotSame, class ThreeTypes>
class FigureParts {
public:
  template <class Part>
  static bool AddTo(std::vector<std::unique_ptr<Part>>& list, CKelStbManager* manager, const Record& record) {
    auto part = std::make_unique<Part>(manager);
    if (!part->Set(record)) return false;
    list.push_back(std::move(part));
    return true;
  }

  // One record makes a Same part, two NotSame parts, three or more ThreeTypes parts of the first three.
  bool Set(CKelStbManager* manager, std::span<const Record> records) {
    if (records.empty()) return true;
    if (records.size() == 1) return AddTo(m_same, manager, records[0]);
    if (records.size() == 2) return AddTo(m_notSame, manager, records[0]) && AddTo(m_notSame, manager, records[1]);
    for (const Record& record : records.first(3))
      if (!AddTo(m_threeTypes, manager, record)) return false;
    return true;
  }

  // The first Same part alone; else every NotSame part; else every ThreeTypes part (perhaps none).
  std::vector<Abstract*> GetFigures() const {
    std::vector<Abstract*> figures;
    if (!m_same.empty()) {
      figures.push_back(m_same.front().get());
      return figures;
    }
    if (!m_notSame.empty()) {
      for (const auto& part : m_notSame) figures.push_back(part.get());
      return figures;
    }
    for (const auto& part : m_threeTypes) figures.push_back(part.get());
    return figures;
  }

  ChildResult LoadChild(const std::wstring& name, kel::XmlReader& reader, CKelStbManager* manager) {
    if (IsSameName(name, Same::ElementName)) return LoadListChild(m_same, manager, reader);
    if (IsSameName(name, NotSame::ElementName)) return LoadListChild(m_notSame, manager, reader);
    if (IsSameName(name, ThreeTypes::ElementName)) return LoadListChild(m_threeTypes, manager, reader);
    return ChildResult::Unknown;
  }

  bool Save(kel::XmlWriter& writer) const {
    return SaveList(writer, m_same) && SaveList(writer, m_notSame) && SaveList(writer, m_threeTypes);
  }

  void Dump(std::FILE* file) const {
    for (const auto& part : m_same) part->Dump(file);
    for (const auto& part : m_notSame) part->Dump(file);
    for (const auto& part : m_threeTypes) part->Dump(file);
  }

  std::vector<std::unique_ptr<Same>> m_same;
  std::vector<std::unique_ptr<NotSame>> m_notSame;
  std::vector<std::unique_ptr<ThreeTypes>> m_threeTypes;
};

}  // namespace kel::steel
