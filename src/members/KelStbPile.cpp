// CKelStbPile: one pile of the model, and the pile kinds.
#include "members/KelStbPile.h"

#include <cwchar>

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"

// field                                 1.x name           2.0 name           type               write
const KelStbAttribute<CKelStbPile> CKelStbPile::kAttributes[] = {
    {&CKelStbPile::m_id,                 L"id",             L"id",             ValueKind::Int,    WriteRule::Always},
    {&CKelStbPile::m_sName,              L"name",           L"name",           ValueKind::Text,   WriteRule::Always},
    {&CKelStbPile::m_nIdNode,            L"idNode",         L"id_node",        ValueKind::Int,    WriteRule::Always},
    {&CKelStbPile::m_nIdSection,         L"id_section",     L"id_section",     ValueKind::Int,    WriteRule::Always},
    {&CKelStbPile::m_sKindStructure,     L"kind_structure", L"kind_structure", ValueKind::Text,   WriteRule::Always},
    {&CKelStbPile::m_dOffsetX,           L"offset_X",       L"offset_X",       ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbPile::m_dOffsetY,           L"offset_Y",       L"offset_Y",       ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbPile::m_dLevelTop,          L"level_top",      L"level_top",      ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbPile::m_dLengthAll,         L"length_all",     L"length_all",     ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbPile::m_dLengthHead,        L"length_head",    L"length_head",    ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbPile::m_dLengthFoot,        L"length_foot",    L"length_foot",    ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const CKelStbPile::ElementName = L"StbPile";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbPile";

// The values are positions in kAttributes: kRowNode is 2, the third row. A row inserted or moved
// there needs the same change here, or Dump puts the wrong names in its header.
enum Row { kRowId, kRowName, kRowNode, kRowSection, kRowKindStructure, kRowOffsetX, kRowOffsetY, kRowLevelTop,
           kRowLengthAll, kRowLengthHead, kRowLengthFoot };

// The position is the index that both functions below use. Their limits, 3 and 2, are written out
// and have to change with this array.
constexpr const wchar_t* kPileKinds[] = {L"RC", L"S", L"PC"};
}  // namespace

int PileKindToIndex(const wchar_t* kind) {
  // wcscmp must not be given a null pointer, so null is answered first, with the same -1 as an
  // unknown kind.
  if (!kind) return -1;
  for (int i = 0; i < 3; ++i)
    if (std::wcscmp(kind, kPileKinds[i]) == 0) return i;
  return -1;
}

std::wstring PileKindFromIndex(int index) {
  // This accepts the -1 of PileKindToIndex, so converting there and back turns "PC" into 2 and
  // "PC" again, but "pc" into -1 and an empty text.
  if (index < 0 || index > 2) return L"";
  return kPileKinds[index];
}

CKelStbPile::CKelStbPile(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

const wchar_t* CKelStbPile::GetElementName() const { return ElementName; }

bool CKelStbPile::Load(kel::XmlReader& reader) {
  // The pile's text for an unknown attribute has no blank before the Japanese words.
  const KelStbAttributeHook unknown = [this](const std::wstring& name, const std::wstring&) {
    // Without a manager there is no log to write to, and the attribute is passed over silently;
    // the answer is true either way.
    if (m_pManager) m_pManager->LogPrintf(L"CKelStbPile::Load未対応の属性[%s]\n", name.c_str());
    return true;
  };
  return LoadLeaf<CKelStbPile>(*this, kAttributes, reader, kClassName, L"Load", unknown);
}

// The node is the one attribute whose name depends on the version, idNode in 1.x and id_node in
// 2.0; the other rows have equal names.
bool CKelStbPile::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbPile>(writer, *this, kAttributes, kClassName);
}

bool CKelStbPile::Set(int id, const wchar_t* name, int idNode, int idSection, const wchar_t* kindStructure,
                      double offsetX, double offsetY, double levelTop, double lengthAll, double lengthHead,
                      double lengthFoot) {
  m_id = id;
  // A std::wstring cannot be assigned from a null pointer, hence the empty text.
  m_sName = name ? name : L"";
  m_nIdNode = idNode;
  m_nIdSection = idSection;
  m_sKindStructure = kindStructure ? kindStructure : L"";
  // DBL_MIN means "not given" and keeps the earlier value, so a second Set cannot clear one of
  // these six. Zero is a real value and is stored.
  SetIfGiven(m_dOffsetX, offsetX);
  SetIfGiven(m_dOffsetY, offsetY);
  SetIfGiven(m_dLevelTop, levelTop);
  SetIfGiven(m_dLengthAll, lengthAll);
  SetIfGiven(m_dLengthHead, lengthHead);
  SetIfGiven(m_dLengthFoot, lengthFoot);
  return true;
}

void CKelStbPile::CollectNodeIds(std::set<int>& ids) const {
  // INT_MIN marks a pile without a node and must not reach the set as an id.
  if (m_nIdNode != INT_MIN) ids.insert(m_nIdNode);
}

void CKelStbPile::Dump(std::FILE* file) const {
  // The node columns come from the manager, so without one not even the header is written.
  if (!m_pManager) return;
  // The header names the node with the 2.0 name in every version.
  const auto header = [](Row row) { return kAttributes[row].name20; };
  // 17 is the number of texts that follow and must change with them. Eight come after the pile's
  // own first four and the five for the node.
  WriteCsvLine(file, 17, ElementName, header(kRowId), header(kRowName), header(kRowNode), L"X", L"Y", L"Z", L"種類",
               L"ﾘﾝｸ部材", header(kRowSection), header(kRowKindStructure), header(kRowOffsetX), header(kRowOffsetY),
               header(kRowLevelTop), header(kRowLengthAll), header(kRowLengthHead), header(kRowLengthFoot));
  // The empty first cell stands below the element name.
  std::vector<std::wstring> columns{L""};
  std::wstring text;
  // text is a scratch buffer shared by the format calls; push_back stores a separate string, so
  // reusing it leaves earlier columns intact.
  columns.push_back(FormatUnsetInt(text, m_id));
  columns.push_back(m_sName);
  columns.push_back(FormatUnsetInt(text, m_nIdNode));
  // Has to append five columns, X to ﾘﾝｸ部材, for the later values to stand below their headings.
  m_pManager->GetNodeColumns(columns, m_nIdNode);
  columns.push_back(FormatUnsetInt(text, m_nIdSection));
  columns.push_back(m_sKindStructure);
  // Same order as the last six header names.
  for (double value : {m_dOffsetX, m_dOffsetY, m_dLevelTop, m_dLengthAll, m_dLengthHead, m_dLengthFoot})
    columns.push_back(FormatUnsetDouble(text, value));
  WriteCsvLine(file, columns);
}
