// CKelStbGirder: one girder of the model (beams share all of it).
#include "members/KelStbGirder.h"

#include <iterator>
#include <vector>

#include "geometry/KelPointOnSegment.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbDumpLines.h"
#include "core/KelStbNode.h"
#include "core/KelStbUtil.h"
#include "geometry/KelGePoint3d.h"

// "guid" is written before "id", and only in 2.0; "offset" and "level" only in 1.x (a 2.0 document keeps them
// in the fields, as read, without writing them). All three are read in every version.
// field                                    1.x name               2.0 name                type               write
const KelStbAttribute<CKelStbGirder> CKelStbGirder::kAttributes[] = {
    {&CKelStbGirder::m_sGuid,               L"guid",               L"guid",                ValueKind::Text,   WriteRule::WhenSetIn20},
    {&CKelStbGirder::m_id,                  L"id",                 L"id",                  ValueKind::Int,    WriteRule::Always},
    {&CKelStbGirder::m_sName,               L"name",               L"name",                ValueKind::Text,   WriteRule::Always},
    {&CKelStbGirder::m_nIdNodeStart,        L"idNode_start",       L"id_node_start",       ValueKind::Int,    WriteRule::Always},
    {&CKelStbGirder::m_nIdNodeEnd,          L"idNode_end",         L"id_node_end",         ValueKind::Int,    WriteRule::Always},
    {&CKelStbGirder::m_dRotate,             L"rotate",             L"rotate",              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_nIdSection,          L"id_section",         L"id_section",          ValueKind::Int,    WriteRule::Always},
    {&CKelStbGirder::m_sKindStructure,      L"kind_structure",     L"kind_structure",      ValueKind::Text,   WriteRule::Always},
    {&CKelStbGirder::m_nIsFoundation,       L"isFoundation",       L"isFoundation",        ValueKind::Bool,   WriteRule::WhenSet},
    {&CKelStbGirder::m_dOffset,             L"offset",             L"offset",              ValueKind::Double, WriteRule::WhenSetIn1x},
    {&CKelStbGirder::m_dLevel,              L"level",              L"level",               ValueKind::Double, WriteRule::WhenSetIn1x},
    {&CKelStbGirder::m_dOffsetStartX,       L"offset_start_X",     L"offset_start_X",      ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dOffsetStartY,       L"offset_start_Y",     L"offset_start_Y",      ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dOffsetStartZ,       L"offset_start_Z",     L"offset_start_Z",      ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dOffsetEndX,         L"offset_end_X",       L"offset_end_X",        ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dOffsetEndY,         L"offset_end_Y",       L"offset_end_Y",        ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dOffsetEndZ,         L"offset_end_Z",       L"offset_end_Z",        ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dThicknessExTop,     L"thickness_ex_top",   L"thickness_add_top",   ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dThicknessExBottom,  L"thickness_ex_bottom", L"thickness_add_bottom", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dThicknessExRight,   L"thickness_ex_right", L"thickness_add_right", ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dThicknessExLeft,    L"thickness_ex_left",  L"thickness_add_left",  ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_sConditionStart,     L"condition_start",    L"condition_start",     ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_sConditionEnd,       L"condition_end",      L"condition_end",       ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_dHaunchStart,        L"haunch_start",       L"haunch_start",        ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dHaunchEnd,          L"haunch_end",         L"haunch_end",          ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dJointStart,         L"joint_start",        L"joint_start",         ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_dJointEnd,           L"joint_end",          L"joint_end",           ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbGirder::m_sKindHaunchStart,    L"kind_haunch_start",  L"kind_haunch_start",   ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_sKindHaunchEnd,      L"kind_haunch_end",    L"kind_haunch_end",     ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_sTypeHaunchH,        L"type_haunch_h",      L"type_haunch_h",       ValueKind::Text,   WriteRule::WhenSet,
     Standard{L"type_haunch_H", L"type_haunch_H"}},
    {&CKelStbGirder::m_sTypeHaunchV,        L"type_haunch_v",      L"type_haunch_v",       ValueKind::Text,   WriteRule::WhenSet,
     Standard{L"type_haunch_V", L"type_haunch_V"}},
    {&CKelStbGirder::m_sKindJointStart,     L"kind_joint_start",   L"kind_joint_start",    ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_sKindJointEnd,       L"kind_joint_end",     L"kind_joint_end",      ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_sSectionIOStart,     L"section_io_start",   L"section_io_start",    ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_sSectionIOEnd,       L"section_io_end",     L"section_io_end",      ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbGirder::m_nJointIdStart,       L"joint_id_start",     L"joint_id_start",      ValueKind::Int,    WriteRule::WhenSet},
    {&CKelStbGirder::m_nJointIdEnd,         L"joint_id_end",       L"joint_id_end",        ValueKind::Int,    WriteRule::WhenSet},
};

