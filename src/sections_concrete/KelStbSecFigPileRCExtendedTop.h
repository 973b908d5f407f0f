// CKelStbSecFigPileRCExtendedTop: the outline of an RC pile shaft with an enlarged top.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigPileRCExtendedTop : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigPileRCExtendedTop(CKelStbManager* pManager);
  ~CKelStbSecFigPileRCExtendedTop() override = default;

  // The three attributes, one vocabulary, read as decimals (others logged "...::Load未対応の属性[%s]"). False
  // without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Every attribute, set or not. False (logged) at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Stores the values unchanged. Always true.
  bool Set(double dExtendedTop, double dAxial, double angleExtendedTopTaper);

  // (D_axial, D_extended_top, 0, 0): 1.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_PILE_RC_EXTENDED_TOP; }
  void Dump(std::FILE* file) const override;

  double GetDExtendedTop() const { return m_dDExtendedTop; }
  double GetDAxial() const { return m_dDAxial; }
  double GetAngleExtendedTopTaper() const { return m_dAngleExtendedTopTaper; }

  static const KelStbAttribute<CKelStbSecFigPileRCExtendedTop> kAttributes[];

private:
  double m_dDExtendedTop = DBL_MIN;
  double m_dDAxial = DBL_MIN;
  double m_dAngleExtendedTopTaper = DBL_MIN;
};
