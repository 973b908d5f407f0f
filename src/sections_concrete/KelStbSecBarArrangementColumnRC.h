// CKelStbSecBarArrangementColumnRC: the bar arrangement of an RC column section; in 2.0
// StbSecBarArrangementColumn_RC with the cover depths and bar centre distances.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_concrete/KelStbSecBarArrangement.h"

// In a 1.x document it is the plain container (no attributes, bar sets of any kind). Only Load sets the own
// fields.
class CKelStbSecBarArrangementColumnRC : public CKelStbSecBarArrangement {
public:
  explicit CKelStbSecBarArrangementColumnRC(CKelStbManager* pManager) : CKelStbSecBarArrangement(pManager) {}
  ~CKelStbSecBarArrangementColumnRC() override = default;

  // 2.0: the attributes (unknown ones logged), then, unless the element is empty, the column bar sets in place
  // of those held; other children are logged and skipped. False as the base's Load is; the reader is then at
  // the end of this element. 1.x: the base's Load.
  bool Load(kel::XmlReader& reader) override;
  // 2.0: start tag, the attributes that are set, the bar sets, end tag; false (logged) at the first failing
  // write. 1.x: the base's Save.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName20;
  // 2.0: a header row and a value row of the attributes first; then the bar sets' rows.
  void Dump(std::FILE* file) const override;

  // The rectangular column set the same over the column (see the base).
  bool AddBarSet(const wchar_t* szDMain, const wchar_t* szD2ndMain, const wchar_t* szDAxial, const wchar_t* szDBand,
                 const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
                 const wchar_t* szStrengthAxial, const wchar_t* szStrengthBand, const wchar_t* szStrengthBarSpacing,
                 int nMainX1st, int nMainY1st, int nMainTotal, double dPitchBand, int nBandDirectionX,
                 int nBandDirectionY, int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd,
                 int n2ndMainY1st, int n2ndMainY2nd, int nAxial, double dPitchBarSpacing, int nBarSpacingX,
                 int nBarSpacingY) {
    return CKelStbSecBarArrangement::AddBarSet(
        szDMain, szD2ndMain, szDAxial, szDBand, szDBarSpacing, szStrengthMain, szStrength2ndMain, szStrengthAxial,
        szStrengthBand, szStrengthBarSpacing, nMainX1st, nMainY1st, nMainTotal, dPitchBand, nBandDirectionX,
        nBandDirectionY, nMainX2nd, nMainY2nd, n2ndMainX1st, n2ndMainX2nd, n2ndMainY1st, n2ndMainY2nd, nAxial,
        dPitchBarSpacing, nBarSpacingX, nBarSpacingY);
  }

  double GetDepthCoverStartX() const { return m_dDepthCoverStartX; }
  double GetDepthCoverEndX() const { return m_dDepthCoverEndX; }
  double GetDepthCoverStartY() const { return m_dDepthCoverStartY; }
  double GetDepthCoverEndY() const { return m_dDepthCoverEndY; }
  double GetInterval() const { return m_dInterval; }
  const std::wstring& GetKindCorner() const { return m_sKindCorner; }
  // 1 true, 0 false, INT_MIN unset.
  int GetIsSpiral() const { return m_nIsSpiral; }
  double GetCenterStartX() const { return m_dCenterStartX; }
  double GetCenterEndX() const { return m_dCenterEndX; }
  double GetCenterStartY() const { return m_dCenterStartY; }
  double GetCenterEndY() const { return m_dCenterEndY; }
  double GetCenterInterval() const { return m_dCenterInterval; }

  static const KelStbAttribute<CKelStbSecBarArrangementColumnRC> kAttributes[];

private:
  double m_dDepthCoverStartX = DBL_MIN;
  double m_dDepthCoverEndX = DBL_MIN;
  double m_dDepthCoverStartY = DBL_MIN;
  double m_dDepthCoverEndY = DBL_MIN;
  double m_dInterval = DBL_MIN;
  std::wstring m_sKindCorner;
  int m_nIsSpiral = INT_MIN;
  double m_dCenterStartX = DBL_MIN;
  double m_dCenterEndX = DBL_MIN;
  double m_dCenterStartY = DBL_MIN;
  double m_dCenterEndY = DBL_MIN;
  double m_dCenterInterval = DBL_MIN;
};
