// CKelStbSecSteelFigureBraceS: the 2.0 steel figure of a steel brace section.
#include "sections_steel/KelStbSecSteelFigureBraceS.h"

#include "core/KelStbDumpRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

using Figure = CKelStbSecSteelFigureBraceS;

// field                     1.x name           2.0 name           type              write
const KelStbAttribute<Figure> Figure::kAttributes[] = {
    {&Figure::m_nJointIdStart, L"joint_id_start", L"joint_id_start", ValueKind::Int,   WriteRule::WhenSet},
    {&Figure::m_nJointIdEnd,   L"joint_id_end",   L"joint_id_end",   ValueKind::Int,   WriteRule::WhenSet},
};

const wchar_t* const Figure::ElementName = L"StbSecSteelFigureBrace_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureBraceS";
}  // namespace

Figure::CKelStbSecSteelFigureBraceS(CKelStbManager* pManager) : CKelStbSecSteelFigureSBase(pManager) {}

Figure::~CKelStbSecSteelFigureBraceS() = default;

const wchar_t* Figure::GetElementName() const { return ElementName; }

bool Figure::Load(kel::XmlReader& reader) {
  // Attributes are read before any part, so a bad joint id ends the load with no part added. A
  // part that fails later leaves the earlier parts in the figure; the caller has to discard the
  // object on false.
  return kel::steel::LoadFigure<Figure>(*this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) { return LoadPart(name, r); });
}

bool Figure::Save(kel::XmlWriter& writer) {
  return SaveElement<Figure>(writer, *this, kAttributes, kClassName,
                             [this](kel::XmlWriter& w) { return SaveParts(w); });
}

// Joint ids are replaced but parts accumulate: Set with one record and then with two leaves one
// Same and two NotSame parts, with the ids of the second call. Use a new figure to start afresh.
bool Figure::Set(std::span<const stStbSecSteelBrace> records, int jointIdStart, int jointIdEnd) {
  // The ids are stored before the parts are built, so they stay changed even when SetParts returns
  // false.
  m_nJointIdStart = jointIdStart;
  m_nJointIdEnd = jointIdEnd;
  return SetParts(records);
}

void Figure::Dump(std::FILE* file) const {
  DumpParts(file);
  WriteCsvLine(file, 3, ElementName, L"joint_id_start", L"joint_id_end");
  // Each value gets its own buffer because both formatted texts are in use at once in the single
  // call below.
  std::wstring start, end;
  // The empty first cell stands under the element name, which keeps both ids in line with their
  // headings. The 3 is the number of cells that follow and must change together with the header
  // row when a column is added.
  WriteCsvLine(file, 3, L"", FormatUnsetInt(start, m_nJointIdStart), FormatUnsetInt(end, m_nJointIdEnd));
}
