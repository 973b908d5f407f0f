// CKelStbSecFigureContinuous: the cross-section of a continuous (strip) footing: width, depth at the base and
// at the tip, and a type text.
#pragma once

#include <string>

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureContinuous : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureContinuous(CKelStbManager* pManager);
  ~CKelStbSecFigureContinuous() override = default;

  // The attributes of the version (others logged under Load13 or Load20). False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, the attributes of the version (Save13 or Save20; an empty type as an empty value), end tag.
  // False when a write fails; the element is closed even after a failed attribute.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Stores the values unchanged (a null type as empty). Always true.
  bool Set(double width, double depthBase, double depthTip, const wchar_t* type);

  // Width, depth at the base and at the tip: 3.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_CONTINUOUS; }
  // An empty type shows as "(省略)".
  void Dump(std::FILE* file) const override;

  double GetWidth() const { return m_dWidth; }
  double GetDepthBase() const { return m_dDepthBase; }
  double GetDepthTip() const { return m_dDepthTip; }
  const std::wstring& GetType() const { return m_sType; }

  static const KelStbAttribute<CKelStbSecFigureContinuous> kAttributes[];

private:
  double m_dWidth = DBL_MIN;
  double m_dDepthBase = DBL_MIN;
  double m_dDepthTip = DBL_MIN;
  std::wstring m_sType;
};
