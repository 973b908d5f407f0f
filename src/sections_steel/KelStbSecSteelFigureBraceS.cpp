// CKelStbSecSteelFigureBraceS: the 2.0 steel figure of a steel brace section.
#include "sections_steel/KelStbSecSteelFigureBraceS.h"

#include "core/KelStbDumpRows.h"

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

Figure::CKelStbSecSteelFigureBraceS(CKelStbManager* pManager) : CKelStbElement(pManager) {}

Figure::~CKelStbSecSteelFigureBraceS() {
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

bool Figure::Set(std::span<const stStbSecSteelBrace> records, int jointIdStart, int jointIdEnd) {
  m_nJointIdStart = jointIdStart;
  m_nJointIdEnd = jointIdEnd;
  return m_parts.Set(m_pManager, records);
}

bool Figure::AddSame(const stStbSecSteelBrace& record) { return m_parts.AddTo(m_parts.m_same, m_pManager, record); }

bool Figure::AddNotSame(const stStbSecSteelBrace& record) {
  return m_parts.AddTo(m_parts.m_notSame, m_pManager, record);
}

bool Figure::AddThreeTypes(const stStbSecSteelBrace& record) {
  return m_parts.AddTo(m_parts.m_threeTypes, m_pManager, record);
}

std::vector<CKelStbSecSteelBraceSAbstract*> Figure::GetFigures() const { return m_parts.GetFigures(); }

void Figure::Dump(std::FILE* file) const {
  m_parts.Dump(file);
  WriteCsvLine(file, 3, ElementName, L"joint_id_start", L"joint_id_end");
  std::wstring start, end;
  WriteCsvLine(file, 3, L"", FormatUnsetInt(start, m_nJointIdStart), FormatUnsetInt(end, m_nJointIdEnd));
}
