// CKelStbSecFigureOctagon: a rectangular footing with four chamfered corners.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureOctagon : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureOctagon(CKelStbManager* pManager);
  ~CKelStbSecFigureOctagon() override = default;

  // The attributes of the version (others logged under Load13 or Load20). False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, all eleven attributes of the version (Save13 or Save20), end tag. False when a write fails;
  // the element is closed even after a failed attribute.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Stores every value unchanged (note the depth before the chamfers). Always true.
  bool Set(double widthX, double widthY, double depth, double chamfer1X, double chamfer1Y, double chamfer2X,
           double chamfer2Y, double chamfer3X, double chamfer3Y, double chamfer4X, double chamfer4Y);

  // Width X, width Y and depth: 3.
  int GetSize(double* sizes) const override;
  // The corner pairs in the order 4, 3, 1, 2: 4.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_OCTAGON; }
  void Dump(std::FILE* file) const override;

  double GetWidthX() const { return m_dWidthX; }
  double GetWidthY() const { return m_dWidthY; }
  double GetDepth() const { return m_dDepth; }
  // The chamfer of corner 1 to 4; DBL_MIN for any other corner.
  double GetChamferX(int corner) const;
  double GetChamferY(int corner) const;

  static const KelStbAttribute<CKelStbSecFigureOctagon> kAttributes[];

private:
  double m_dWidthX = DBL_MIN;
  double m_dWidthY = DBL_MIN;
  double m_dChamfer1X = DBL_MIN;
  double m_dChamfer1Y = DBL_MIN;
  double m_dChamfer2X = DBL_MIN;
  double m_dChamfer2Y = DBL_MIN;
  double m_dChamfer3X = DBL_MIN;
  double m_dChamfer3Y = DBL_MIN;
  double m_dChamfer4X = DBL_MIN;
  double m_dChamfer4Y = DBL_MIN;
  double m_dDepth = DBL_MIN;
};
