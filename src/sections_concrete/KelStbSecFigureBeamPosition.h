// CKelStbSecFigureBeamPosition: one ST-Bridge 2.0 position element of a tapered or haunched beam ("pos",
// "width", "depth"), and the reading and writing of those elements that the taper and the haunch share.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecFigureBeamPosition {
public:
  explicit CKelStbSecFigureBeamPosition(CKelStbManager* pManager) : m_pManager(pManager) {}
  CKelStbManager* GetManager() const { return m_pManager; }

  static const KelStbAttribute<CKelStbSecFigureBeamPosition> kAttributes[];

  std::wstring m_sPos;
  double m_dWidth = DBL_MIN;
  double m_dDepth = DBL_MIN;

private:
  CKelStbManager* m_pManager;
};

namespace kel::sections {

// The position words of the 2.0 elements.
inline constexpr const wchar_t* kPositionStart = L"START";
inline constexpr const wchar_t* kPositionCenter = L"CENTER";
inline constexpr const wchar_t* kPositionEnd = L"END";

// The width and depth fields that a position word fills.
using BeamPositionFields = std::pair<double*, double*>;
using BeamPositionChooser = std::function<BeamPositionFields(const std::wstring& position)>;

// Reads one position element whole (unknown attributes logged as "<class>::Load20 未対応の属性[%s]\n"), then
// the position field takes its "pos" (an element without one keeps the position held), and the "width" and
// "depth" it gives go to the fields that position chooses, whatever the order of the attributes. False, with
// nothing changed, when the element has no attribute or an attribute cannot be read.
bool LoadBeamPosition(CKelStbManager* manager, kel::XmlReader& reader, const wchar_t* className,
                      std::wstring& position, const BeamPositionChooser& choose);

// One written position: its word and values.
struct BeamPositionValues {
  const wchar_t* word;
  double width;
  double depth;
};

// Writes one element per position, siblings, each with "pos", "width" and "depth"; the position field takes
// each word in turn. A failed attribute (logged "<class>::Save20 属性[%s]の書き込みに失敗\n") ends the writing and
// the open element is still closed; a failed end between positions is logged "<class>::Save20
// 要素の終了に失敗\n"; the first start and the last end are logged under Save. False at any failure.
bool SaveBeamPositions(kel::XmlWriter& writer, const CKelStbElement& outline, const wchar_t* className,
                       std::wstring& position, std::span<const BeamPositionValues> positions);

}  // namespace kel::sections
