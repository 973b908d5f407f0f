// CKelStbSecFigureTriangle: a triangular footing outline.
#include "sections_concrete/KelStbSecFigureTriangle.h"

const wchar_t* const CKelStbSecFigureTriangle::ElementName13 = L"StbSecTriangle";

CKelStbSecFigureTriangle::CKelStbSecFigureTriangle(CKelStbManager* pManager, enSecFigRectType type)
    : CKelStbSecFigureRect(pManager, type) {}

const wchar_t* CKelStbSecFigureTriangle::GetElementName() const {
  // The use is passed as a constant because a triangle read from 1.x holds SFRT_OTHER, and m_nType
  // would then give "StbSecRect".
  return kel::members::IsVersion20(m_pManager) ? ElementName20(SFRT_FOUNDATION_TRIANGLE) : ElementName13;
}

int CKelStbSecFigureTriangle::GetSize(double* sizes) const {
  if (!sizes) return 0;
  sizes[0] = m_dWidthX;
  sizes[1] = m_dWidthY;
  sizes[2] = m_dDepth;
  return 3;
}

int CKelStbSecFigureTriangle::GetChamfer(double* chamfers) const {
  if (!chamfers) return -1;
  // The array needs room for eight values although 4 is returned. Widths of 1000 and 800 leave
  // 1000 in chamfers[2], 800 in chamfers[3] and the other six cleared.
  kel::sections::ClearValues(chamfers, 8);
  chamfers[2] = m_dWidthX;
  chamfers[3] = m_dWidthY;
  return 4;
}
