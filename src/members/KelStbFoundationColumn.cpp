// CKelStbFoundationColumn: one foundation column of the model.
#include "members/KelStbFoundationColumn.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbVersionSplit.h"

// The two versions write in different orders: a row with one name belongs to that version alone. 1.x writes
// rotate always and knows only the FD block; 2.0 writes rotate when set and adds the WR block.
// field                                                  1.x name                2.0 name                      type               write
const KelStbAttribute<CKelStbFoundationColumn> CKelStbFoundationColumn::kAttributes[] = {
    {&CKelStbFoundationColumn::m_id,                      L"id",                  L"id",                        ValueKind::Int,    WriteRule::Always},
    {&CKelStbFoundationColumn::m_sName,                   L"name",                L"name",                      ValueKind::Text,   WriteRule::Always},
    {&CKelStbFoundationColumn::m_nIdNode,                 L"idNode",              L"id_node",                   ValueKind::Int,    WriteRule::Always},
    {&CKelStbFoundationColumn::m_dRotate,                 L"rotate",              nullptr,                      ValueKind::Double, WriteRule::Always},
    {&CKelStbFoundationColumn::m_dRotate,                 nullptr,                L"rotate",                    ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dOffsetZ,                nullptr,                L"offset_Z",                  ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_nIdSectionFD,            L"id_section",          nullptr,                      ValueKind::Int,    WriteRule::Always},
    {&CKelStbFoundationColumn::m_sKindStructure,          L"kind_structure",      L"kind_structure",            ValueKind::Text,   WriteRule::Always},
    {&CKelStbFoundationColumn::m_nIdSectionFD,            nullptr,                L"id_section_FD",             ValueKind::Int,    WriteRule::Always},
    {&CKelStbFoundationColumn::m_dLengthFD,               L"Length",              L"length_FD",                 ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dOffsetFDX,              L"offset_X",            L"offset_FD_X",               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dOffsetFDY,              L"offset_Y",            L"offset_FD_Y",               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dOffsetZ,                L"offset_Z",            nullptr,                      ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessFDStartX,      L"thickness_ex_start_x", L"thickness_add_FD_start_X", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessFDEndX,        L"thickness_ex_end_x",  L"thickness_add_FD_end_X",    ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessFDStartY,      L"thickness_ex_start_y", L"thickness_add_FD_start_Y", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessFDEndY,        L"thickness_ex_end_y",  L"thickness_add_FD_end_Y",    ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_nIdSectionWR,            nullptr,                L"id_section_WR",             ValueKind::Int,    WriteRule::Always},
    {&CKelStbFoundationColumn::m_dLengthWR,               nullptr,                L"length_WR",                 ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dOffsetWRX,              nullptr,                L"offset_WR_X",               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dOffsetWRY,              nullptr,                L"offset_WR_Y",               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessWRStartX,      nullptr,                L"thickness_add_WR_start_X",  ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessWREndX,        nullptr,                L"thickness_add_WR_end_X",    ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessWRStartY,      nullptr,                L"thickness_add_WR_start_Y",  ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbFoundationColumn::m_dThicknessWREndY,        nullptr,                L"thickness_add_WR_end_Y",    ValueKind::Double, WriteRule::WhenSet},
};

// Initialized from a literal at compile time, so CKelStbFoundationColumns::Names, which reads it
// from another source file, finds it valid whatever the order of static initialization.
const wchar_t* const CKelStbFoundationColumn::ElementName = L"StbFoundationColumn";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbFoundationColumn";
}  // namespace

CKelStbFoundationColumn::CKelStbFoundationColumn(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

const wchar_t* CKelStbFoundationColumn::GetElementName() const { return ElementName; }

bool CKelStbFoundationColumn::Load(kel::XmlReader& reader) {
  return kel::members::LoadVersionSplit<CKelStbFoundationColumn>(*this, kAttributes, reader, kClassName);
}

// The order of the rows matters here. Rotate, offset_Z and the FD section id have two rows each,
// because their place or write rule differs: offset_Z follows rotate in 2.0 but offset_Y in 1.x.
// Merging such a pair would change the output of one version.
bool CKelStbFoundationColumn::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CKelStbFoundationColumn>(writer, *this, kAttributes, kClassName);
}

// No value is checked against the model, so an id without a matching node or section is accepted
// as it is.
bool CKelStbFoundationColumn::Set(int id, const wchar_t* name, int idNode, const wchar_t* kindStructure,
                                  int idSectionFD, int idSectionWR, double rotate, double offsetZ, double lengthFD,
                                  double offsetFDX, double offsetFDY, double thicknessFDStartX,
                                  double thicknessFDEndX, double thicknessFDStartY, double thicknessFDEndY,
                                  double lengthWR) {
  m_id = id;
  // Building a std::wstring from a null pointer is undefined, hence the replacement by an empty
  // text.
  m_sName = name ? name : L"";
  m_nIdNode = idNode;
  m_sKindStructure = kindStructure ? kindStructure : L"";
  // Both section ids are overwritten even by INT_MIN, so a caller without a WR section passes
  // INT_MIN and the block reads as unset.
  m_nIdSectionFD = idSectionFD;
  m_nIdSectionWR = idSectionWR;
  // DBL_MIN, the smallest positive normal double, stands for "not given", so 0.0 and negative
  // values are stored. A second Set with DBL_MIN keeps the earlier value; it can't clear a field.
  SetIfGiven(m_dRotate, rotate);
  SetIfGiven(m_dOffsetZ, offsetZ);
  SetIfGiven(m_dLengthFD, lengthFD);
  SetIfGiven(m_dOffsetFDX, offsetFDX);
  SetIfGiven(m_dOffsetFDY, offsetFDY);
  SetIfGiven(m_dThicknessFDStartX, thicknessFDStartX);
  SetIfGiven(m_dThicknessFDEndX, thicknessFDEndX);
  SetIfGiven(m_dThicknessFDStartY, thicknessFDStartY);
  SetIfGiven(m_dThicknessFDEndY, thicknessFDEndY);
  SetIfGiven(m_dLengthWR, lengthWR);
  return true;
}

