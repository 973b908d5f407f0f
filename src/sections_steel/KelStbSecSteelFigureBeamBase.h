// CKelStbSecSteelFigureBeamBase: what the 2.0 steel figures of S and SRC beams share: the joints at the beam's
// ends and the five part lists (Straight, Taper, Joint, Haunch, FiveTypes), filled from records, searched by
// position, loaded, saved and dumped. Each figure adds its element name, its table and its own attributes.
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbManager.h"
#include "core/KelStbXml.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBeamSAbstract.h"
#include "sections_steel/KelStbSecSteelPartList.h"

template <class Straight, class Taper, class Joint, class Haunch, class FiveTypes>
class CKelStbSecSteelFigureBeamBase : public CKelStbElement {
public:
  // Both joint ids take their arguments (INT_MIN makes them unset). No record (a null or empty list) adds
  // nothing. One record, or kind 0: one Straight part of the first record. Otherwise one part per record, at
  // most five: FiveTypes when there are more than four records or the kind is 4, else Taper for kind 1,
  // Haunch for kind 3 and Joint for any other kind. Records past the fifth are dropped: the S figure logs
  // each, the SRC figure drops them silently. The parts are added to those already held. False only when a
  // part's Set fails (it never does).
  bool Set(const std::vector<stStbSecSteelBeam>* pRecords, int nKind, int nJointIdStart, int nJointIdEnd) {
    m_nJointIdStart = nJointIdStart;
    m_nJointIdEnd = nJointIdEnd;
    if (!pRecords || pRecords->empty()) return true;
    const std::vector<stStbSecSteelBeam>& records = *pRecords;
    // A straight beam has one shape over its whole length: the other records do not apply to it.
    if (records.size() == 1 || nKind == kKindStraight) return AddStraight(records.front());
    const bool fiveTypes = records.size() > 4 || nKind == kKindFiveTypes;
    for (size_t index = 0; index < records.size(); ++index) {
      const stStbSecSteelBeam& record = records[index];
      if (index >= kMaxParts) {
        if (!m_dropLogClass) break;
        // The figure has no place for a sixth part; say which records are not kept rather than lose them
        // silently.
        if (m_pManager)
          m_pManager->LogPrintf(L"%s::Set 5件を超える鋼材を無視[%s][%s]\n", m_dropLogClass,
                                record.pos.c_str(), record.shape.c_str());
        continue;
      }
      bool added = false;
      if (fiveTypes)
        added = AddFiveTypes(record);
      else if (nKind == kKindTaper)
        added = AddTaper(record);
      else if (nKind == kKindHaunch)
        added = AddHaunch(record);
      else
        added = AddJoint(record);
      if (!added) return false;
    }
    return true;
  }

  // A new part of that variant filled from the record, appended to its list. True.
  bool AddStraight(const stStbSecSteelBeam& record) { return AddTo(m_straights, record); }
  bool AddTaper(const stStbSecSteelBeam& record) { return AddTo(m_tapers, record); }
  bool AddJoint(const stStbSecSteelBeam& record) { return AddTo(m_joints, record); }
  bool AddHaunch(const stStbSecSteelBeam& record) { return AddTo(m_haunches, record); }
  bool AddFiveTypes(const stStbSecSteelBeam& record) { return AddTo(m_fiveTypes, record); }

  // The first Straight part whatever pos is; without one, the first part of the first non-empty list of
  // Joint, Haunch, FiveTypes and Taper whose pos equals szPos exactly (case-sensitive), the other lists
  // unsearched. Null when nothing matches, for no part at all and for a null szPos. Owned by the figure.
  CKelStbSecSteelBeamSAbstract* FindByPos(const wchar_t* szPos) const {
    if (!m_straights.empty()) return m_straights.front().get();
    if (!szPos) return nullptr;
    if (!m_joints.empty()) return FindIn(m_joints, szPos);
    if (!m_haunches.empty()) return FindIn(m_haunches, szPos);
    if (!m_fiveTypes.empty()) return FindIn(m_fiveTypes, szPos);
    return FindIn(m_tapers, szPos);
  }

