// CKelStbSecFigureRect: a rectangular outline of an RC column, of a footing, or read from ST-Bridge 1.x.
#pragma once

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureRect : public CKelStbSecFigureAbstract {
public:
  // The use of the rectangle: it chooses the 2.0 element name and whether "depth" is written.
  enum enSecFigRectType : int {
    SFRT_OTHER = 0,                // any rectangle or triangle read from ST-Bridge 1.x
    SFRT_FOUNDATION_RECT = 1,      // rectangular footing
    SFRT_FOUNDATION_TRIANGLE = 2,  // triangular footing
    SFRT_COLUMN_RC_RECT = 3,       // rectangular RC column: no depth written
  };

  CKelStbSecFigureRect(CKelStbManager* pManager, enSecFigRectType type);
  ~CKelStbSecFigureRect() override = default;

  // The attributes of the version (others logged under Load13 or Load20). False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, the attributes of the version (Save13 or Save20; the column use writes no "depth"), end tag.
  // False when a write fails; the element is closed even after a failed attribute.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  // The 2.0 element name of a rectangle of that use ("StbSecRect" for a use without one).
  static const wchar_t* ElementName20(enSecFigRectType type);
  static const wchar_t* const ElementName13;

  // Stores the three values unchanged. Always true.
  bool Set(double widthX, double widthY, double depth);

  // Width X, width Y and, when it lies outside -0.0001..0.0001, the depth: 3, or 2 (an unset depth counts
  // as 0).
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_RECT; }
  void Dump(std::FILE* file) const override;

  enSecFigRectType GetType() const { return m_nType; }
  double GetWidthX() const { return m_dWidthX; }
  double GetWidthY() const { return m_dWidthY; }
  double GetDepth() const { return m_dDepth; }

  static const KelStbAttribute<CKelStbSecFigureRect> kAttributes[];

protected:
  enSecFigRectType m_nType;
  double m_dWidthX = DBL_MIN;
  double m_dWidthY = DBL_MIN;
  double m_dDepth = DBL_MIN;
};
