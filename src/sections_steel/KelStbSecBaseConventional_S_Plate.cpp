// CKelStbSecBaseConventional_S_Plate: the base plate of one conventional column base.
#include "sections_steel/KelStbSecBaseConventional_S_Plate.h"

#include <iterator>

#include "core/KelStbDumpLines.h"
#include "core/KelStbManager.h"

using Plate = CKelStbSecBaseConventional_S_Plate;

// field                        1.x name         2.0 name         type               write
const KelStbAttribute<Plate> Plate::kAttributes[] = {
    {&Plate::m_dLengthX,          L"B_X",          L"B_X",          ValueKind::Double, WriteRule::Always},
    {&Plate::m_dLengthY,          L"B_Y",          L"B_Y",          ValueKind::Double, WriteRule::Always},
    {&Plate::m_dCorner1X,         L"C1_X",         L"C1_X",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dCorner1Y,         L"C1_Y",         L"C1_Y",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dCorner2X,         L"C2_X",         L"C2_X",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dCorner2Y,         L"C2_Y",         L"C2_Y",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dCorner3X,         L"C3_X",         L"C3_X",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dCorner3Y,         L"C3_Y",         L"C3_Y",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dCorner4X,         L"C4_X",         L"C4_X",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dCorner4Y,         L"C4_Y",         L"C4_Y",         ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dThick,            L"t",            L"t",            ValueKind::Double, WriteRule::Always},
    {&Plate::m_sStrength,         L"strength",     L"strength",     ValueKind::Text,   WriteRule::Always},
    {&Plate::m_dBoltHoleDiameter, L"D_bolthole",   L"D_bolthole",   ValueKind::Double, WriteRule::Always},
    {&Plate::m_dHenshinX,         L"offset_X",     L"offset_X",     ValueKind::Double, WriteRule::OutsideBand},
    {&Plate::m_dHenshinY,         L"offset_Y",     L"offset_Y",     ValueKind::Double, WriteRule::OutsideBand},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBaseConventional_S_Plate";

// The rows number the table entries from zero. Corner 1 X is row 2 and the eight corner values
// take rows 2 to 9 without names of their own, so thick is row 2 + 8 = 10 and the second offset is
// row 14.
enum Row { kRowLengthX, kRowLengthY, kRowCorner1X, kRowThick = kRowCorner1X + 8, kRowStrength, kRowBoltHole,
           kRowOffsetX, kRowOffsetY, kRowCount };
// Only the number of rows is checked, 15 on both sides. Two entries swapped in the table still
// compile, and the indices used in Dump would then point at the wrong entries, so change the table
// and Row together.
static_assert(std::size(Plate::kAttributes) == kRowCount, "one Row per attribute of the table");
}  // namespace

const wchar_t* GetSecBasePlateElementName(SecBaseOwnerKind owner) {
  switch (owner) {
    case SecBaseOwnerKind::ColumnCFT: return L"StbSecBaseConventional_CFT_Plate";
    case SecBaseOwnerKind::ColumnSRC: return L"StbSecBaseConventional_SRC_Plate";
    case SecBaseOwnerKind::ColumnS:
    case SecBaseOwnerKind::Other: return L"StbSecBaseConventional_S_Plate";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an int; it gets
  // the S name.
  return L"StbSecBaseConventional_S_Plate";
}

Plate::CKelStbSecBaseConventional_S_Plate(CKelStbManager* pManager, SecBaseOwnerKind owner)
    : CKelStbBase(pManager), m_owner(owner) {}

const wchar_t* Plate::GetElementName() const { return GetSecBasePlateElementName(m_owner); }

bool Plate::Load(kel::XmlReader& reader) {
  // Corners and offsets that the element lacks are zero: they start at 0.0 and take what the element gives.
  // An element that cannot be read leaves them as they were.
  double* const cutFields[] = {&m_dCorner1X, &m_dCorner1Y, &m_dCorner2X, &m_dCorner2Y, &m_dCorner3X,
                               &m_dCorner3Y, &m_dCorner4X, &m_dCorner4Y, &m_dHenshinX,  &m_dHenshinY};
  double kept[std::size(cutFields)];
  for (size_t i = 0; i < std::size(cutFields); ++i) {
    kept[i] = *cutFields[i];
    *cutFields[i] = 0.0;
  }
  // The zeros must be in place before this call, since clearing afterwards would wipe the values
  // just read. Zero lies inside the band of the OutsideBand rule, so a corner absent on loading is
  // absent again on saving.
  if (LoadLeaf<Plate>(*this, kAttributes, reader, kClassName)) return true;
  for (size_t i = 0; i < std::size(cutFields); ++i) *cutFields[i] = kept[i];
  return false;
}

bool Plate::Save(kel::XmlWriter& writer) { return SaveElement<Plate>(writer, *this, kAttributes, kClassName); }

// The bolt hole diameter is the one document value this class adds to its base class, so it is
// stored here. Everything else goes through the Set of the base class, whose result is returned.
bool Plate::Set(const stStbSecBaseConventionalPlate& record) {
  m_dBoltHoleDiameter = record.boltHoleDiameter;
  const double length[2] = {record.lengthX, record.lengthY};
  const double henshin[2] = {record.offsetX, record.offsetY};
  // The three INT_MIN arguments mean "not given", which is how the id and the two bolt values keep
  // what they held. The corners go over as one run of eight, X before Y for each corner.
  return CKelStbBase::Set(INT_MIN, record.thickness, length, record.corners, henshin, record.strength.c_str(),
                          INT_MIN, INT_MIN, record.temp);
}

bool Plate::Get(stStbSecBaseConventionalPlate& record) const {
  record.thickness = m_dThick;
  record.lengthX = m_dLengthX;
  record.lengthY = m_dLengthY;
  record.boltHoleDiameter = m_dBoltHoleDiameter;
  // Each corner fills two neighbouring places, X at the even index and Y at the odd one: pos 2
  // goes to corners[4] and corners[5], which are C3_X and C3_Y.
  for (int pos = 0; pos < 4; ++pos) {
    record.corners[2 * pos] = GetCornerX(pos);
    record.corners[2 * pos + 1] = GetCornerY(pos);
  }
  record.offsetX = m_dHenshinX;
  record.offsetY = m_dHenshinY;
  record.strength = m_sStrength;
  record.temp = m_nTemp;
  return true;
}

void Plate::Dump(std::FILE* file) const {
  // Without a manager nothing is written, not even the header row.
  if (!m_pManager) return;
  kel::members::DumpLines<Plate> lines(kAttributes, m_pManager, GetElementName());
  lines.Double(kRowLengthX, m_dLengthX);
  lines.Double(kRowLengthY, m_dLengthY);
  // The same pairing as in Get, shifted by the first corner row: pos 3 gives rows 2 + 6 = 8 and 9,
  // the last two before thick.
  for (int pos = 0; pos < 4; ++pos) {
    lines.Double(kRowCorner1X + 2 * pos, GetCornerX(pos));
    lines.Double(kRowCorner1X + 2 * pos + 1, GetCornerY(pos));
  }
  lines.Double(kRowThick, m_dThick);
  lines.Plain(kRowStrength, m_sStrength);
  lines.Double(kRowBoltHole, m_dBoltHoleDiameter);
  lines.Double(kRowOffsetX, m_dHenshinX);
  lines.Double(kRowOffsetY, m_dHenshinY);
  lines.Write(file);
}
