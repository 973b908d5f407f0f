// CKelStbSecFigureHaunch: the outline of a haunched RC beam, its width and depth at the start, the centre and
// the end.
#pragma once

#include <string>

#include "sections_concrete/KelStbSecFigureAbstract.h"

class CKelStbSecFigureHaunch : public CKelStbSecFigureAbstract {
public:
  explicit CKelStbSecFigureHaunch(CKelStbManager* pManager);
  ~CKelStbSecFigureHaunch() override = default;

  // 1.x: the six attributes of one element (others logged under Load13). 2.0: one position element (others
  // logged under Load20); "START" fills the start values, "CENTER" the centre values (both ignoring case), any
  // other position the end values. False, with nothing changed, without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // 1.x: one element with the six attributes. 2.0: one element per position, START, CENTER, END. False when
  // a write fails; the element is closed even after a failed attribute.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName13;
  static const wchar_t* const ElementName20;

  // Stores the six values unchanged. Always true.
  bool Set(double widthStart, double depthStart, double widthCenter, double depthCenter, double widthEnd,
           double depthEnd);

  // The width and depth of the deepest position: 2. Depths within 0.0001 of each other tie; on a tie the
  // depth of the earlier position stays and the width of the later one is taken.
  int GetSize(double* sizes) const override;
  // -1, nothing written.
  int GetChamfer(double* chamfers) const override;
  SEC_FIGURE_ENUM GetKind() const override { return SF_HAUNCH; }
  // The 1.x attribute names in both versions.
  void Dump(std::FILE* file) const override;

  // The position of the last 2.0 element read or written; empty until then.
  const std::wstring& GetPos() const { return m_sPos; }
  double GetWidthStart() const { return m_dWidthStart; }
  double GetDepthStart() const { return m_dDepthStart; }
  double GetWidthCenter() const { return m_dWidthCenter; }
  double GetDepthCenter() const { return m_dDepthCenter; }
  double GetWidthEnd() const { return m_dWidthEnd; }
  double GetDepthEnd() const { return m_dDepthEnd; }

  static const KelStbAttribute<CKelStbSecFigureHaunch> kAttributes[];

private:
  std::wstring m_sPos;
  double m_dWidthStart = DBL_MIN;
  double m_dDepthStart = DBL_MIN;
  double m_dWidthCenter = DBL_MIN;
  double m_dDepthCenter = DBL_MIN;
  double m_dWidthEnd = DBL_MIN;
  double m_dDepthEnd = DBL_MIN;
};
