// The five part lists of a steel figure of an S or SRC beam (Straight, Taper, Joint, Haunch, FiveTypes), with
// what the two figures share of them: filling from records, the search by position, loading, saving, dumping.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"
#include "core/KelStbXml.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBeamSAbstract.h"

namespace kel::steel {

template <class Straight, class Taper, class Joint, class Haunch, class FiveTypes>
class BeamFigureParts {
public:
  template <class Part>
  static bool AddTo(std::vector<std::unique_ptr<Part>>& list, CKelStbManager* manager,
                    const stStbSecSteelBeam& record) {
    auto part = std::make_unique<Part>(manager);
    if (!part->Set(record)) return false;
    list.push_back(std::move(part));
    return true;
  }

  // No record adds nothing. One record, or kind 0: one Straight part of the first record. Otherwise one part
  // per record, at most five: FiveTypes when there are more than four records or the kind is 4, else Taper
  // for kind 1, Haunch for kind 3 and Joint for any other kind. The first part that fails stops the filling
  // (false). Records past the fifth are dropped, each logged under "<droppedLogClass>::Set" when that is
  // given, silently when it is null.
  bool Set(CKelStbManager* manager, const std::vector<stStbSecSteelBeam>* pRecords, int nKind,
           const wchar_t* droppedLogClass) {
    if (!pRecords || pRecords->empty()) return true;
    const std::vector<stStbSecSteelBeam>& records = *pRecords;
    // A straight beam has one shape over its whole length: the other records do not apply to it.
    if (records.size() == 1 || nKind == kKindStraight) return AddTo(m_straights, manager, records.front());
    const bool fiveTypes = records.size() > 4 || nKind == kKindFiveTypes;
    for (size_t index = 0; index < records.size(); ++index) {
      const stStbSecSteelBeam& record = records[index];
      if (index >= kMaxParts) {
        if (!droppedLogClass) break;
        if (manager)
          manager->LogPrintf(L"%s::Set 5件を超える鋼材を無視[%s][%s]\n", droppedLogClass, record.pos.c_str(),
                             record.shape.c_str());
        continue;
      }
      bool added = false;
      if (fiveTypes)
        added = AddTo(m_fiveTypes, manager, record);
      else if (nKind == kKindTaper)
        added = AddTo(m_tapers, manager, record);
      else if (nKind == kKindHaunch)
        added = AddTo(m_haunches, manager, record);
      else
        added = AddTo(m_joints, manager, record);
      if (!added) return false;
    }
    return true;
  }

  // The first Straight part whatever pos is; without one, the first part of the first non-empty list of
  // Joint, Haunch, FiveTypes and Taper whose pos equals szPos exactly, the other lists unsearched.
  CKelStbSecSteelBeamSAbstract* FindByPos(const wchar_t* szPos) const {
    if (!m_straights.empty()) return m_straights.front().get();
    if (!szPos) return nullptr;
    if (!m_joints.empty()) return FindIn(m_joints, szPos);
    if (!m_haunches.empty()) return FindIn(m_haunches, szPos);
    if (!m_fiveTypes.empty()) return FindIn(m_fiveTypes, szPos);
    return FindIn(m_tapers, szPos);
  }

  ChildResult LoadChild(const std::wstring& name, kel::XmlReader& reader, CKelStbManager* manager) {
    if (IsSameName(name, Straight::ElementName)) return LoadListChild(m_straights, manager, reader);
    if (IsSameName(name, Taper::ElementName)) return LoadListChild(m_tapers, manager, reader);
    if (IsSameName(name, Joint::ElementName)) return LoadListChild(m_joints, manager, reader);
    if (IsSameName(name, Haunch::ElementName)) return LoadListChild(m_haunches, manager, reader);
    if (IsSameName(name, FiveTypes::ElementName)) return LoadListChild(m_fiveTypes, manager, reader);
    return ChildResult::Unknown;
  }

  bool Save(kel::XmlWriter& writer) const {
    return SaveList(writer, m_straights) && SaveList(writer, m_tapers) && SaveList(writer, m_joints) &&
           SaveList(writer, m_haunches) && SaveList(writer, m_fiveTypes);
  }

  void Dump(std::FILE* file) const {
    for (const auto& part : m_straights) part->Dump(file);
    for (const auto& part : m_tapers) part->Dump(file);
    for (const auto& part : m_joints) part->Dump(file);
    for (const auto& part : m_haunches) part->Dump(file);
    for (const auto& part : m_fiveTypes) part->Dump(file);
  }

  std::vector<std::unique_ptr<Straight>> m_straights;
  std::vector<std::unique_ptr<Taper>> m_tapers;
  std::vector<std::unique_ptr<Joint>> m_joints;
  std::vector<std::unique_ptr<Haunch>> m_haunches;
  std::vector<std::unique_ptr<FiveTypes>> m_fiveTypes;

private:
  // The figure kinds of Set.
  static constexpr int kKindStraight = 0;
  static constexpr int kKindTaper = 1;
  static constexpr int kKindHaunch = 3;
  static constexpr int kKindFiveTypes = 4;
  // A figure holds at most five parts of one arrangement.
  static constexpr size_t kMaxParts = 5;

  template <class Part>
  static CKelStbSecSteelBeamSAbstract* FindIn(const std::vector<std::unique_ptr<Part>>& list, const wchar_t* szPos) {
    for (const std::unique_ptr<Part>& part : list)
      if (part->GetPos() == szPos) return part.get();
    return nullptr;
  }
};

}  // namespace kel::steel
