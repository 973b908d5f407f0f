// CKelStbFooting: one footing of the model.
#include "members/KelStbFooting.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbVersionSplit.h"

// The 1.x document writes rotate always, the 2.0 document only when set: one row per version.
// field                                     1.x name                 2.0 name                  type               write
const KelStbAttribute<CKelStbFooting> CKelStbFooting::kAttributes[] = {
    {&CKelStbFooting::m_id,                  L"id",                   L"id",                    ValueKind::Int,    WriteRule::Always},
    {&CKelStbFooting::m_sName,               L"name",                 L"name",                  ValueKind::Text,   WriteRule::Always},
    {&CKelStbFooting::m_nIdNode,             L"idNode",               L"id_node",               ValueKind::Int,    WriteRule::Always},
    {&CKelStbFooting::m_dRotate,             L"rotate",               nullptr,                  ValueKind::Double, WriteRule::Always},
    {&CKelStbFooting::m_dRotate,             nullptr,                 L"rotate",                ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_nIdSection,          L"id_section",           L"id_section",            ValueKind::Int,    WriteRule::Always},
    {&CKelStbFooting::m_dOffsetX,            L"offset_X",             L"offset_X",              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dOffsetY,            L"offset_Y",             L"offset_Y",              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dLevelBottom,        L"level_bottom",         L"level_bottom",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dThicknessStartX,    L"thickness_ex_start_x", L"thickness_add_start_X", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dThicknessEndX,      L"thickness_ex_end_x",   L"thickness_add_end_X",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dThicknessStartY,    L"thickness_ex_start_y", L"thickness_add_start_Y", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dThicknessEndY,      L"thickness_ex_end_y",   L"thickness_add_end_Y",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dThicknessBottom,    L"thickness_ex_bottom",  L"thickness_add_bottom",  ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFooting::m_dThicknessTop,       L"thickness_ex_top",     L"thickness_add_top",     ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const CKelStbFooting::ElementName = L"StbFooting";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbFooting";

// Rows of the table that the dump names in its header.
enum Row { kRowId, kRowName, kRowNode, kRowRotate1x, kRowRotate20, kRowSection, kRowOffsetX, kRowOffsetY,
           // Rotate takes rows 3 and 4, one per version, so the section is row 5. Bottom is 13 and
           // top 14, the reverse of the dump's column order. Keep the enumerators in step with the
           // table, as Dump indexes it with them.
           kRowLevelBottom, kRowStartX, kRowEndX, kRowStartY, kRowEndY, kRowBottom, kRowTop };
}  // namespace

CKelStbFooting::CKelStbFooting(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

const wchar_t* CKelStbFooting::GetElementName() const { return ElementName; }

// Two rows point at m_dRotate, each with a null name for the version it does not serve, so the
// table is read through the version-split helper instead of LoadLeaf as for braces and columns.
bool CKelStbFooting::Load(kel::XmlReader& reader) {
  return kel::members::LoadVersionSplit<CKelStbFooting>(*this, kAttributes, reader, kClassName);
}

// The split rows carry the rotate rule of each version, so no row has to be copied and changed
// here as CKelStbColumn::Save does.
bool CKelStbFooting::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CKelStbFooting>(writer, *this, kAttributes, kClassName);
}

// The top thickness comes before the bottom one here, while the table lists bottom first; both are
// doubles, so exchanged arguments compile without notice. Optional values not given keep what the
// footing holds.
bool CKelStbFooting::Set(int id, const wchar_t* name, int idNode, double rotate, int idSection, double offsetX,
                         double offsetY, double levelBottom, double thicknessStartX, double thicknessEndX,
                         double thicknessStartY, double thicknessEndY, double thicknessTop,
                         double thicknessBottom) {
  m_id = id;
  m_sName = name ? name : L"";
  m_nIdNode = idNode;
  m_dRotate = rotate;
  m_nIdSection = idSection;
  SetIfGiven(m_dOffsetX, offsetX);
  SetIfGiven(m_dOffsetY, offsetY);
  SetIfGiven(m_dLevelBottom, levelBottom);
  SetIfGiven(m_dThicknessStartX, thicknessStartX);
  SetIfGiven(m_dThicknessEndX, thicknessEndX);
  SetIfGiven(m_dThicknessStartY, thicknessStartY);
  SetIfGiven(m_dThicknessEndY, thicknessEndY);
  // Top and bottom take 0.0 as "no added thickness"; every other value is stored.
  if (thicknessTop != 0.0) m_dThicknessTop = thicknessTop;
  // With 0.0 the assignment is skipped, so a thickness already held survives: 50 followed by a
  // call with 0.0 stays 50.
  if (thicknessBottom != 0.0) m_dThicknessBottom = thicknessBottom;
  return true;
}

// A footing stands on a single node, so at most one id is added; INT_MIN means none was given.
void CKelStbFooting::CollectNodeIds(std::set<int>& ids) const {
  if (m_nIdNode != INT_MIN) ids.insert(m_nIdNode);
}

// Builds the header and value rows separately, so both must list the same columns in the same
// order. A column added to one needs its partner in the other and a new count in the header call.
void CKelStbFooting::Dump(std::FILE* file) const {
  // The section label and node columns come from the manager; without it no row is written.
  if (!m_pManager) return;
  // Looks up the attribute's name for the manager's document version, so the thickness titles
  // differ between 1.x and 2.0.
  const auto header = [this](Row row) -> std::wstring { return AttributeName(kAttributes[row], m_pManager); };
  // The 20 is the number of titles that follow. Rotate's title is taken straight from the 1.x row,
  // whose 2.0 name is null; the text is the same in both versions.
  WriteCsvLine(file, 20, ElementName, header(kRowId), header(kRowName), header(kRowNode), L"X", L"Y",
               L"Z", L"種類", L"ﾘﾝｸ部材", kAttributes[kRowRotate1x].name1x, header(kRowSection), header(kRowOffsetX),
               header(kRowOffsetY), header(kRowLevelBottom), header(kRowStartX), header(kRowEndX),
               header(kRowStartY), header(kRowEndY), header(kRowTop), header(kRowBottom));
  // The empty first cell stands under the element name of the header.
  std::vector<std::wstring> columns{L""};
  std::wstring text;
  // text is a scratch buffer; the vector holds its own strings, so it can be reused for the next
  // cell.
  columns.push_back(FormatUnsetInt(text, m_id));
  columns.push_back(m_sName);
  columns.push_back(FormatUnsetInt(text, m_nIdNode));
  // Fills the cells under the five node titles, X to ﾘﾝｸ部材. They must come right after the node
  // id, so that rotate lands in the tenth column.
  m_pManager->GetNodeColumns(columns, m_nIdNode);
  columns.push_back(FormatUnsetDouble(text, m_dRotate));
  // Puts the section's label into text, which is pushed in place of the id.
  m_pManager->GetSecFoundationRCLabel(text, m_nIdSection);
  columns.push_back(text);
  // Top precedes bottom, as in the header and not as in the table. These nine cells complete the
  // row: 1 + 3 + 5 + 1 + 1 + 9 = 20.
  for (double value : {m_dOffsetX, m_dOffsetY, m_dLevelBottom, m_dThicknessStartX, m_dThicknessEndX,
                       m_dThicknessStartY, m_dThicknessEndY, m_dThicknessTop, m_dThicknessBottom})
    columns.push_back(FormatUnsetDouble(text, value));
  WriteCsvLine(file, columns);
}
