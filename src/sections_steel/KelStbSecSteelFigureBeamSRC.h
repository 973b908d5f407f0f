// CKelStbSecSteelFigureBeamSRC: the ST-Bridge 2.0 steel figure StbSecSteelFigureBeam_SRC of an SRC beam
// section: its offset and level, the joints at the beam's ends and its steel parts, straight, tapered,
// jointed, haunched or in five types. Set, the Add operations, FindByPos and the getters come from
// CKelStbSecSteelFigureBeamBase; Set keeps the first five records and drops the others silently.
#pragma once

#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecSteelBeamSRCParts.h"
#include "sections_steel/KelStbSecSteelFigureBeamBase.h"

class CKelStbSecSteelFigureBeamSRC
    : public CKelStbSecSteelFigureBeamBase<CKelStbSecSteelBeamSRCStraight, CKelStbSecSteelBeamSRCTaper,
                                           CKelStbSecSteelBeamSRCJoint, CKelStbSecSteelBeamSRCHaunch,
                                           CKelStbSecSteelBeamSRCFiveTypes> {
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

  // 0.0 until given.
  double GetOffset() const { return m_dOffset; }
  double GetLevel() const { return m_dLevel; }

  // The rows of every part (Straight, Taper, Joint, Haunch, FiveTypes), then the figure's own header and
  // value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureBeamSRC> kAttributes[];

private:
  double m_dOffset = 0.0;
  double m_dLevel = 0.0;
};
