// CKelStbColumn: one column (and, through CKelStbPost, one post) of the model.
#include "members/KelStbColumn.h"

#include <span>
#include <vector>

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"

//   field                                 1.x name                 2.0 name                  type               write
const KelStbAttribute<CKelStbColumn> CKelStbColumn::kAttributes[] = {
    {&CKelStbColumn::m_id,                 L"id",                   L"id",                    ValueKind::Int,    WriteRule::Always},
    {&CKelStbColumn::m_sGuid,              L"guid",                 L"guid",                  ValueKind::Text,   WriteRule::WhenSetIn20},
    {&CKelStbColumn::m_sName,              L"name",                 L"name",                  ValueKind::Text,   WriteRule::Always},
    {&CKelStbColumn::m_nIdNodeBottom,      L"idNode_bottom",        L"id_node_bottom",        ValueKind::Int,    WriteRule::Always},
    {&CKelStbColumn::m_nIdNodeTop,         L"idNode_top",           L"id_node_top",           ValueKind::Int,    WriteRule::Always},
    {&CKelStbColumn::m_dRotate,            L"rotate",               L"rotate",                ValueKind::Double, WriteRule::Always},
    {&CKelStbColumn::m_nIdSection,         L"id_section",           L"id_section",            ValueKind::Int,    WriteRule::Always},
    {&CKelStbColumn::m_sKindStructure,     L"kind_structure",       L"kind_structure",        ValueKind::Text,   WriteRule::Always},
    {&CKelStbColumn::m_dOffsetX,           L"offset_X",             L"offset_X",              ValueKind::Double, WriteRule::WhenSetIn1x},
    {&CKelStbColumn::m_dOffsetY,           L"offset_Y",             L"offset_Y",              ValueKind::Double, WriteRule::WhenSetIn1x},
    {&CKelStbColumn::m_dOffsetBottomX,     L"offset_bottom_X",      L"offset_bottom_X",       ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dOffsetBottomY,     L"offset_bottom_Y",      L"offset_bottom_Y",       ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dOffsetBottomZ,     L"offset_bottom_Z",      L"offset_bottom_Z",       ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dOffsetTopX,        L"offset_top_X",         L"offset_top_X",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dOffsetTopY,        L"offset_top_Y",         L"offset_top_Y",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dOffsetTopZ,        L"offset_top_Z",         L"offset_top_Z",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dThicknessExStartX, L"thickness_ex_start_X", L"thickness_add_start_X", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dThicknessExEndX,   L"thickness_ex_end_X",   L"thickness_add_end_X",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dThicknessExStartY, L"thickness_ex_start_Y", L"thickness_add_start_Y", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dThicknessExEndY,   L"thickness_ex_end_Y",   L"thickness_add_end_Y",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_sConditionBottom,   L"condition_bottom",     L"condition_bottom",      ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbColumn::m_sConditionTop,      L"condition_top",        L"condition_top",         ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbColumn::m_dJointTop,          L"joint_top",            L"joint_top",             ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_dJointBottom,       L"joint_bottom",         L"joint_bottom",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbColumn::m_sKindJointTop,      L"kind_joint_top",       L"kind_joint_top",        ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbColumn::m_sKindJointBottom,   L"kind_joint_bottom",    L"kind_joint_bottom",     ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbColumn::m_nJointIdTop,        L"joint_id_top",         L"joint_id_top",          ValueKind::Int,    WriteRule::WhenSetIn20},
    {&CKelStbColumn::m_nJointIdBottom,     L"joint_id_bottom",      L"joint_id_bottom",       ValueKind::Int,    WriteRule::WhenSetIn20},
};

const wchar_t* const CKelStbColumn::ElementName = L"StbColumn";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbColumn";
// Rows of the table that Save and Dump treat apart.
constexpr std::size_t kRotateRow = 5;
constexpr std::size_t kOffsetXRow = 8;
constexpr std::size_t kThicknessRow = 16;
}  // namespace

CKelStbColumn::CKelStbColumn(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbColumn::~CKelStbColumn() = default;

const wchar_t* CKelStbColumn::GetElementName() const { return ElementName; }

bool CKelStbColumn::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbColumn>(*this, kAttributes, reader, kClassName);
}

bool CKelStbColumn::Save(kel::XmlWriter& writer) {
  const KelStbAttributeTable<CKelStbColumn> table(kAttributes);
  // Rotate is always written in 1.x but only when set in 2.0: the one row is written by the version's rule.
  KelStbAttribute<CKelStbColumn> rotate = kAttributes[kRotateRow];
  if (m_pManager && m_pManager->GetVersion() == STB_VERSION_20) rotate.write = WriteRule::WhenSet;
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!SaveAttributes<CKelStbColumn>(writer, *this, table.first(kRotateRow), kClassName)) return false;
  if (!SaveAttributes<CKelStbColumn>(writer, *this, std::span(&rotate, 1), kClassName)) return false;
  if (!SaveAttributes<CKelStbColumn>(writer, *this, table.subspan(kRotateRow + 1), kClassName)) return false;
  return SaveEnd(writer, *this, kClassName);
}

