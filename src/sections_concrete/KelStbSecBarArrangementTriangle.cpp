// CKelStbSecBarArrangementTriangle: one layer of the bars of a triangular footing.
#include "sections_concrete/KelStbSecBarArrangementTriangle.h"

#include "core/KelStbVersionSplit.h"

// Puts the rectangular footing's bar set under the triangular footing's element names. Load notes
// which of the two 2.0 spellings the element carries and leaves the reading to the rectangular
// set; GetElementName later asks that note for the name, so a loaded set keeps its spelling.
const wchar_t* const CKelStbSecBarArrangementTriangle::ElementName13 = L"StbSecTriangle";
const wchar_t* const CKelStbSecBarArrangementTriangle::ElementName20 = L"StbSecBarFoundation_RC_Tri";
const wchar_t* const CKelStbSecBarArrangementTriangle::StandardName20 = L"StbSecBarFoundation_RC_Triangle";

bool CKelStbSecBarArrangementTriangle::Load(kel::XmlReader& reader) {
  // Noted before the base Load, which reads on from the element's start tag.
  m_spelling.Note(reader, ElementName20, StandardName20);
  return CKelStbSecBarArrangementRect::Load(reader);
}

const wchar_t* CKelStbSecBarArrangementTriangle::GetElementName() const {
  if (!kel::members::IsVersion20(m_pManager)) return ElementName13;
  return m_spelling.Name(ElementName20, StandardName20, STB_VERSION_20);
}
