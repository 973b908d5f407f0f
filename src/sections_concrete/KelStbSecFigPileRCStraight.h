// CKelStbSecFigPileRCStraight: the outline of a straight RC pile shaft of diameter D.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigPileRCStraight : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigPileRCStraight(CKelStbManager* pManager);
  ~CKelStbSecFigPileRCStraight() override = default;

  // "D" in both versions, read as a decimal (others logged "...::Load未対応の属性[%s]"). False without any
  // attribute.
  bool Load(kel::XmlReader& reader) override;
  // "D" only when set. False (logged) at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  // 1.x: the name of the beam's straight outline, which the figure tells apart by its parent tag.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName20;

  // Stores D unchanged. Always true.
  bool Set(double d);

  // (D, 0, 0, 0): 1.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_STRAIGHT; }
  void Dump(std::FILE* file) const override;

  double GetD() const { return m_dD; }

  static const KelStbAttribute<CKelStbSecFigPileRCStraight> kAttributes[];

private:
  double m_dD = DBL_MIN;
};
