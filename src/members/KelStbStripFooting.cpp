// CKelStbStripFooting: one strip footing of the model.
#include "members/KelStbStripFooting.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbVersionSplit.h"

// field                                          1.x name            2.0 name            type               write
const KelStbAttribute<CKelStbStripFooting> CKelStbStripFooting::kAttributes[] = {
    {&CKelStbStripFooting::m_id,                  L"id",              L"id",              ValueKind::Int,    WriteRule::Always},
    {&CKelStbStripFooting::m_sName,               L"name",            L"name",            ValueKind::Text,   WriteRule::Always},
    {&CKelStbStripFooting::m_nIdNodeStart,        L"idNode_start",    L"id_node_start",   ValueKind::Int,    WriteRule::Always},
    {&CKelStbStripFooting::m_nIdNodeEnd,          L"idNode_end",      L"id_node_end",     ValueKind::Int,    WriteRule::Always},
    {&CKelStbStripFooting::m_nIdSection,          L"id_section",      L"id_section",      ValueKind::Int,    WriteRule::Always},
    {&CKelStbStripFooting::m_sKindStructure,      L"kind_structure",  L"kind_structure",  ValueKind::Text,   WriteRule::Always},
    {&CKelStbStripFooting::m_dLevel,              L"level",           L"level",           ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbStripFooting::m_dOffset,             L"offset",          L"offset",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbStripFooting::m_dLengthExStart,      L"length_ex_start", L"length_ex_start", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbStripFooting::m_dLengthExEnd,        L"length_ex_end",   L"length_ex_end",   ValueKind::Double, WriteRule::WhenSet},
};

// CKelStbStripFootings::Names uses both spellings as its child names, so a change here reaches the
// list as well.
const wchar_t* const CKelStbStripFooting::ElementName13 = L"StbStrip_Footing";
const wchar_t* const CKelStbStripFooting::ElementName20 = L"StbStripFooting";

const wchar_t* CKelStbStripFooting::ElementNameFor(const CKelStbManager* pManager) {
  return kel::engine::VersionOf(pManager) == STB_VERSION_20 ? ElementName20 : ElementName13;
}

namespace {
constexpr const wchar_t* kClassName = L"CKelStbStripFooting";

// Indexes into kAttributes, used by Dump for its header labels. The order must match the table row
// by row: kRowLevel is 6, the seventh row. A row inserted in the table alone would shift the
// labels after it.
enum Row { kRowId, kRowName, kRowNodeStart, kRowNodeEnd, kRowSection, kRowKindStructure, kRowLevel, kRowOffset,
           kRowLengthExStart, kRowLengthExEnd };
}  // namespace

CKelStbStripFooting::CKelStbStripFooting(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

const wchar_t* CKelStbStripFooting::GetElementName() const { return ElementNameFor(m_pManager); }

bool CKelStbStripFooting::Load(kel::XmlReader& reader) {
  // Load and Save share one table, so a field is read and written under the same name for a
  // version: the start node is idNode_start in 1.x and id_node_start in 2.0.
  return kel::members::LoadVersionSplit<CKelStbStripFooting>(*this, kAttributes, reader, kClassName);
}

bool CKelStbStripFooting::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CKelStbStripFooting>(writer, *this, kAttributes, kClassName);
}

bool CKelStbStripFooting::Set(int id, const wchar_t* name, int idNodeStart, int idNodeEnd, int idSection,
                              const wchar_t* kindStructure, double level, double offset, double lengthExStart,
                              double lengthExEnd) {
  m_id = id;
  // A std::wstring must not be assigned a null pointer, so null is turned into empty text first.
  m_sName = name ? name : L"";
  m_nIdNodeStart = idNodeStart;
  m_nIdNodeEnd = idNodeEnd;
  m_nIdSection = idSection;
  m_sKindStructure = kindStructure ? kindStructure : L"";
  // These four keep their earlier value when DBL_MIN is passed, so a second Set can change a level
  // but cannot clear it. The fields above are overwritten in each call.
  SetIfGiven(m_dLevel, level);
  SetIfGiven(m_dOffset, offset);
  SetIfGiven(m_dLengthExStart, lengthExStart);
  SetIfGiven(m_dLengthExEnd, lengthExEnd);
  return true;
}

void CKelStbStripFooting::CollectNodeIds(std::set<int>& ids) const {
  // An end that was not given is skipped, and a footing with the same node at both ends adds it
  // once.
  for (int id : {m_nIdNodeStart, m_nIdNodeEnd})
    if (id != INT_MIN) ids.insert(id);
}

void CKelStbStripFooting::Dump(std::FILE* file) const {
  // The node columns and the section label come from the manager, so without one nothing is
  // written, not even the header.
  if (!m_pManager) return;
  const auto header = [this](Row row) -> std::wstring { return AttributeName(kAttributes[row], m_pManager); };
  // 21 is the number of labels that follow: element name, id and name make 3, two nodes with an id
  // and five details each make 12, and section, structure kind and four measures make 6. Adding a
  // label means raising it.
  WriteCsvLine(file, 21, GetElementName(), header(kRowId), header(kRowName), header(kRowNodeStart), L"X", L"Y", L"Z",
               L"種類", L"ﾘﾝｸ部材", header(kRowNodeEnd), L"X", L"Y", L"Z", L"種類", L"ﾘﾝｸ部材", header(kRowSection),
               header(kRowKindStructure), header(kRowLevel), header(kRowOffset), header(kRowLengthExStart),
               header(kRowLengthExEnd));
  // The empty first cell stands under the element name of the header row.
  std::vector<std::wstring> columns{L""};
  std::wstring text;
  // text is a scratch buffer used again for later cells; push_back stores a copy before the next
  // call refills it.
  columns.push_back(FormatUnsetInt(text, m_id));
  columns.push_back(m_sName);
  columns.push_back(FormatUnsetInt(text, m_nIdNodeStart));
  // The header reserves five columns after each node id, from X to ﾘﾝｸ部材, so the row lines up only
  // while this call appends five cells.
  m_pManager->GetNodeColumns(columns, m_nIdNodeStart);
  columns.push_back(FormatUnsetInt(text, m_nIdNodeEnd));
  m_pManager->GetNodeColumns(columns, m_nIdNodeEnd);
  m_pManager->GetSecFoundationRCLabel(text, m_nIdSection);
  columns.push_back(text);
  columns.push_back(m_sKindStructure);
  // Same order as the last four header labels; change both together.
  for (double value : {m_dLevel, m_dOffset, m_dLengthExStart, m_dLengthExEnd})
    columns.push_back(FormatUnsetDouble(text, value));
  WriteCsvLine(file, columns);
}
