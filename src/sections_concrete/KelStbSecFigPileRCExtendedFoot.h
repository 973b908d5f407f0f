// CKelStbSecFigPileRCExtendedFoot: the outline of an RC pile shaft with an enlarged foot.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigPileRCExtendedFoot : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigPileRCExtendedFoot(CKelStbManager* pManager);
  ~CKelStbSecFigPileRCExtendedFoot() override = default;

  // The four attributes, one vocabulary, read as decimals (others logged "...::Load未対応の属性[%s]"). False
  // without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Every attribute, set or not. False (logged) at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Stores the values unchanged. Always true.
  bool Set(double dAxial, double dExtendedFoot, double lengthExtendedFoot, double angleExtendedFootTaper);

  // (D_axial, D_extended_foot, length_extended_foot, angle_extended_foot_taper): 1.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_PILE_RC_EXTENDED_FOOT; }
  void Dump(std::FILE* file) const override;

  double GetDAxial() const { return m_dDAxial; }
  double GetDExtendedFoot() const { return m_dDExtendedFoot; }
  double GetLengthExtendedFoot() const { return m_dLengthExtendedFoot; }
  double GetAngleExtendedFootTaper() const { return m_dAngleExtendedFootTaper; }

  static const KelStbAttribute<CKelStbSecFigPileRCExtendedFoot> kAttributes[];

private:
  double m_dDAxial = DBL_MIN;
  double m_dDExtendedFoot = DBL_MIN;
  double m_dLengthExtendedFoot = DBL_MIN;
  double m_dAngleExtendedFootTaper = DBL_MIN;
};
