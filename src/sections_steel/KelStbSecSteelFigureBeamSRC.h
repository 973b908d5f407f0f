// CKelStbSecSteelFigureBeamSRC: the ST-Bridge 2.0 steel figure StbSecSteelFigureBeam_SRC of an SRC beam
// section: its offset and level, the joints at the beam's ends and its steel parts, straight, tapered,
// jointed, haunched or in five types.
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelBeamSRCParts.h"

class CKelStbSecSteelFigureBeamSRC : public CKelStbElement {
public:
  explicit CKelStbSecSteelFigureBeamSRC(CKelStbManager* pManager);
  ~CKelStbSecSteelFigureBeamSRC() override;

  // An element without attributes loads. Parts of the five names are appended to their lists in document
  // order; a part that fails to load fails the figure and is not kept. Other children are logged and skipped.
  bool Load(kel::XmlReader& reader) override;
  // Offset and level outside the band -0.0001..0.0001, the joint ids when set, then the parts list by list:
  // Straight, Taper, Joint, Haunch, FiveTypes.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelFigureBeam_SRC" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Both joint ids take their arguments (INT_MIN makes them unset). No record (a null or empty list) adds
  // nothing. One record, or kind 0: one Straight part of the first record. Otherwise one part per record, at
  // most the first five: FiveTypes when there are more than four records or the kind is 4, else Taper for
  // kind 1, Haunch for kind 3 and Joint for any other kind. The parts are added to those already held. The
  // result is that of the last add (true).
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

  // 0.0 and INT_MIN until given.
  double GetOffset() const { return m_dOffset; }
  double GetLevel() const { return m_dLevel; }
  int GetJointIdStart() const { return m_nJointIdStart; }
  int GetJointIdEnd() const { return m_nJointIdEnd; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCStraight>>& GetStraights() const { return m_straights; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCTaper>>& GetTapers() const { return m_tapers; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCJoint>>& GetJoints() const { return m_joints; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCHaunch>>& GetHaunches() const { return m_haunches; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCFiveTypes>>& GetFiveTypes() const { return m_fiveTypes; }

  // The rows of every part (Straight, Taper, Joint, Haunch, FiveTypes), then the figure's own header and
  // value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureBeamSRC> kAttributes[];

private:
  double m_dOffset = 0.0;
  double m_dLevel = 0.0;
  int m_nJointIdStart = INT_MIN;
  int m_nJointIdEnd = INT_MIN;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCStraight>> m_straights;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCTaper>> m_tapers;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCJoint>> m_joints;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCHaunch>> m_haunches;
  std::vector<std::unique_ptr<CKelStbSecSteelBeamSRCFiveTypes>> m_fiveTypes;
};
