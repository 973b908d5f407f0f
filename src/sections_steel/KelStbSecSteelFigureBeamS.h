// CKelStbSecSteelFigureBeamS: the ST-Bridge 2.0 steel figure StbSecSteelFigureBeam_S of a steel beam section:
// the joints at the beam's ends and its steel parts, straight, tapered, jointed, haunched or in five types.
// Set, the Add operations, FindByPos and the getters come from CKelStbSecSteelFigureBeamBase; Set logs each
// record it drops past the fifth.
#pragma once

#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecSteelBeamSFiveTypes.h"
#include "sections_steel/KelStbSecSteelBeamSHaunch.h"
#include "sections_steel/KelStbSecSteelBeamSJoint.h"
#include "sections_steel/KelStbSecSteelBeamSStraight.h"
#include "sections_steel/KelStbSecSteelBeamSTaper.h"
#include "sections_steel/KelStbSecSteelFigureBeamBase.h"

class CKelStbSecSteelFigureBeamS
    : public CKelStbSecSteelFigureBeamBase<CKelStbSecSteelBeamSStraight, CKelStbSecSteelBeamSTaper,
                                           CKelStbSecSteelBeamSJoint, CKelStbSecSteelBeamSHaunch,
                                           CKelStbSecSteelBeamSFiveTypes> {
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

  // The rows of every part (Straight, Taper, Joint, Haunch, FiveTypes), then the figure's own header and
  // value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureBeamS> kAttributes[];
};