const wchar_t* const CKelStbGirder::ElementName = L"StbGirder";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbGirder";
// Distance within which a point counts as lying at a node rather than on the member.
constexpr double kOnMemberTolerance = 0.0001;
// ClassifyPointOnSegment's code for a point strictly between the segment's ends.
constexpr int kBetweenEnds = 2;

// Rows of the table, in table order, as the dump names them.
enum Row {
  // Each value must equal the position of its row in kAttributes. Counting from kRowGuid = 0,
  // kRowOffsetStartX is 11, kRowThicknessTop 17, kRowConditionStart 21, kRowHaunchStart 23,
  // kRowKindHaunchStart 27 and kRowJointIdStart 35, which makes kRowCount 37. Rows without a name
  // of their own are reached by adding an index to the first of their group.
  kRowGuid, kRowId, kRowName, kRowNodeStart, kRowNodeEnd, kRowRotate, kRowSection, kRowKindStructure,
  kRowIsFoundation, kRowOffset, kRowLevel,
  kRowOffsetStartX,                             // then the other five end offsets
  kRowThicknessTop = kRowOffsetStartX + 6,      // then bottom, right, left
  kRowConditionStart = kRowThicknessTop + 4, kRowConditionEnd,
  kRowHaunchStart,                              // then haunch_end, joint_start, joint_end
  kRowKindHaunchStart = kRowHaunchStart + 4,    // then the other seven texts
  kRowJointIdStart = kRowKindHaunchStart + 8, kRowJointIdEnd, kRowCount
};
// This catches a row added or removed on one side only. It compares counts, not order: two swapped
// table rows still compile, and Dump would then pair values with the wrong rows. The table has to
// be defined above this point, where its size is known.
static_assert(std::size(CKelStbGirder::kAttributes) == kRowCount, "one Row per attribute of the table");

}  // namespace

CKelStbGirder::CKelStbGirder(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

const wchar_t* CKelStbGirder::GetElementName() const { return ElementName; }

// Unlike the foundation column's table, each row here has a name for both versions, so a single
// row order serves 1.x and 2.0, and the differences in writing are left to the write rules.
bool CKelStbGirder::Load(kel::XmlReader& reader) {
  return LoadLeaf<CKelStbGirder>(*this, kAttributes, reader, kClassName);
}

bool CKelStbGirder::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbGirder>(writer, *this, kAttributes, kClassName);
}

