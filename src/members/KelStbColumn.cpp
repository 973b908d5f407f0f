// CKelStbColumn: one column (and, through CKelStbPost, one post) of the model.
#include "members/KelStbColumn.h"

#include <iterator>
#include <span>

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbDumpLines.h"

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

// The literal makes this constant-initialised, so it is ready when CKelStbColumns::Names takes it
// as the child name of both versions.
const wchar_t* const CKelStbColumn::ElementName = L"StbColumn";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbColumn";
// Rows of the table, in table order, as Save and Dump name them.
enum Row {
  // Counting from 0, kRotateRow is 5. Save cuts the table at this row, so its value must match the
  // place of rotate in the table, not just serve as a label.
  kRowId, kRowGuid, kRowName, kRowNodeBottom, kRowNodeTop, kRotateRow, kRowSection, kRowKindStructure,
  kOffsetXRow,                                      // then offset_Y, the six end offsets, the four thicknesses
  // The 12 skipped rows are 2 offsets, 6 end offsets and 4 thicknesses: 8 + 12 = 20. An attribute
  // added among them changes this 12 and the positions used in Dump.
  kRowConditionBottom = kOffsetXRow + 12,           // then condition_top, the joints, their kinds, the joint ids
};
// Eight rows start at condition_bottom, so 20 + 8 = 28 must equal the table's size. Only the
// number is checked, not the order.
static_assert(std::size(CKelStbColumn::kAttributes) == kRowConditionBottom + 8, "rows as the dump names them");
}  // namespace

CKelStbColumn::CKelStbColumn(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbColumn::~CKelStbColumn() = default;

const wchar_t* CKelStbColumn::GetElementName() const { return ElementName; }

// In a 2.0 document offset_X and offset_Y are read into their members too, but the 2.0 save and
// dump leave them out.
bool CKelStbColumn::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbColumn>(*this, kAttributes, reader, kClassName);
}

// Writes the element in three runs of attributes, so that rotate can follow a rule of its own and
// still stand between the top node id and the section id. Each step returns at the first failure,
// and SaveEnd is then not reached.
bool CKelStbColumn::Save(kel::XmlWriter& writer) {
  const KelStbAttributeTable<CKelStbColumn> table(kAttributes);
  // Rotate is always written in 1.x but only when set in 2.0: the one row is written by the version's rule.
  KelStbAttribute<CKelStbColumn> rotate = kAttributes[kRotateRow];
  // Changes the local copy only; the table is const and shared by all columns. Without a manager
  // the copy keeps the table's Always rule.
  if (m_pManager && m_pManager->GetVersion() == STB_VERSION_20) rotate.write = WriteRule::WhenSet;
  if (!SaveStart(writer, *this, kClassName)) return false;
  // Rows 0 to 4, from id to the top node id.
  if (!SaveAttributes<CKelStbColumn>(writer, *this, table.first(kRotateRow), kClassName)) return false;
  // A span of one over the local copy, which outlives the call.
  if (!SaveAttributes<CKelStbColumn>(writer, *this, std::span(&rotate, 1), kClassName)) return false;
  // Starts at row 6, as row 5 has just been written from the copy: 5 + 1 + 22 = 28 rows, none
  // twice and none skipped.
  if (!SaveAttributes<CKelStbColumn>(writer, *this, table.subspan(kRotateRow + 1), kClassName)) return false;
  return SaveEnd(writer, *this, kClassName);
}

// Works as an overlay: optional arguments that are not given leave what the column already holds,
// while the identity, nodes, rotate, section, structure and user key are replaced on each call.
// The many neighbouring doubles are told apart by position alone, so a swapped pair compiles
// without notice.
bool CKelStbColumn::Set(int id, const wchar_t* name, int idNodeBottom, int idNodeTop, double rotate, int idSection,
                        const wchar_t* kindStructure, double offsetX, double offsetY, double offsetBottomX,
                        double offsetBottomY, double offsetBottomZ, double offsetTopX, double offsetTopY,
                        double offsetTopZ, double thicknessExStartX, double thicknessExEndX,
                        double thicknessExStartY, double thicknessExEndY, const wchar_t* conditionBottom,
                        const wchar_t* conditionTop, double jointTop, double jointBottom,
                        const wchar_t* kindJointTop, const wchar_t* kindJointBottom, int userKey) {
  m_id = id;
  // Null becomes empty text because a std::wstring cannot be built from a null pointer;
  // kind_structure is treated alike below.
  m_sName = name ? name : L"";
  m_nIdNodeBottom = idNodeBottom;
  m_nIdNodeTop = idNodeTop;
  m_dRotate = rotate;
  m_nIdSection = idSection;
  m_sKindStructure = kindStructure ? kindStructure : L"";
  // The marker for "not given" is DBL_MIN, so an offset of 0.0 is a real value and is stored.
  SetIfGiven(m_dOffsetX, offsetX);
  SetIfGiven(m_dOffsetY, offsetY);
  SetIfGiven(m_dOffsetBottomX, offsetBottomX);
  SetIfGiven(m_dOffsetBottomY, offsetBottomY);
  SetIfGiven(m_dOffsetBottomZ, offsetBottomZ);
  SetIfGiven(m_dOffsetTopX, offsetTopX);
  SetIfGiven(m_dOffsetTopY, offsetTopY);
  SetIfGiven(m_dOffsetTopZ, offsetTopZ);
  SetIfGiven(m_dThicknessExStartX, thicknessExStartX);
  SetIfGiven(m_dThicknessExEndX, thicknessExEndX);
  SetIfGiven(m_dThicknessExStartY, thicknessExStartY);
  SetIfGiven(m_dThicknessExEndY, thicknessExEndY);
  SetIfGiven(m_sConditionBottom, conditionBottom);
  SetIfGiven(m_sConditionTop, conditionTop);
  SetIfGiven(m_dJointTop, jointTop);
  SetIfGiven(m_dJointBottom, jointBottom);
  SetIfGiven(m_sKindJointTop, kindJointTop);
  SetIfGiven(m_sKindJointBottom, kindJointBottom);
  // Unlike the optional values, the key is assigned every time: -7 becomes -1, and 0 stays 0 as a
  // valid key. Columns read from a document also have -1, so -1 does not identify one column.
  m_nUserKey = userKey < 0 ? -1 : userKey;
  return true;
}

