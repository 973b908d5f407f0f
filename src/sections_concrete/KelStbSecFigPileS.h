// CKelStbSecFigPileS: one segment of a steel pile (straight, rotational or taper): order, length, diameters,
// thickness and steel strength.
#pragma once

#include <string>

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigPileS : public CKelStbSecFigureAbstract {
public:
  // The kind of segment, which chooses the element name and "D" against "D1" and "D2".
  enum enSegmentType : int {
    SEGMENT_STRAIGHT = 0,
    SEGMENT_ROTATIONAL = 1,
    SEGMENT_TAPER = 2,
  };

  CKelStbSecFigPileS(CKelStbManager* pManager, enSegmentType type);
  ~CKelStbSecFigPileS() override = default;

  // The segment kind's attributes, one vocabulary (others logged "CKelStbSecFigPileS::Load未対応の属性[%s]").
  // False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Every attribute of the kind, set or not. False (logged) at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  // The element name of a segment kind.
  static const wchar_t* ElementNameOf(enSegmentType type);

  // Stores the values unchanged (a null strength as empty); D2 only when it is not DBL_MIN. Always true.
  bool Set(int idOrder, double lengthPile, double d, double t, const wchar_t* strength, double d2 = DBL_MIN);
  // Adds the length to length_pile.
  void AddLengthPile(double length) { m_dLengthPile += length; }

  // (D or D1, D2, 0, 0): 1.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_STRAIGHT; }
  // The strength shows as it is, an empty one as an empty column.
  void Dump(std::FILE* file) const override;

  enSegmentType GetType() const { return m_nType; }
  int GetIdOrder() const { return m_nIdOrder; }
  double GetLengthPile() const { return m_dLengthPile; }
  // D of a straight segment, D1 of the others.
  double GetD() const { return m_dD; }
  double GetD2() const { return m_dD2; }
  double GetT() const { return m_dT; }
  const std::wstring& GetStrength() const { return m_sStrength; }

  static const KelStbAttribute<CKelStbSecFigPileS> kStraightAttributes[];
  static const KelStbAttribute<CKelStbSecFigPileS> kVaryingAttributes[];

private:
  KelStbAttributeTable<CKelStbSecFigPileS> Attributes() const;

  enSegmentType m_nType;
  int m_nIdOrder = INT_MIN;
  double m_dLengthPile = DBL_MIN;
  double m_dD = DBL_MIN;
  double m_dD2 = DBL_MIN;
  double m_dT = DBL_MIN;
  std::wstring m_sStrength;
};
