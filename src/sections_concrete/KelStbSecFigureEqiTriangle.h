// CKelStbSecFigureEqiTriangle: an equilateral triangular footing with cut corners: base width B, chamfer
// width C and depth.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureEqiTriangle : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureEqiTriangle(CKelStbManager* pManager);
  ~CKelStbSecFigureEqiTriangle() override = default;

  // The attributes of the version (others logged under Load13 or Load20). False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, the attributes of the version (Save13 or Save20), end tag. False when a write fails; the
  // element is closed even after a failed attribute.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  // A second 1.x name that is read as well; the element is written back under ElementName13.
  static const wchar_t* const ElementNameAlias13;
  static const wchar_t* const ElementName20;

  // Stores the three values unchanged. Always true.
  bool Set(double b, double c, double depth);

  // Overall width cos(a)·C·2 + B, height tan(a)·((C·2 + B − C)·0.5) and depth, with a = π/3: 3.
  int GetSize(double* sizes) const override;
  // (cos(a)·B, sin(a)·B) twice, then (cos(a)·C, sin(a)·C) twice: 4.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_EQUI_TRIANGLE; }
  void Dump(std::FILE* file) const override;

  double GetB() const { return m_dB; }
  double GetC() const { return m_dC; }
  double GetDepth() const { return m_dDepth; }

  static const KelStbAttribute<CKelStbSecFigureEqiTriangle> kAttributes[];

private:
  double m_dB = DBL_MIN;
  double m_dC = DBL_MIN;
  double m_dDepth = DBL_MIN;
};
