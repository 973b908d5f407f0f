// CKelStbSecSteelFigureSBase: what the 2.0 steel figures of S columns and braces share: the three part lists
// (Same, NotSame, ThreeTypes), filled from records, the parts GetFigures chooses, loading, saving and dumping
// them. Each figure adds its element name, its table, its attributes and its Set.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbXml.h"
#include "sections_steel/KelStbSecSteelPartList.h"

template <class Record, class Abstract, class Same, class NotSame, class ThreeTypes>
class CKelStbSecSteelFigureSBase : public CKelStbElement {
public:
  // Deletes the Same, then the NotSame, then the ThreeTypes parts.
  ~CKelStbSecSteelFigureSBase() override {
    m_same.clear();
    m_notSame.clear();
    m_threeTypes.clear();
  }

  // Each creates a part of that variant from the record and appends it; the part's Set's result (true).
  bool AddSame(const Record& record) { return kel::steel::AppendFromRecord(m_same, m_pManager, record); }
  bool AddNotSame(const Record& record) { return kel::steel::AppendFromRecord(m_notSame, m_pManager, record); }
  bool AddThreeTypes(const Record& record) {
    return kel::steel::AppendFromRecord(m_threeTypes, m_pManager, record);
  }

  // A new list of the parts (owned by the figure): the first Same part alone when there is one, else every
  // NotSame part, else every ThreeTypes part (perhaps none).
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

  const std::vector<std::unique_ptr<Same>>& GetSame() const { return m_same; }
  const std::vector<std::unique_ptr<NotSame>>& GetNotSame() const { return m_notSame; }
  const std::vector<std::unique_ptr<ThreeTypes>>& GetThreeTypes() const { return m_threeTypes; }

protected:
  explicit CKelStbSecSteelFigureSBase(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // One record makes a Same part, two NotSame parts, three or more ThreeTypes parts of the first three;
  // appended to those the figure holds. False only when a part's Set fails.
  bool SetParts(std::span<const Record> records) {
    if (records.empty()) return true;
    if (records.size() == 1) return AddSame(records[0]);
    if (records.size() == 2) return AddNotSame(records[0]) && AddNotSame(records[1]);
    for (const Record& record : records.first(3))
      if (!AddThreeTypes(record)) return false;
    return true;
  }

  // A part of one of the three names appended to its list; Unknown for any other name.
  ChildResult LoadPart(const std::wstring& name, kel::XmlReader& reader) {
    if (IsSameName(name, Same::ElementName)) return LoadListChild(m_same, m_pManager, reader);
    if (IsSameName(name, NotSame::ElementName)) return LoadListChild(m_notSame, m_pManager, reader);
    if (IsSameName(name, ThreeTypes::ElementName)) return LoadListChild(m_threeTypes, m_pManager, reader);
    return ChildResult::Unknown;
  }

  // The Same, NotSame and ThreeTypes parts; false at the first failing write.
  bool SaveParts(kel::XmlWriter& writer) const {
    return SaveList(writer, m_same) && SaveList(writer, m_notSame) && SaveList(writer, m_threeTypes);
  }

  // The rows of every part, list by list as they are saved.
  void DumpParts(std::FILE* file) const {
    for (const auto& part : m_same) part->Dump(file);
    for (const auto& part : m_notSame) part->Dump(file);
    for (const auto& part : m_threeTypes) part->Dump(file);
  }

private:
  std::vector<std::unique_ptr<Same>> m_same;
  std::vector<std::unique_ptr<NotSame>> m_notSame;
  std::vector<std::unique_ptr<ThreeTypes>> m_threeTypes;
};
