// CKelStbSecFigureTaper: the outline of a tapered RC beam, its width and depth at the start and the end.
#pragma once

#include <string>

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureTaper : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureTaper(CKelStbManager* pManager);
  ~CKelStbSecFigureTaper() override = default;

  // 1.x: the four attributes of one element (others logged under Load13). 2.0: one position element (others
  // logged under Load20); "START" (ignoring case) fills the start values, any other position the end values,
  // and a later element adds its position to what the earlier ones gave. False, with nothing changed,
  // without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // 1.x: one element with the four attributes. 2.0: one element per position, START then END. False when a
  // write fails; the element is closed even after a failed attribute.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Stores the four values unchanged. Always true.
  bool Set(double widthStart, double depthStart, double widthEnd, double depthEnd);

  // Width and depth at the start: 2.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_TAPER; }
  // The 1.x attribute names in both versions.
  void Dump(std::FILE* file) const override;

  // The position of the last 2.0 element read or written; empty until then.
  const std::wstring& GetPos() const { return m_sPos; }
  double GetWidthStart() const { return m_dWidthStart; }
  double GetDepthStart() const { return m_dDepthStart; }
  double GetWidthEnd() const { return m_dWidthEnd; }
  double GetDepthEnd() const { return m_dDepthEnd; }

  static const KelStbAttribute<CKelStbSecFigureTaper> kAttributes[];

private:
  std::wstring m_sPos;
  double m_dWidthStart = DBL_MIN;
  double m_dDepthStart = DBL_MIN;
  double m_dWidthEnd = DBL_MIN;
  double m_dDepthEnd = DBL_MIN;
};