// Works in three groups: the identifying values are stored as given, the optional ones go through
// SetIfGiven, and the user key is normalised. The guid has no parameter, so a girder that was
// loaded keeps its guid when Set is called on it.
bool CKelStbGirder::Set(int id, const wchar_t* name, int idNodeStart, int idNodeEnd, double rotate, int idSection,
                        const wchar_t* kindStructure, bool isFoundation, double offset, double level,
                        double offsetStartX, double offsetStartY, double offsetStartZ, double offsetEndX,
                        double offsetEndY, double offsetEndZ, double thicknessExTop, double thicknessExBottom,
                        double thicknessExRight, double thicknessExLeft, const wchar_t* conditionStart,
                        const wchar_t* conditionEnd, double haunchStart, double haunchEnd, double jointStart,
                        double jointEnd, const wchar_t* kindHaunchStart, const wchar_t* kindHaunchEnd,
                        const wchar_t* typeHaunchH, const wchar_t* typeHaunchV, const wchar_t* kindJointStart,
                        const wchar_t* kindJointEnd, const wchar_t* sectionIOStart, const wchar_t* sectionIOEnd,
                        int jointIdStart, int jointIdEnd, int userKey) {
  m_id = id;
  m_sName = name ? name : L"";
  m_nIdNodeStart = idNodeStart;
  m_nIdNodeEnd = idNodeEnd;
  // Assigned directly, unlike the offsets below, so whatever the caller passes replaces the
  // earlier angle.
  m_dRotate = rotate;
  m_nIdSection = idSection;
  m_sKindStructure = kindStructure ? kindStructure : L"";
  // Stores an explicit 0 or 1, so after Set a false flag is told apart from one that was never
  // given, which Dump shows as TRUE.
  m_nIsFoundation = isFoundation ? 1 : 0;
  // From here on an argument holding the unset marker leaves its field alone. Calling Set again
  // can therefore replace an optional value but not remove it.
  SetIfGiven(m_dOffset, offset);
  SetIfGiven(m_dLevel, level);
  SetIfGiven(m_dOffsetStartX, offsetStartX);
  SetIfGiven(m_dOffsetStartY, offsetStartY);
  SetIfGiven(m_dOffsetStartZ, offsetStartZ);
  SetIfGiven(m_dOffsetEndX, offsetEndX);
  SetIfGiven(m_dOffsetEndY, offsetEndY);
  SetIfGiven(m_dOffsetEndZ, offsetEndZ);
  SetIfGiven(m_dThicknessExTop, thicknessExTop);
  SetIfGiven(m_dThicknessExBottom, thicknessExBottom);
  SetIfGiven(m_dThicknessExRight, thicknessExRight);
  SetIfGiven(m_dThicknessExLeft, thicknessExLeft);
  SetIfGiven(m_sConditionStart, conditionStart);
  SetIfGiven(m_sConditionEnd, conditionEnd);
  SetIfGiven(m_dHaunchStart, haunchStart);
  SetIfGiven(m_dHaunchEnd, haunchEnd);
  SetIfGiven(m_dJointStart, jointStart);
  SetIfGiven(m_dJointEnd, jointEnd);
  SetIfGiven(m_sKindHaunchStart, kindHaunchStart);
  SetIfGiven(m_sKindHaunchEnd, kindHaunchEnd);
  SetIfGiven(m_sTypeHaunchH, typeHaunchH);
  SetIfGiven(m_sTypeHaunchV, typeHaunchV);
  SetIfGiven(m_sKindJointStart, kindJointStart);
  SetIfGiven(m_sKindJointEnd, kindJointEnd);
  SetIfGiven(m_sSectionIOStart, sectionIOStart);
  SetIfGiven(m_sSectionIOEnd, sectionIOEnd);
  SetIfGiven(m_nJointIdStart, jointIdStart);
  SetIfGiven(m_nJointIdEnd, jointIdEnd);
  // All negative keys collapse to -1: -5 becomes -1, while 0 and 7 stay as they are. The key has
  // no row in kAttributes, so neither Load nor Save carries it.
  m_nUserKey = userKey < 0 ? -1 : userKey;
  return true;
}

// Tests the point against the straight line between the two nodes. The girder's own offsets, level
// and rotation play no part, so a point on an offset axis may well give false. The nodes are
// looked up on each call, which means that a changed node position counts at once.
bool CKelStbGirder::IsPointOnMember(double x, double y, double z) const {
  if (!m_pManager) return false;
  const CKelStbNode* start = m_pManager->GetNode(m_nIdNodeStart);
  // A girder may refer to a node the model doesn't hold; the answer is then false rather than an
  // error.
  if (!start) return false;
  const CKelStbNode* end = m_pManager->GetNode(m_nIdNodeEnd);
  if (!end) return false;
  // Starts at a value other than kBetweenEnds, so the result is true only if the classification
  // sets that code.
  int code = 0;
  ClassifyPointOnSegment(x, y, z, start->GetX(), start->GetY(), start->GetZ(), end->GetX(), end->GetY(),
                         end->GetZ(), kOnMemberTolerance, code);
  // With nodes at (0, 0, 0) and (6000, 0, 0), the point (3000, 0, 0) gives true. The point (6000,
  // 0, 0) gives false because it lies at a node, and so does (0.00005, 0, 0), which is within the
  // tolerance of the start.
  return code == kBetweenEnds;
}

// Forwards to the coordinate version, so both overloads share the same tolerance and the same
// treatment of the ends.
bool CKelStbGirder::IsPointOnMember(const CKelGePoint3d& point) const {
  return IsPointOnMember(point.GetPointX(), point.GetPointY(), point.GetPointZ());
}