// The values are matched to Block by position. Since seven of the eight members are doubles,
// reordering Block without reordering both getters would still compile and silently swap values.
// The result is a copy, so changing it leaves the column untouched.
CKelStbFoundationColumn::Block CKelStbFoundationColumn::GetFD() const {
  return {m_nIdSectionFD,       m_dLengthFD,        m_dOffsetFDX,         m_dOffsetFDY,
          m_dThicknessFDStartX, m_dThicknessFDEndX, m_dThicknessFDStartY, m_dThicknessFDEndY};
}

// On a new object filled only by Set, just the section id and length can hold values here; the
// offsets and thicknesses stay DBL_MIN.
CKelStbFoundationColumn::Block CKelStbFoundationColumn::GetWR() const {
  return {m_nIdSectionWR,       m_dLengthWR,        m_dOffsetWRX,         m_dOffsetWRY,
          m_dThicknessWRStartX, m_dThicknessWREndX, m_dThicknessWRStartY, m_dThicknessWREndY};
}

void CKelStbFoundationColumn::CollectNodeIds(std::set<int>& ids) const {
  // INT_MIN marks an id that was never set and must not reach the set as if it were a node.
  if (m_nIdNode != INT_MIN) ids.insert(m_nIdNode);
}

// Walks the attribute table and builds two parallel lists, header and values. Each step that adds
// a name must add its value too, or all later values end up under the wrong heading.
void CKelStbFoundationColumn::Dump(std::FILE* file) const {
  // Version, section labels and node columns all come from the manager, so without one not even
  // the header is written.
  if (!m_pManager) return;
  // The columns follow the attributes as the version writes them; the node adds its five columns, and each
  // section id is shown as its label.
  const int version = kel::engine::VersionOf(m_pManager);
  // These wrap the member pointers in the form the table rows hold, so a row can be recognised by
  // its field. Comparing names would need two cases for the FD section, which is id_section in 1.x
  // and id_section_FD in 2.0.
  const KelStbField<CKelStbFoundationColumn> nodeField(&CKelStbFoundationColumn::m_nIdNode);
  const KelStbField<CKelStbFoundationColumn> sectionFD(&CKelStbFoundationColumn::m_nIdSectionFD);
  const KelStbField<CKelStbFoundationColumn> sectionWR(&CKelStbFoundationColumn::m_nIdSectionWR);
  std::vector<std::wstring> header{ElementName};
  // The empty first value sits under the element name, which keeps the attribute values aligned
  // with their headings.
  std::vector<std::wstring> values{L""};
  std::wstring text;
  for (const KelStbAttribute<CKelStbFoundationColumn>& row : kAttributes) {
    const wchar_t* name = kel::engine::NameFor(row.name1x, row.name20, version);
    // A field with two rows still gives one column, as one of them has no name in the current
    // version.
    if (!name) continue;
    header.push_back(name);
    // The cast only satisfies SlotOf's parameter type; the slot is just read below, so the object
    // stays unchanged.
    const kel::engine::FieldSlot slot = kel::engine::SlotOf(const_cast<CKelStbFoundationColumn&>(*this), row.field);
    if (row.field.m_field == sectionFD.m_field || row.field.m_field == sectionWR.m_field) {
      m_pManager->GetSecFoundationRCLabel(text, *static_cast<const int*>(slot.field));
      values.push_back(text);
      // The label already fills this column; going on to the switch would add the raw id as a
      // second value.
      continue;
    }
    // The slot carries no type of its own, so the kind in the table must agree with the member's
    // real type, or the cast reads the wrong data.
    switch (row.kind) {
      case ValueKind::Int:
        values.push_back(FormatUnsetInt(text, *static_cast<const int*>(slot.field)));
        break;
      case ValueKind::Double:
        values.push_back(FormatUnsetDouble(text, *static_cast<const double*>(slot.field)));
        break;
      case ValueKind::Text:
        values.push_back(*static_cast<const std::wstring*>(slot.field));
        break;
      case ValueKind::Bool:
        assert(false && "a foundation column has no boolean attribute");
        break;
    }
    // Placed after the switch so that the node id comes before its extra columns. The five
    // headings must match what GetNodeColumns appends.
    if (row.field.m_field == nodeField.m_field) {
      header.insert(header.end(), {L"X", L"Y", L"Z", L"種類", L"ﾘﾝｸ部材"});
      m_pManager->GetNodeColumns(values, m_nIdNode);
    }
  }
  // With the element name and the five node columns, 1.x gives 1 + 14 + 5 = 20 headings and 2.0
  // gives 1 + 22 + 5 = 28.
  WriteCsvLine(file, header);
  WriteCsvLine(file, values);
}