  // INT_MIN until given.
  int GetJointIdStart() const { return m_nJointIdStart; }
  int GetJointIdEnd() const { return m_nJointIdEnd; }
  const std::vector<std::unique_ptr<Straight>>& GetStraights() const { return m_straights; }
  const std::vector<std::unique_ptr<Taper>>& GetTapers() const { return m_tapers; }
  const std::vector<std::unique_ptr<Joint>>& GetJoints() const { return m_joints; }
  const std::vector<std::unique_ptr<Haunch>>& GetHaunches() const { return m_haunches; }
  const std::vector<std::unique_ptr<FiveTypes>>& GetFiveTypes() const { return m_fiveTypes; }

protected:
  // dropLogClass: the class the records Set drops are logged under; null drops them silently.
  CKelStbSecSteelFigureBeamBase(CKelStbManager* pManager, const wchar_t* dropLogClass)
      : CKelStbElement(pManager), m_dropLogClass(dropLogClass) {}

  // A part of one of the five names appended to its list; Unknown for any other name.
  ChildResult LoadPart(const std::wstring& name, kel::XmlReader& reader) {
    if (IsSameName(name, Straight::ElementName)) return LoadListChild(m_straights, m_pManager, reader);
    if (IsSameName(name, Taper::ElementName)) return LoadListChild(m_tapers, m_pManager, reader);
    if (IsSameName(name, Joint::ElementName)) return LoadListChild(m_joints, m_pManager, reader);
    if (IsSameName(name, Haunch::ElementName)) return LoadListChild(m_haunches, m_pManager, reader);
    if (IsSameName(name, FiveTypes::ElementName)) return LoadListChild(m_fiveTypes, m_pManager, reader);
    return ChildResult::Unknown;
  }

  // The parts list by list: Straight, Taper, Joint, Haunch, FiveTypes; false at the first failing write.
  bool SaveParts(kel::XmlWriter& writer) const {
    return SaveList(writer, m_straights) && SaveList(writer, m_tapers) && SaveList(writer, m_joints) &&
           SaveList(writer, m_haunches) && SaveList(writer, m_fiveTypes);
  }

  // The rows of every part, list by list as they are saved.
  void DumpParts(std::FILE* file) const {
    for (const auto& part : m_straights) part->Dump(file);
    for (const auto& part : m_tapers) part->Dump(file);
    for (const auto& part : m_joints) part->Dump(file);
    for (const auto& part : m_haunches) part->Dump(file);
    for (const auto& part : m_fiveTypes) part->Dump(file);
  }

  int m_nJointIdStart = INT_MIN;
  int m_nJointIdEnd = INT_MIN;

private:
  // The figure kinds of Set.
  static constexpr int kKindStraight = 0;
  static constexpr int kKindTaper = 1;
  static constexpr int kKindHaunch = 3;
  static constexpr int kKindFiveTypes = 4;
  // A figure holds at most five parts of one arrangement.
  static constexpr size_t kMaxParts = 5;

  template <class Part>
  bool AddTo(std::vector<std::unique_ptr<Part>>& list, const stStbSecSteelBeam& record) {
    return kel::steel::AppendFromRecord(list, m_pManager, record);
  }

  template <class Part>
  static CKelStbSecSteelBeamSAbstract* FindIn(const std::vector<std::unique_ptr<Part>>& list, const wchar_t* szPos) {
    for (const std::unique_ptr<Part>& part : list)
      if (part->GetPos() == szPos) return part.get();
    return nullptr;
  }

  const wchar_t* m_dropLogClass;
  std::vector<std::unique_ptr<Straight>> m_straights;
  std::vector<std::unique_ptr<Taper>> m_tapers;
  std::vector<std::unique_ptr<Joint>> m_joints;
  std::vector<std::unique_ptr<Haunch>> m_haunches;
  std::vector<std::unique_ptr<FiveTypes>> m_fiveTypes;
};