void CKelStbGirder::CollectNodeIds(std::set<int>& ids) const {
  // Each end is tested on its own, so a girder with one unset end still reports the other. If both
  // ends name the same node, the set holds it once.
  if (m_nIdNodeStart != INT_MIN) ids.insert(m_nIdNodeStart);
  if (m_nIdNodeEnd != INT_MIN) ids.insert(m_nIdNodeEnd);
}

// Names each row explicitly instead of looping over the table as the foundation column does. The
// calls don't follow table order throughout: id goes before guid. A new attribute therefore needs
// its table row, its Row value and a call here.
void CKelStbGirder::Dump(std::FILE* file) const {
  if (!m_pManager) return;
  const bool is20 = m_pManager->GetVersion() == STB_VERSION_20;
  // The element name comes from the virtual GetElementName, so a derived class that overrides it
  // is dumped under its own name.
  kel::members::DumpLines<CKelStbGirder> lines(kAttributes, m_pManager, GetElementName());
  std::wstring text;
  lines.Int(kRowId, m_id);
  // Matches the write rule of the guid, which is saved only in 2.0.
  if (is20) lines.Text(kRowGuid, m_sGuid);
  lines.Plain(kRowName, m_sName);
  lines.Node(kRowNodeStart, m_nIdNodeStart);
  lines.Node(kRowNodeEnd, m_nIdNodeEnd);
  lines.Double(kRowRotate, m_dRotate);
  // The dump shows the section's label in place of its id; the buffer is needed just for these two
  // statements.
  m_pManager->GetSecBeamSLabel(text, m_nIdSection);
  lines.Plain(kRowSection, text);
  lines.Plain(kRowKindStructure, m_sKindStructure);
  // An unset flag shows "TRUE", as every non-zero value does.
  lines.Plain(kRowIsFoundation, BoolToText(m_nIsFoundation));
  // Follows the write rule of the offset row, which is limited to 1.x.
  if (!is20) lines.Double(kRowOffset, m_dOffset);
  lines.Double(kRowLevel, m_dLevel);
  // The array must keep the order of the table rows, since element i is paired with row 11 + i:
  // index 3 gives row 14, offset_end_X.
  const double offsets[] = {m_dOffsetStartX, m_dOffsetStartY, m_dOffsetStartZ,
                            m_dOffsetEndX,   m_dOffsetEndY,   m_dOffsetEndZ};
  for (int i = 0; i < 6; ++i) lines.Double(kRowOffsetStartX + i, offsets[i]);
  // Table order again, with right before left: index 2 is row 19, thickness_ex_right in 1.x and
  // thickness_add_right in 2.0.
  const double thicknesses[] = {m_dThicknessExTop, m_dThicknessExBottom, m_dThicknessExRight, m_dThicknessExLeft};
  for (int i = 0; i < 4; ++i) lines.Double(kRowThicknessTop + i, thicknesses[i]);
  lines.Text(kRowConditionStart, m_sConditionStart);
  lines.Text(kRowConditionEnd, m_sConditionEnd);
  // Haunches and joints share one run of four rows starting at 23, so index 2 is row 25,
  // joint_start.
  const double ends[] = {m_dHaunchStart, m_dHaunchEnd, m_dJointStart, m_dJointEnd};
  for (int i = 0; i < 4; ++i) lines.Double(kRowHaunchStart + i, ends[i]);
  // Holds pointers to the members to avoid copying eight strings. The order is again that of the
  // table: index 3 is row 30, type_haunch_v.
  const std::wstring* texts[] = {&m_sKindHaunchStart, &m_sKindHaunchEnd, &m_sTypeHaunchH,    &m_sTypeHaunchV,
                                 &m_sKindJointStart,  &m_sKindJointEnd,  &m_sSectionIOStart, &m_sSectionIOEnd};
  for (int i = 0; i < 8; ++i) lines.Text(kRowKindHaunchStart + i, *texts[i]);
  lines.Int(kRowJointIdStart, m_nJointIdStart);
  lines.Int(kRowJointIdEnd, m_nJointIdEnd);
  // The file is handed over only here, so every value has to be added before this call.
  lines.Write(file);
}