// Inserts into the caller's set without emptying it, so repeated calls build a union. An end still
// at INT_MIN has no node and is skipped.
void CKelStbColumn::CollectNodeIds(std::set<int>& ids) const {
  if (m_nIdNodeBottom != INT_MIN) ids.insert(m_nIdNodeBottom);
  if (m_nIdNodeTop != INT_MIN) ids.insert(m_nIdNodeTop);
}

// The guid is left out in both versions. The 1.x dump has offset_X and offset_Y where 2.0 has the
// two joint ids at the end, so the column count is the same though the columns differ.
void CKelStbColumn::Dump(std::FILE* file) const {
  // No manager means no version and no section label, so the file is left untouched.
  if (!m_pManager) return;
  const bool is20 = m_pManager->GetVersion() == STB_VERSION_20;
  // Asks the virtual GetElementName instead of using ElementName, so a derived class that
  // overrides it gets its own name in the first column.
  kel::members::DumpLines<CKelStbColumn> lines(kAttributes, m_pManager, GetElementName());
  std::wstring text;
  lines.Int(kRowId, m_id);
  lines.Plain(kRowName, m_sName);
  lines.Node(kRowNodeBottom, m_nIdNodeBottom);
  lines.Node(kRowNodeTop, m_nIdNodeTop);
  lines.Double(kRotateRow, m_dRotate);
  // The label replaces the section id in the dump; text has to be filled before it is printed.
  m_pManager->GetSecColumnSLabel(text, m_nIdSection);
  lines.Plain(kRowSection, text);
  lines.Plain(kRowKindStructure, m_sKindStructure);
  // offset_X and offset_Y are columns of 1.x only, as in Save; the six end offsets and the thicknesses follow.
  if (!is20) {
    lines.Double(kOffsetXRow, m_dOffsetX);
    lines.Double(kOffsetXRow + 1, m_dOffsetY);
  }
  // Listed in table order, rows 10 to 19, because the loop below matches values to names by index.
  const double offsets[] = {m_dOffsetBottomX,     m_dOffsetBottomY,   m_dOffsetBottomZ,     m_dOffsetTopX,
                            m_dOffsetTopY,        m_dOffsetTopZ,      m_dThicknessExStartX, m_dThicknessExEndX,
                            m_dThicknessExStartY, m_dThicknessExEndY};
  // The 2 steps over offset_X and offset_Y, whose rows exist in the table even when 2.0 does not
  // print them: i = 0 is row 10, offset_bottom_X, and i = 9 is row 19, the last thickness.
  for (int i = 0; i < 10; ++i) lines.Double(kOffsetXRow + 2 + i, offsets[i]);
  // Rows 20 to 27 follow by fixed distance. The conditions go bottom then top, but the joints,
  // their kinds and their ids go top then bottom, as in the table.
  lines.Text(kRowConditionBottom, m_sConditionBottom);
  lines.Text(kRowConditionBottom + 1, m_sConditionTop);
  lines.Double(kRowConditionBottom + 2, m_dJointTop);
  lines.Double(kRowConditionBottom + 3, m_dJointBottom);
  lines.Text(kRowConditionBottom + 4, m_sKindJointTop);
  lines.Text(kRowConditionBottom + 5, m_sKindJointBottom);
  if (is20) {
    lines.Int(kRowConditionBottom + 6, m_nJointIdTop);
    lines.Int(kRowConditionBottom + 7, m_nJointIdBottom);
  }
  // The first use of the file: everything above only gathered columns.
  lines.Write(file);
}
