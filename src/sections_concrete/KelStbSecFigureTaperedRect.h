// CKelStbSecFigureTaperedRect: a rectangular footing whose depth tapers from the base to the tip.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureTaperedRect : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureTaperedRect(CKelStbManager* pManager);
  ~CKelStbSecFigureTaperedRect() override = default;

  // The attributes of the version (others logged under Load13 or Load20). False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, the attributes of the version (Save13 or Save20), end tag. False when a write fails; the
  // element is closed even after a failed attribute.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Stores the four values unchanged. Always true.
  bool Set(double widthX, double widthY, double depthBase, double depthTip);

  // Width X, width Y, depth at the base and at the tip: 4.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_TAPERED_RECT; }
  void Dump(std::FILE* file) const override;

  double GetWidthX() const { return m_dWidthX; }
  double GetWidthY() const { return m_dWidthY; }
  double GetDepthBase() const { return m_dDepthBase; }
  double GetDepthTip() const { return m_dDepthTip; }

  static const KelStbAttribute<CKelStbSecFigureTaperedRect> kAttributes[];

private:
  double m_dWidthX = DBL_MIN;
  double m_dWidthY = DBL_MIN;
  double m_dDepthBase = DBL_MIN;
  double m_dDepthTip = DBL_MIN;
};
