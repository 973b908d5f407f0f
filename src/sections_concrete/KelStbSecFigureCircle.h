// CKelStbSecFigureCircle: a circular RC column outline of diameter D.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureCircle : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureCircle(CKelStbManager* pManager);
  ~CKelStbSecFigureCircle() override = default;

  // "D" in both versions (others logged under Load). False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write; a failed "D" is not logged.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Stores D unchanged. Always true.
  bool Set(double d);

  // D: 1.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_CIRCLE; }
  void Dump(std::FILE* file) const override;

  double GetD() const { return m_dD; }

  static const KelStbAttribute<CKelStbSecFigureCircle> kAttributes[];

private:
  double m_dD = DBL_MIN;
};
