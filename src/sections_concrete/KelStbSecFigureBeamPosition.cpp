// The 2.0 position elements of tapered and haunched beams.
#include "sections_concrete/KelStbSecFigureBeamPosition.h"

#include "core/KelStbManager.h"

// field                                          1.x name   2.0 name   type               write
const KelStbAttribute<CKelStbSecFigureBeamPosition> CKelStbSecFigureBeamPosition::kAttributes[] = {
    {&CKelStbSecFigureBeamPosition::m_sPos,       nullptr,   L"pos",    ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecFigureBeamPosition::m_dWidth,     nullptr,   L"width",  ValueKind::Double, WriteRule::Always},
    {&CKelStbSecFigureBeamPosition::m_dDepth,     nullptr,   L"depth",  ValueKind::Double, WriteRule::Always},
};

namespace kel::sections {

// The element is read into a temporary first, so a failed read returns before the caller's
// position or any chosen field has been touched.
bool LoadBeamPosition(CKelStbManager* manager, kel::XmlReader& reader, const wchar_t* className,
                      std::wstring& position, const BeamPositionChooser& choose) {
  CKelStbSecFigureBeamPosition element(manager);
  // Seeding with the held position means an element without "pos" goes where the previous one
  // went: after "END", it is chosen as "END" again.
  element.m_sPos = position;
  if (!LoadLeaf<CKelStbSecFigureBeamPosition>(element, CKelStbSecFigureBeamPosition::kAttributes, reader,
                                              className, L"Load20"))
    return false;
  // The values go by the element's own position once the whole element is read.
  position = element.m_sPos;
  const BeamPositionFields fields = choose(position);
  // An element that gives only "width" leaves the chosen depth field as it was, so values from an
  // earlier read survive.
  SetIfGiven(*fields.first, element.m_dWidth);
  SetIfGiven(*fields.second, element.m_dDepth);
  return true;
}

// SaveStart opens the first element and SaveEnd closes the last, so the loop only closes and
// reopens between positions. Three positions give two such steps, at i = 1 and i = 2.
bool SaveBeamPositions(kel::XmlWriter& writer, const CKelStbElement& outline, const wchar_t* className,
                       std::wstring& position, std::span<const BeamPositionValues> positions) {
  CKelStbManager* manager = outline.GetManager();
  if (!SaveStart(writer, outline, className)) return false;
  bool written = true;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (i > 0) {
      if (!WriteEndElement(writer)) {
        if (manager) manager->LogPrintf(L"%s::Save20 要素の終了に失敗\n", className);
        return false;
      }
      if (!WriteStartElement(writer, outline.GetElementName())) return false;
    }
    // Set before the attributes are written, so after a failed attribute the caller's field names
    // the position that failed.
    position = positions[i].word;
    CKelStbSecFigureBeamPosition element(manager);
    element.m_sPos = position;
    element.m_dWidth = positions[i].width;
    element.m_dDepth = positions[i].depth;
    if (!SaveAttributes<CKelStbSecFigureBeamPosition>(writer, element, CKelStbSecFigureBeamPosition::kAttributes,
                                                      className, L"Save20")) {
      // Leaving the loop instead of returning lets SaveEnd below close the open element; the flag
      // carries the failure to the result.
      written = false;
      break;
    }
  }
  if (!SaveEnd(writer, outline, className)) return false;
  return written;
}

}  // namespace kel::sections
