// CKelStbJointGussetCT: the gusset joint with a bt part.
#include "joints/KelStbJointGussetCT.h"

using GC = CKelStbJointGussetCT;

// field                          1.x name              2.0 name              type                write
const KelStbAttribute<GC> CKelStbJointGussetCT::kAttributes[20] = {
    {&GC::m_dThick,               L"thick",             L"thick",             ValueKind::Double,  WriteRule::Always},
    {&GC::m_sStrength,            L"strength",          L"strength",          ValueKind::Text,    WriteRule::Always},
    {&GC::m_nIdBolt,              L"id_bolt",           L"id_bolt",           ValueKind::Int,     WriteRule::Always},
    {&GC::m_nIdBoltNum,           L"id_bolt_num",       L"id_bolt_num",       ValueKind::Int,     WriteRule::Always},
    {&GC::m_dBoltOffset,          L"bolt_offset",       L"bolt_offset",       ValueKind::Double,  WriteRule::Always},
    {&GC::m_dPosX,                L"pos_X",             L"pos_X",             ValueKind::Double,  WriteRule::Always},
    {&GC::m_dPosY,                L"pos_Y",             L"pos_Y",             ValueKind::Double,  WriteRule::Always},
    {&GC::m_dPosZ,                L"pos_Z",             L"pos_Z",             ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtCoverA,            L"bt_cover_A",        L"bt_cover_A",        ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtCoverB,            L"bt_cover_B",        L"bt_cover_B",        ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtCoverT,            L"bt_cover_t",        L"bt_cover_t",        ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtEdgeA,             L"bt_edge_A",         L"bt_edge_A",         ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtEdgeB,             L"bt_edge_B",         L"bt_edge_B",         ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtEdgeT,             L"bt_edge_t",         L"bt_edge_t",         ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtWeight,            L"bt_weight",         L"bt_weight",         ValueKind::Double,  WriteRule::Always},
    {&GC::m_dBtEdgeWeight,        L"bt_edge_weight",    L"bt_edge_weight",    ValueKind::Double,  WriteRule::Always},
    {&GC::m_sBtStrength,          L"bt_strength",       L"bt_strength",       ValueKind::Text,    WriteRule::Always},
    {&GC::m_sBtEdgeStrength,      L"bt_edge_strength",  L"bt_edge_strength",  ValueKind::Text,    WriteRule::Always},
    {&GC::m_nIdPlateSpl,          L"id_plate_spl",      L"id_plate_spl",      ValueKind::Int,     WriteRule::Always},
    {&GC::m_dGusClear,            L"gus_clear",         L"gus_clear",         ValueKind::Double,  WriteRule::Always},
};

// Returned unchanged by GetElementName, whichever of the kinds the joint holds; the kind is kept
// apart in m_sKind.
const wchar_t* const CKelStbJointGussetCT::ElementName = L"KelStbJointGussetCT";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbJointGussetCT";
// The one kind whose Save also writes the bt edge weight and grade; compared exactly.
constexpr const wchar_t* kKindBt = L"CG_GUS_BT";
}  // namespace

// The splice id starts at -1 rather than INT_MIN. Both are below 0, so a joint that was never
// filled is saved without id_plate_spl and gus_clear.
CKelStbJointGussetCT::CKelStbJointGussetCT(CKelStbManager* pManager) : CKelStbJoint(pManager) {}

CKelStbJointGussetCT::~CKelStbJointGussetCT() = default;

const wchar_t* CKelStbJointGussetCT::GetElementName() const { return ElementName; }

bool CKelStbJointGussetCT::Load(kel::XmlReader& reader) {
  // The bt edge values are optional in the file: an element without them leaves them empty, not as before.
  m_dBtEdgeWeight = 0.0;
  // Both resets have to come before LoadJoint, or they would wipe the values just read. They
  // matter when one object is loaded twice: a grade from the first element would otherwise survive
  // a second element that has none.
  m_sBtEdgeStrength.clear();
  return LoadJoint<GC>(*this, kAttributes, reader);
}

// Handles a single attribute and does not move on to the next one itself. A name that neither
// table knows still gives true, because the outcome of the lookup is not passed back.
bool CKelStbJointGussetCT::LoadAttribute(kel::XmlReader& reader) {
  std::wstring name;
  std::wstring value;
  if (!ReadAttribute(reader, name, value)) return false;
  LoadAttributeValue(name, value);
  return true;
}

// This kind's table is asked first and a match ends the search, so a name found in both places
// would go to this class. For example, "bt_weight" is stored from the table and the common part
// never sees it.
void CKelStbJointGussetCT::LoadAttributeValue(const std::wstring& name, const std::wstring& value) {
  if (StoreAttribute<GC>(*this, kAttributes, name, value)) return;
  LoadCommonAttribute(name, value);
}

