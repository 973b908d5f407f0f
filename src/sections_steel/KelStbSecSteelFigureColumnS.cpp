// CKelStbSecSteelFigureColumnS: the 2.0 steel figure of a steel column section.
#include "sections_steel/KelStbSecSteelFigureColumnS.h"

#include "core/KelStbDumpRows.h"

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

Figure::CKelStbSecSteelFigureColumnS(CKelStbManager* pManager) : CKelStbElement(pManager) {}

Figure::~CKelStbSecSteelFigureColumnS() {
  m_parts.m_same.clear();
  m_parts.m_notSame.clear();
  m_parts.m_threeTypes.clear();
}

const wchar_t* Figure::GetElementName() const { return ElementName; }

bool Figure::Load(kel::XmlReader& reader) {
  const bool empty = reader.IsEmptyElement();
  // Unlike a leaf, the figure may come without any attribute.
  if (reader.MoveToFirstAttribute()) {
    reader.MoveToElement();
    if (!LoadAttributes<Figure>(*this, kAttributes, reader, kClassName)) return false;
  }
  if (empty) {
    LogEmptyContainer(m_pManager, kClassName);
    return true;
  }
  reader.MoveToElement();
  return LoadChildren(
      reader, m_pManager, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) { return m_parts.LoadChild(name, r, m_pManager); },
      L"Load", kNodeMessageSpaced);
}

bool Figure::Save(kel::XmlWriter& writer) {
  return SaveElement<Figure>(writer, *this, kAttributes, kClassName,
                             [this](kel::XmlWriter& w) { return m_parts.Save(w); });
}

bool Figure::Set(std::span<const stStbSecSteelColumn> records, int jointIdTop, int jointIdBottom,
                 const wchar_t* szBaseType) {
  SetIfGiven(m_sBaseType, szBaseType);
  m_nJointIdTop = jointIdTop;
  m_nJointIdBottom = jointIdBottom;
  return m_parts.Set(m_pManager, records);
}

bool Figure::AddSame(const stStbSecSteelColumn& record) { return m_parts.AddTo(m_parts.m_same, m_pManager, record); }

bool Figure::AddNotSame(const stStbSecSteelColumn& record) {
  return m_parts.AddTo(m_parts.m_notSame, m_pManager, record);
}

bool Figure::AddThreeTypes(const stStbSecSteelColumn& record) {
  return m_parts.AddTo(m_parts.m_threeTypes, m_pManager, record);
}

std::vector<CKelStbSecSteelColumnSAbstract*> Figure::GetFigures() const { return m_parts.GetFigures(); }

void Figure::Dump(std::FILE* file) const {
  m_parts.Dump(file);
  WriteCsvLine(file, 4, ElementName, L"base_type", L"joint_id_top", L"joint_id_bottom");
  std::wstring baseType, top, bottom;
  WriteCsvLine(file, 4, L"", FormatUnsetString(baseType, m_sBaseType), FormatUnsetInt(top, m_nJointIdTop),
               FormatUnsetInt(bottom, m_nJointIdBottom));
}