bool CKelStbColumn::Set(int id, const wchar_t* name, int idNodeBottom, int idNodeTop, double rotate, int idSection,
                        const wchar_t* kindStructure, double offsetX, double offsetY, double offsetBottomX,
                        double offsetBottomY, double offsetBottomZ, double offsetTopX, double offsetTopY,
                        double offsetTopZ, double thicknessExStartX, double thicknessExEndX,
                        double thicknessExStartY, double thicknessExEndY, const wchar_t* conditionBottom,
                        const wchar_t* conditionTop, double jointTop, double jointBottom,
                        const wchar_t* kindJointTop, const wchar_t* kindJointBottom, int userKey) {
  const auto setDouble = [](double& field, double value) {
    if (value != DBL_MIN) field = value;
  };
  const auto setText = [](std::wstring& field, const wchar_t* value) {
    if (value) field = value;
  };
  m_id = id;
  m_sName = name ? name : L"";
  m_nIdNodeBottom = idNodeBottom;
  m_nIdNodeTop = idNodeTop;
  m_dRotate = rotate;
  m_nIdSection = idSection;
  m_sKindStructure = kindStructure ? kindStructure : L"";
  setDouble(m_dOffsetX, offsetX);
  setDouble(m_dOffsetY, offsetY);
  setDouble(m_dOffsetBottomX, offsetBottomX);
  setDouble(m_dOffsetBottomY, offsetBottomY);
  setDouble(m_dOffsetBottomZ, offsetBottomZ);
  setDouble(m_dOffsetTopX, offsetTopX);
  setDouble(m_dOffsetTopY, offsetTopY);
  setDouble(m_dOffsetTopZ, offsetTopZ);
  setDouble(m_dThicknessExStartX, thicknessExStartX);
  setDouble(m_dThicknessExEndX, thicknessExEndX);
  setDouble(m_dThicknessExStartY, thicknessExStartY);
  setDouble(m_dThicknessExEndY, thicknessExEndY);
  setText(m_sConditionBottom, conditionBottom);
  setText(m_sConditionTop, conditionTop);
  setDouble(m_dJointTop, jointTop);
  setDouble(m_dJointBottom, jointBottom);
  setText(m_sKindJointTop, kindJointTop);
  setText(m_sKindJointBottom, kindJointBottom);
  m_nUserKey = userKey < 0 ? -1 : userKey;
  return true;
}

void CKelStbColumn::CollectNodeIds(std::set<int>& ids) const {
  if (m_nIdNodeBottom != INT_MIN) ids.insert(m_nIdNodeBottom);
  if (m_nIdNodeTop != INT_MIN) ids.insert(m_nIdNodeTop);
}

void CKelStbColumn::Dump(std::FILE* file) const {
  const bool is20 = m_pManager && m_pManager->GetVersion() == STB_VERSION_20;
  const auto name = [this](std::size_t row) { return std::wstring(AttributeName(kAttributes[row], m_pManager)); };
  const auto number = [](double value) {
    std::wstring text;
    return FormatUnsetDouble(text, value);
  };
  const auto integer = [](int value) {
    std::wstring text;
    return FormatUnsetInt(text, value);
  };
  const auto text = [](const std::wstring& value) {
    std::wstring out;
    return FormatUnsetString(out, value);
  };

  std::vector<std::wstring> header = {GetElementName(), L"id", L"name"};
  std::vector<std::wstring> values = {L"", integer(m_id), m_sName};
  const auto node = [&](std::size_t row, int id) {
    header.insert(header.end(), {name(row), L"X", L"Y", L"Z", L"種類", L"ﾘﾝｸ部材"});
    values.push_back(integer(id));
    if (m_pManager) m_pManager->GetNodeColumns(values, id);
  };
  node(3, m_nIdNodeBottom);
  node(4, m_nIdNodeTop);

  std::wstring section;
  if (m_pManager) m_pManager->GetSecColumnSLabel(section, m_nIdSection);
  header.insert(header.end(), {L"rotate", L"id_section", L"kind_structure"});
  values.insert(values.end(), {number(m_dRotate), section, m_sKindStructure});

  // offset_X and offset_Y are columns of 1.x only, as in Save; the six end offsets and the thicknesses follow.
  for (std::size_t row = is20 ? kOffsetXRow + 2 : kOffsetXRow; row < kThicknessRow + 4; ++row) {
    header.push_back(name(row));
    values.push_back(number(this->*std::get<double CKelStbColumn::*>(kAttributes[row].field.m_field)));
  }
  header.insert(header.end(), {L"condition_bottom", L"condition_top", L"joint_top", L"joint_bottom",
                               L"kind_joint_top", L"kind_joint_bottom"});
  values.insert(values.end(), {text(m_sConditionBottom), text(m_sConditionTop), number(m_dJointTop),
                               number(m_dJointBottom), text(m_sKindJointTop), text(m_sKindJointBottom)});
  if (is20) {
    header.insert(header.end(), {L"joint_id_top", L"joint_id_bottom"});
    values.insert(values.end(), {integer(m_nJointIdTop), integer(m_nJointIdBottom)});
  }
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}
