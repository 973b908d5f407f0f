// CKelStbBrace: one brace of the model.
#include "members/KelStbBrace.h"

#include <iterator>
#include <vector>

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbDumpLines.h"

// Rotate is written even when unset; "guid" and the joint ids are read in every version but written in 2.0
// only.
// field                                  1.x name             2.0 name             type               write
const KelStbAttribute<CKelStbBrace> CKelStbBrace::kAttributes[] = {
    {&CKelStbBrace::m_id,                 L"id",               L"id",               ValueKind::Int,    WriteRule::Always},
    {&CKelStbBrace::m_sGuid,              L"guid",             L"guid",             ValueKind::Text,   WriteRule::WhenSetIn20},
    {&CKelStbBrace::m_sName,              L"name",             L"name",             ValueKind::Text,   WriteRule::Always},
    {&CKelStbBrace::m_nIdNodeStart,       L"idNode_start",     L"id_node_start",    ValueKind::Int,    WriteRule::Always},
    {&CKelStbBrace::m_nIdNodeEnd,         L"idNode_end",       L"id_node_end",      ValueKind::Int,    WriteRule::Always},
    {&CKelStbBrace::m_dRotate,            L"rotate",           L"rotate",           ValueKind::Double, WriteRule::Always},
    {&CKelStbBrace::m_nIdSection,         L"id_section",       L"id_section",       ValueKind::Int,    WriteRule::Always},
    {&CKelStbBrace::m_sKindStructure,     L"kind_structure",   L"kind_structure",   ValueKind::Text,   WriteRule::Always},
    {&CKelStbBrace::m_sConditionStart,    L"condition_start",  L"condition_start",  ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbBrace::m_sConditionEnd,      L"condition_end",    L"condition_end",    ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbBrace::m_sFutureBrace,       L"future_brace",     L"feature_brace",    ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbBrace::m_dJointStart,        L"joint_start",      L"joint_start",      ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_dJointEnd,          L"joint_end",        L"joint_end",        ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_sKindJointStart,    L"kind_joint_start", L"kind_joint_start", ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbBrace::m_sKindJointEnd,      L"kind_joint_end",   L"kind_joint_end",   ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbBrace::m_dOffsetStartX,      L"offset_start_X",   L"offset_start_X",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_dOffsetStartY,      L"offset_start_Y",   L"offset_start_Y",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_dOffsetStartZ,      L"offset_start_Z",   L"offset_start_Z",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_dOffsetEndX,        L"offset_end_X",     L"offset_end_X",     ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_dOffsetEndY,        L"offset_end_Y",     L"offset_end_Y",     ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_dOffsetEndZ,        L"offset_end_Z",     L"offset_end_Z",     ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbBrace::m_nJointIdStart,      L"joint_id_start",   L"joint_id_start",   ValueKind::Int,    WriteRule::WhenSetIn20},
    {&CKelStbBrace::m_nJointIdEnd,        L"joint_id_end",     L"joint_id_end",     ValueKind::Int,    WriteRule::WhenSetIn20},
};

// A literal's address is set by constant initialisation, before any run-time initialiser, so
// CKelStbBraces::Names can read it at start-up from another source file; a value computed at run
// time would lose that order.
const wchar_t* const CKelStbBrace::ElementName = L"StbBrace";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbBrace";

// Rows of the table, in table order, as the dump names them.
enum Row {
  // Unnumbered enumerators count from 0, so kRowRotate is 5 and kRowKindJointEnd is 14. A row
  // inserted in the table needs its enumerator at the same place.
  kRowId, kRowGuid, kRowName, kRowNodeStart, kRowNodeEnd, kRowRotate, kRowSection, kRowKindStructure,
  kRowConditionStart, kRowConditionEnd, kRowFutureBrace, kRowJointStart, kRowJointEnd, kRowKindJointStart,
  kRowKindJointEnd,
  kRowOffsetStartX,                          // then the other five end offsets
  // The offsets hold rows 15 to 20, so 15 + 6 gives 21 for the start joint id, 22 for the end one
  // and 23 for kRowCount.
  kRowJointIdStart = kRowOffsetStartX + 6, kRowJointIdEnd, kRowCount
};
// Must stay below the table's definition: the header declares the array without a bound, so
// std::size compiles only from there on. It checks the count alone; two swapped rows would pass
// and Dump would put values under the wrong names.
static_assert(std::size(CKelStbBrace::kAttributes) == kRowCount, "one Row per attribute of the table");

}  // namespace

// The members keep their unset markers until Load or Set: INT_MIN for ids, DBL_MIN for joints and
// offsets, while rotate starts at a real 0.0.
CKelStbBrace::CKelStbBrace(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

const wchar_t* CKelStbBrace::GetElementName() const { return ElementName; }

// The table drives the reading, so a new attribute needs a member and a table row, not code here.
bool CKelStbBrace::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbBrace>(*this, kAttributes, reader, kClassName);
}

// Rotate has one write rule for both versions, so the table goes out unmodified, unlike in
// CKelStbColumn::Save.
bool CKelStbBrace::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbBrace>(writer, *this, kAttributes, kClassName);
}

