// CKelStbPanelz: one panel zone.
#include "joints/KelStbPanelz.h"

using PZ = CKelStbPanelz;

// Rows in the order Save writes them; the panel rows are written only for a kind of 0 or more, the taper rows
// only for a taper kind of 0 or more (Save).
// field                            1.x name               2.0 name               type                write
const KelStbAttribute<PZ> CKelStbPanelz::kAttributes[] = {
    {&PZ::m_id,                     L"id",                 L"id",                 ValueKind::Int,     WriteRule::Always},
    {&PZ::m_nKind,                  L"kind",               L"kind",               ValueKind::Int,     WriteRule::Always},
    {&PZ::m_dThick,                 L"thick",              L"thick",              ValueKind::Double,  WriteRule::Always},
    {&PZ::m_dThickfln,              L"thickfln",           L"thickfln",           ValueKind::Double,  WriteRule::Always},
    {&PZ::m_dWidth,                 L"width",              L"width",              ValueKind::Double,  WriteRule::Always},
    {&PZ::m_dHeight,                L"height",             L"height",             ValueKind::Double,  WriteRule::Always},
    {&PZ::m_dR,                     L"r",                  L"r",                  ValueKind::Double,  WriteRule::Always},
    {&PZ::m_dLength,                L"length",             L"length",             ValueKind::Double,  WriteRule::Always},
    {&PZ::m_sStrength,              L"strength",           L"strength",           ValueKind::Text,    WriteRule::WhenSet},
    {&PZ::m_dTaikoUnitWeight,       L"taiko_unit_weight",  L"taiko_unit_weight",  ValueKind::Double,  WriteRule::Always},
    {&PZ::m_nTaperKind,             L"taper_kind",         L"taper_kind",         ValueKind::Int,     WriteRule::Always},
    {&PZ::m_dTaperThick,            L"taper_thick",        L"taper_thick",        ValueKind::Double,  WriteRule::Always},
    {&PZ::m_dTaperWidth,            L"taper_width",        L"taper_width",        ValueKind::Double,  WriteRule::Always},
    {&PZ::m_dTaperHeight,           L"taper_height",       L"taper_height",       ValueKind::Double,  WriteRule::Always},
    {&PZ::m_sTaperStrength,         L"taper_strength",     L"taper_strength",     ValueKind::Text,    WriteRule::WhenSet},
    {&PZ::m_dTaperThickfln,         L"taper_thickfln",     L"taper_thickfln",     ValueKind::Double,  WriteRule::Always},
    {&PZ::m_nIdPlatePos,            L"id_plate_pos",       L"id_plate_pos",       ValueKind::Int,     WriteRule::Always},
    {&PZ::m_nIdPlatePosNum,         L"id_plate_pos_num",   L"id_plate_pos_num",   ValueKind::Int,     WriteRule::Always},
};

const wchar_t* const CKelStbPanelz::ElementName = L"KelStbPanelZone";

namespace {
// The helpers get this class name for their messages; it differs from the element name, which
// spells out PanelZone.
constexpr const wchar_t* kClassName = L"CKelStbPanelz";

// A template because the rows point to int, double and text members. Wrapping the member in
// KelStbField gives both sides the same type to compare. Rows are recognised by member and not by
// position, so reordering the table does not change which rows IsWritten holds back.
template <class M>
bool IsRow(const KelStbAttribute<PZ>& row, M PZ::*member) {
  return row.field.m_field == KelStbField<PZ>(member).m_field;
}
}  // namespace

CKelStbPanelz::CKelStbPanelz(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbPanelz::~CKelStbPanelz() = default;

const wchar_t* CKelStbPanelz::GetElementName() const { return ElementName; }

// Hands over the whole table; the filter of IsWritten applies to saving only.
bool CKelStbPanelz::Load(kel::XmlReader& reader) { return LoadLeaf<PZ>(*this, kAttributes, reader, kClassName); }

bool CKelStbPanelz::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  // Goes row by row instead of passing the whole table, so that single rows can be left out while
  // the rest keep the table order. Each call gets a range of one row.
  for (const KelStbAttribute<PZ>& row : kAttributes) {
    if (!IsWritten(row)) continue;
    if (!SaveAttributes<PZ>(writer, *this, {&row, 1}, kClassName)) return false;
  }
  return SaveEnd(writer, *this, kClassName);
}

// A negative kind means that part is not in use: its values stay in memory but are not written.
bool CKelStbPanelz::IsWritten(const KelStbAttribute<CKelStbPanelz>& row) const {
  // The eight rows that depend on m_nKind. A new panel attribute has to be added here as well as
  // in the table, or it falls through to the last return and is written even for a negative kind.
  const bool panelRow = IsRow(row, &PZ::m_dThick) || IsRow(row, &PZ::m_dThickfln) || IsRow(row, &PZ::m_dWidth) ||
                        IsRow(row, &PZ::m_dHeight) || IsRow(row, &PZ::m_dR) || IsRow(row, &PZ::m_dLength) ||
                        IsRow(row, &PZ::m_sStrength) || IsRow(row, &PZ::m_dTaikoUnitWeight);
  // Zero counts as in use. With kind -1 and taper kind 0, the eight panel rows are left out while
  // the five taper rows pass.
  if (panelRow) return m_nKind >= 0;
  const bool taperRow = IsRow(row, &PZ::m_dTaperThick) || IsRow(row, &PZ::m_dTaperWidth) ||
                        IsRow(row, &PZ::m_dTaperHeight) || IsRow(row, &PZ::m_sTaperStrength) ||
                        IsRow(row, &PZ::m_dTaperThickfln);
  if (taperRow) return m_nTaperKind >= 0;
  // What remains is the id, the two kinds and the two plate position values. The kinds have to
  // pass even when negative, since they show which part is not in use.
  return true;
}

// The parameter order is not that of the table: the plate position comes right after the id, and
// taikoUnitWeight, a panel value, stands after the taper group, just before taperThickfln.
bool CKelStbPanelz::Set(int id, int idPlatePos, int idPlatePosNum, int kind, double thick, double thickfln,
                        double width, double height, double r, double length, const wchar_t* szStrength,
                        int taperKind, double taperThick, double taperWidth, double taperHeight,
                        const wchar_t* szTaperStrength, double taikoUnitWeight, double taperThickfln) {
  m_id = id;
  m_nIdPlatePos = idPlatePos;
  m_nIdPlatePosNum = idPlatePosNum;
  m_nKind = kind;
  // For a negative kind the panel arguments are ignored and the earlier values stay. After a Set
  // with kind 1 and thick 9, a Set with kind -1 and thick 12 leaves m_dThick at 9.
  if (kind >= 0) {
    m_dThick = thick;
    m_dThickfln = thickfln;
    m_dWidth = width;
    m_dHeight = height;
    m_dR = r;
    m_dLength = length;
    // A null pointer becomes the empty text, because a standard string must not be assigned from
    // null.
    m_sStrength = szStrength ? szStrength : L"";
    m_dTaikoUnitWeight = taikoUnitWeight;
  }
  m_nTaperKind = taperKind;
  // Decided apart from the panel kind, so a taper can be stored while the panel part is off, and
  // the other way round.
  if (taperKind >= 0) {
    m_dTaperThick = taperThick;
    m_dTaperWidth = taperWidth;
    m_dTaperHeight = taperHeight;
    m_sTaperStrength = szTaperStrength ? szTaperStrength : L"";
    m_dTaperThickfln = taperThickfln;
  }
  // No argument is refused: the id, the plate position and both kinds are stored as given, and the
  // result is true in every case.
  return true;
}