// The order is start, common attributes, this kind's rows in table order, held-back bt edge
// values, end. The first step that fails returns false at once and no later step runs.
bool CKelStbJointGussetCT::Save(kel::XmlWriter& writer) {
  // The comparison is case-sensitive and covers the whole text, so "cg_gus_bt" counts as another
  // kind.
  const bool isBt = m_sKind == kKindBt;
  // Id 0 is a real splice plate; -1 and INT_MIN both mean none.
  const bool hasSplice = m_nIdPlateSpl >= 0;
  if (!SaveStart(writer, *this, kClassName)) return false;
  // The qualified name is essential: a plain Save(writer) would dispatch back to this override and
  // recurse without end.
  if (!CKelStbJoint::Save(writer)) return false;
  // Picks the two rows by the field they point at, not by position or attribute name, so the table
  // can be reordered without touching Save.
  const auto isBtEdge = [](const KelStbAttribute<GC>& row) {
    return IsRowOf(row, &GC::m_dBtEdgeWeight) || IsRowOf(row, &GC::m_sBtEdgeStrength);
  };
  for (const KelStbAttribute<GC>& row : kAttributes) {
    // For "CG_GUS_BT" the two rows are written here, in their table places and under their own
    // rule, Always. Other kinds leave them to the second loop.
    if (isBtEdge(row) && !isBt) continue;
    // The clearance depends on the splice id, not on its own value: with id_plate_spl -1 and
    // gus_clear 10.0, neither is written.
    if ((IsRowOf(row, &GC::m_nIdPlateSpl) || IsRowOf(row, &GC::m_dGusClear)) && !hasSplice) continue;
    // A span of one row lets the loop filter row by row and still use the shared writing helper.
    if (!SaveAttributes<GC>(writer, *this, {&row, 1}, kClassName)) return false;
  }
  // Another kind still reads the bt edge weight and grade: they go back last, so that nothing read from a file
  // is lost on saving. Load gives 0.0 and an empty text where they are missing, so those are left out.
  for (const KelStbAttribute<GC>& row : kAttributes) {
    // The exact opposite of the test in the first loop, so neither bt edge attribute can be
    // written twice.
    if (isBt || !isBtEdge(row)) continue;
    // The rule replaces the table's Always. For kind "CG_GUS_CT" with an edge weight of 2.5 and an
    // empty grade, the weight is written and the grade left out. The 0.0 set by Load falls inside
    // the band, and so does the DBL_MIN of a new object.
    const WriteRule rule = IsRowOf(row, &GC::m_dBtEdgeWeight) ? WriteRule::OutsideBand : WriteRule::WhenSet;
    if (!SaveAttributeAs<GC>(writer, *this, row, rule, kClassName)) return false;
  }
  return SaveEnd(writer, *this, kClassName);
}

// szKind does more than label the joint: Save compares it with kKindBt to decide where and under
// which rule the bt edge values are written.
bool CKelStbJointGussetCT::Set(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace,
                               double thick, int idCoord, int idCoordNum, double weight,
                               const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset,
                               const double* pPos, double btCoverA, double btCoverB, double btCoverT,
                               double btEdgeA, double btEdgeB, double btEdgeT, double btWeight,
                               double btEdgeWeight, const wchar_t* szBtStrength, const wchar_t* szBtEdgeStrength,
                               int idPlateSpl, double gusClear) {
  SetCommon(id, szName, szKind, szAttachFace, idCoord, idCoordNum, weight);
  m_dThick = thick;
  m_sStrength = szStrength ? szStrength : L"";
  m_nIdBolt = idBolt;
  m_nIdBoltNum = idBoltNum;
  m_dBoltOffset = boltOffset;
  // A missing position is taken as not given rather than read through.
  if (pPos) {
    // The caller's array must hold at least three doubles, in the order X, Y, Z; its length cannot
    // be checked here.
    m_dPosX = pPos[0];
    m_dPosY = pPos[1];
    m_dPosZ = pPos[2];
  }
  m_dBtCoverA = btCoverA;
  m_dBtCoverB = btCoverB;
  m_dBtCoverT = btCoverT;
  m_dBtEdgeA = btEdgeA;
  m_dBtEdgeB = btEdgeB;
  m_dBtEdgeT = btEdgeT;
  m_dBtWeight = btWeight;
  // Kept for any kind, not just "CG_GUS_BT"; the choice of what to write is left to Save.
  m_dBtEdgeWeight = btEdgeWeight;
  m_sBtStrength = szBtStrength ? szBtStrength : L"";
  m_sBtEdgeStrength = szBtEdgeStrength ? szBtEdgeStrength : L"";
  // Pass a negative id for no splice plate. gusClear is still stored and can be read back, but
  // Save then leaves it out.
  m_nIdPlateSpl = idPlateSpl;
  m_dGusClear = gusClear;
  return true;
}
