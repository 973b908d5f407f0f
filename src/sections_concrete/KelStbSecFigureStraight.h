// CKelStbSecFigureStraight: the outline of a straight RC beam, its width and depth.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureStraight : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureStraight(CKelStbManager* pManager);
  ~CKelStbSecFigureStraight() override = default;

  // "width" and "depth" in both versions (others logged under Load). False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // False (logged) at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  // The 1.x name is also the 1.x name of the straight RC pile.
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Stores both values unchanged. Always true.
  bool Set(double width, double depth);

  // Width and depth: 2.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_STRAIGHT; }
  void Dump(std::FILE* file) const override;

  double GetWidth() const { return m_dWidth; }
  double GetDepth() const { return m_dDepth; }

  static const KelStbAttribute<CKelStbSecFigureStraight> kAttributes[];

private:
  double m_dWidth = DBL_MIN;
  double m_dDepth = DBL_MIN;
};