// On a brace that already holds values, an argument left out keeps the old one: with a joint start
// of 10, a second call passing DBL_MIN leaves 10. Set can therefore replace an optional value but
// not return it to unset. Ids are stored unchecked.
bool CKelStbBrace::Set(int id, const wchar_t* name, int idNodeStart, int idNodeEnd, double rotate, int idSection,
                       const wchar_t* kindStructure, const wchar_t* conditionStart, const wchar_t* conditionEnd,
                       const wchar_t* futureBrace, double jointStart, double jointEnd,
                       const wchar_t* kindJointStart, const wchar_t* kindJointEnd, double offsetStartX,
                       double offsetStartY, double offsetStartZ, double offsetEndX, double offsetEndY,
                       double offsetEndZ) {
  m_id = id;
  // A std::wstring must not be assigned a null pointer, hence the empty text. The attribute is
  // written even then, by its Always rule.
  m_sName = name ? name : L"";
  m_nIdNodeStart = idNodeStart;
  m_nIdNodeEnd = idNodeEnd;
  m_dRotate = rotate;
  m_nIdSection = idSection;
  m_sKindStructure = kindStructure ? kindStructure : L"";
  // The optional values start here; each goes through SetIfGiven so that an argument not given
  // does not overwrite the member.
  SetIfGiven(m_sConditionStart, conditionStart);
  SetIfGiven(m_sConditionEnd, conditionEnd);
  SetIfGiven(m_sFutureBrace, futureBrace);
  SetIfGiven(m_dJointStart, jointStart);
  SetIfGiven(m_dJointEnd, jointEnd);
  SetIfGiven(m_sKindJointStart, kindJointStart);
  SetIfGiven(m_sKindJointEnd, kindJointEnd);
  SetIfGiven(m_dOffsetStartX, offsetStartX);
  SetIfGiven(m_dOffsetStartY, offsetStartY);
  SetIfGiven(m_dOffsetStartZ, offsetStartZ);
  SetIfGiven(m_dOffsetEndX, offsetEndX);
  SetIfGiven(m_dOffsetEndY, offsetEndY);
  SetIfGiven(m_dOffsetEndZ, offsetEndZ);
  return true;
}

// Adds to the set without clearing it, so one set can gather the nodes of many members. Equal ends
// collapse: start 5 and end 5 give a single 5. INT_MIN marks an end without a node and must not
// enter the set as an id; zero and negative ids do.
void CKelStbBrace::CollectNodeIds(std::set<int>& ids) const {
  if (m_nIdNodeStart != INT_MIN) ids.insert(m_nIdNodeStart);
  if (m_nIdNodeEnd != INT_MIN) ids.insert(m_nIdNodeEnd);
}

// Collects name and value pairs in lines, in the order of the calls, and hands them to the file
// only in the last step. Moving a call moves its column in both rows.
void CKelStbBrace::Dump(std::FILE* file) const {
  // The version and the section label come from the manager, so without one nothing is written,
  // not even the header.
  if (!m_pManager) return;
  const bool is20 = m_pManager->GetVersion() == STB_VERSION_20;
  kel::members::DumpLines<CKelStbBrace> lines(kAttributes, m_pManager, ElementName);
  std::wstring text;
  lines.Int(kRowId, m_id);
  // The guid and the two joint ids are the columns that only 2.0 has, matching their WhenSetIn20
  // rows; this makes the 1.x dump three columns shorter.
  if (is20) lines.Text(kRowGuid, m_sGuid);
  lines.Plain(kRowName, m_sName);
  lines.Node(kRowNodeStart, m_nIdNodeStart);
  lines.Node(kRowNodeEnd, m_nIdNodeEnd);
  lines.Double(kRowRotate, m_dRotate);
  // Fills text with the label for the section id, so it must run before the next line, which
  // prints that label instead of the number.
  m_pManager->GetSecBraceSLabel(text, m_nIdSection);
  lines.Plain(kRowSection, text);
  lines.Plain(kRowKindStructure, m_sKindStructure);
  lines.Text(kRowConditionStart, m_sConditionStart);
  lines.Text(kRowConditionEnd, m_sConditionEnd);
  lines.Plain(kRowFutureBrace, m_sFutureBrace);
  lines.Double(kRowJointStart, m_dJointStart);
  lines.Double(kRowJointEnd, m_dJointEnd);
  lines.Text(kRowKindJointStart, m_sKindJointStart);
  lines.Text(kRowKindJointEnd, m_sKindJointEnd);
  // The order must follow the table, since the loop pairs by position: i = 4 gives row 19,
  // offset_end_Y, with m_dOffsetEndY.
  const double offsets[] = {m_dOffsetStartX, m_dOffsetStartY, m_dOffsetStartZ,
                            m_dOffsetEndX,   m_dOffsetEndY,   m_dOffsetEndZ};
  for (int i = 0; i < 6; ++i) lines.Double(kRowOffsetStartX + i, offsets[i]);
  if (is20) {
    lines.Int(kRowJointIdStart, m_nJointIdStart);
    lines.Int(kRowJointIdEnd, m_nJointIdEnd);
  }
  lines.Write(file);
}
