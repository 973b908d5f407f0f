// CKelStbSecSteelFigureBeamS: the ST-Bridge 2.0 steel figure StbSecSteelFigureBeam_S of a steel beam section:
// the joints at the beam's ends and its steel parts, straight, tapered, jointed, haunched or in five types.
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBeamSFiveTypes.h"
#include "sections_steel/KelStbSecSteelBeamSHaunch.h"
#include "sections_steel/KelStbSecSteelBeamSJoint.h"
#include "sections_steel/KelStbSecSteelBeamSStraight.h"
#include "sections_steel/KelStbSecSteelBeamSTaper.h"

class CKelStbSecSteelFigureBeamS : public CKelStbElement {
public:
  explicit CKelStbSecSteelFigureBeamS(CKelStbManager* pManager);
  ~CKelStbSecSteelFigureBeamS() override;

  // An element without attributes loads. Parts of the five names are appended to their lists in document
  // order; a part that fails to load fails the figure and is not kept. Other children are logged and skipped.
  bool Load(kel::XmlReader& reader) override;
  // The joint ids when set, then the parts list by list: Straight, Taper, Joint, Haunch, FiveTypes.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelFigureBeam_S" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Both joint ids take their arguments (INT_MIN makes them unset). No record (a null or empty list) adds
  // nothing. One record, or kind 0: one Straight part of the first record. Otherwise one part per record, at
  // most five: FiveTypes when there are more than four records or the kind is 4, else Taper for kind 1,
  // Haunch for kind 3 and Joint for any other kind. Records past the fifth are logged as dropped. The parts
  // are added to those already held. Always true.
  bool Set(const std::vector<stStbSecSteelBeam>* pRecords, int nKind, int nJointIdStart, int nJointIdEnd);

  // A new part of that variant filled from the record, appended to its list. True.
  bool AddStraight(const stStbSecSteelBeam& record);
  bool AddTaper(const stStbSecSteelBeam& record);
  bool AddJoint(const stStbSecSteelBeam& record);
  bool AddHaunch(const stStbSecSteelBeam& record);
  bool AddFiveTypes(const stStbSecSteelBeam& record);

  // The first Straight part whatever pos is; without one, the first part of the first non-empty list of
  // Joint, Haunch, FiveTypes and Taper whose pos equals szPos exactly (case-sensitive), the other lists
  // unsearched. Null when nothing matches, for no part at all and for a null szPos. Owned by the figure.
  CKelStbSecSteelBeamSAbstract* FindByPos(const wchar_t* szPos) const;

  // INT_MIN until given.
  int GetJointIdStart() const { return m_nJointIdStart; }
  int GetJointIdEnd() const { return m_nJointIdEnd; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSStraight>>& GetStraights() const { return m_straights; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSTaper>>& GetTapers() const { return m_tapers; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSJoint>>& GetJoints() const { return m_joints; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSHaunch>>& GetHaunches() const { return m_haunches; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSFiveTypes>>& GetFiveTypes() const { return m_fiveTypes; }

  // The rows of every part (Straight, Taper, Joint, Haunch, FiveTypes), then the figure's own header and
  // value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureBeamS> kAttributes[];

private:
  int m_nJointIdStart = INT_MIN;
  int m_nJointIdEnd = INT_MIN;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSStraight>> m_straights;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSTaper>> m_tapers;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSJoint>> m_joints;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSHaunch>> m_haunches;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSFiveTypes>> m_fiveTypes;
};
