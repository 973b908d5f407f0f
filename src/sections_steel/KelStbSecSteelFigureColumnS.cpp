// CKelStbSecSteelFigureColumnS: the 2.0 steel figure of a steel column section.
#include "sections_steel/KelStbSecSteelFigureColumnS.h"

#include "core/KelStbDumpRows.h"
#include "sections_steel/KelStbSecSteelFigureLoad.h"

using Figure = CKelStbSecSteelFigureColumnS;

// field                      1.x name            2.0 name            type              write
const KelStbAttribute<Figure> Figure::kAttributes[] = {
    {&Figure::m_sBaseType,      L"base_type",       L"base_type",       ValueKind::Text,  WriteRule::WhenSet},
    {&Figure::m_nJointIdTop,    L"joint_id_top",    L"joint_id_top",    ValueKind::Int,   WriteRule::WhenSet},
    {&Figure::m_nJointIdBottom, L"joint_id_bottom", L"joint_id_bottom", ValueKind::Int,   WriteRule::WhenSet},
};

const wchar_t* const Figure::ElementName = L"StbSecSteelFigureColumn_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecSteelFigureColumnS";
}  // namespace

Figure::CKelStbSecSteelFigureColumnS(CKelStbManager* pManager) : CKelStbSecSteelFigureSBase(pManager) {}

Figure::~CKelStbSecSteelFigureColumnS() = default;

const wchar_t* Figure::GetElementName() const { return ElementName; }

bool Figure::Load(kel::XmlReader& reader) {
  // LoadFigure notes whether the element is empty before it moves to the attributes, because the
  // reader's answer applies to the node it stands on. An element such as one with only base_type
  // thus loads its attribute and ends without looking for children.
  return kel::steel::LoadFigure<Figure>(*this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) { return LoadPart(name, r); });
}

bool Figure::Save(kel::XmlWriter& writer) {
  // Unset attributes are skipped one by one: with a top joint id and INT_MIN at the bottom, only
  // joint_id_top is written.
  return SaveElement<Figure>(writer, *this, kAttributes, kClassName,
                             [this](kel::XmlWriter& w) { return SaveParts(w); });
}

// A null base type keeps the text already held, while INT_MIN as a joint id does clear the old id.
// Parts are appended, so four records add ThreeTypes parts for the first three and the fourth is
// not used.
bool Figure::Set(std::span<const stStbSecSteelColumn> records, int jointIdTop, int jointIdBottom,
                 const wchar_t* szBaseType) {
  SetIfGiven(m_sBaseType, szBaseType);
  m_nJointIdTop = jointIdTop;
  m_nJointIdBottom = jointIdBottom;
  // Runs last, so base type and ids are already changed if a part's Set fails and false comes
  // back.
  return SetParts(records);
}

void Figure::Dump(std::FILE* file) const {
  DumpParts(file);
  WriteCsvLine(file, 4, ElementName, L"base_type", L"joint_id_top", L"joint_id_bottom");
  // One buffer per column, since the three formatted texts are passed to the same call and a
  // shared one would be overwritten.
  std::wstring baseType, top, bottom;
  // Cell order must follow the header row above: blank under the element name, then base type, top
  // and bottom. The count 4 includes that blank cell.
  WriteCsvLine(file, 4, L"", FormatUnsetString(baseType, m_sBaseType), FormatUnsetInt(top, m_nJointIdTop),
               FormatUnsetInt(bottom, m_nJointIdBottom));
}
