// CKelStbSecBarArrangementFoundationRC: the bar arrangement of an RC foundation section; in 2.0
// StbSecBarArrangementFoundation_RC with the cover depths.
#pragma once

#include <cfloat>
#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangement.h"

// In a 1.x document it is the plain container (no attributes, bar sets of any kind). Only Load sets the own
// fields.
class CKelStbSecBarArrangementFoundationRC : public CKelStbSecBarArrangement {
public:
  explicit CKelStbSecBarArrangementFoundationRC(CKelStbManager* pManager) : CKelStbSecBarArrangement(pManager) {}
  ~CKelStbSecBarArrangementFoundationRC() override = default;

  // 2.0: the attributes (unknown ones logged), then, unless the element is empty, the foundation bar sets in
  // place of those held; other children are logged and skipped. False as the base's Load is; the reader is
  // then at the end of this element. 1.x: the base's Load.
  bool Load(kel::XmlReader& reader) override;
  // 2.0: start tag, the attributes that are set, the bar sets, end tag; false (logged) at the first failing
  // write. 1.x: the base's Save.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName20;
  // 2.0: a header row and a value row of the attributes first; then the bar sets' rows.
  void Dump(std::FILE* file) const override;

  // A rectangular footing layer (see the base).
  bool AddBarSet(const wchar_t* szPos, const double* pDiameter, const int* pCount, const wchar_t* szStrength) {
    return CKelStbSecBarArrangement::AddBarSet(szPos, pDiameter, pCount, szStrength);
  }
  // A strip footing layer (see the base).
  bool AddBarSet(const wchar_t* szPos, const double* pDiameter, const int* pCount, const double* pPitch,
                 const wchar_t* szStrength) {
    return CKelStbSecBarArrangement::AddBarSet(szPos, pDiameter, pCount, pPitch, szStrength);
  }

  double GetDepthCoverTop() const { return m_dDepthCoverTop; }
  double GetDepthCoverBottom() const { return m_dDepthCoverBottom; }
  double GetDepthCoverSide() const { return m_dDepthCoverSide; }

  static const KelStbAttribute<CKelStbSecBarArrangementFoundationRC> kAttributes[];

private:
  double m_dDepthCoverTop = DBL_MIN;
  double m_dDepthCoverBottom = DBL_MIN;
  double m_dDepthCoverSide = DBL_MIN;
};
