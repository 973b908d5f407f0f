// CKelStbSecBaseConventional_S_RibPlate: the rib plates of one conventional column base.
#include "sections_steel/KelStbSecBaseConventional_S_RibPlate.h"

#include <iterator>

#include "core/KelStbDumpLines.h"
#include "core/KelStbManager.h"

using RibPlate = CKelStbSecBaseConventional_S_RibPlate;

// field                     1.x name        2.0 name        type               write
const KelStbAttribute<RibPlate> RibPlate::kAttributes[] = {
    {&RibPlate::m_dA1,       L"A1",          L"A1",          ValueKind::Double, WriteRule::Always},
    {&RibPlate::m_dA2,       L"A2",          L"A2",          ValueKind::Double, WriteRule::OutsideBand},
    {&RibPlate::m_dB1,       L"B1",          L"B1",          ValueKind::Double, WriteRule::Always},
    {&RibPlate::m_dB2,       L"B2",          L"B2",          ValueKind::Double, WriteRule::OutsideBand},
    {&RibPlate::m_dT,        L"t",           L"t",           ValueKind::Double, WriteRule::Always},
    {&RibPlate::m_sStrength, L"strength",    L"strength",    ValueKind::Text,   WriteRule::Always},
    {&RibPlate::m_nNX,       L"N_X",         L"N_X",         ValueKind::Int,    WriteRule::Always},
    {&RibPlate::m_nNY,       L"N_Y",         L"N_Y",         ValueKind::Int,    WriteRule::Always},
    {&RibPlate::m_dLengthEX, L"length_e_X",  L"length_e_X",  ValueKind::Double, WriteRule::Always},
    {&RibPlate::m_dLengthEY, L"length_e_Y",  L"length_e_Y",  ValueKind::Double, WriteRule::Always},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBaseConventional_S_RibPlate";

// The position of each name is the index of its table entry, from kRowA1 at 0 to kRowLengthEY at
// 9, which makes kRowCount 10. A new attribute needs its name at the same place in both lists.
enum Row { kRowA1, kRowA2, kRowB1, kRowB2, kRowT, kRowStrength, kRowNX, kRowNY, kRowLengthEX, kRowLengthEY,
           kRowCount };
static_assert(std::size(RibPlate::kAttributes) == kRowCount, "one Row per attribute of the table");
}  // namespace

const wchar_t* GetSecBaseRibPlateElementName(SecBaseOwnerKind owner) {
  switch (owner) {
    case SecBaseOwnerKind::ColumnCFT: return L"StbSecBaseConventional_CFT_RibPlate";
    case SecBaseOwnerKind::ColumnSRC: return L"StbSecBaseConventional_SRC_RibPlate";
    case SecBaseOwnerKind::ColumnS:
    case SecBaseOwnerKind::Other: return L"StbSecBaseConventional_S_RibPlate";
  }
  // No enumerator gets this far; the line gives a defined name to a value outside the enumeration.
  return L"StbSecBaseConventional_S_RibPlate";
}

RibPlate::CKelStbSecBaseConventional_S_RibPlate(CKelStbManager* pManager, SecBaseOwnerKind owner)
    : CKelStbElement(pManager), m_owner(owner) {}

// The name is worked out from the owner kind at each call, so a later SetOwnerKind also changes
// the name that the next dump shows.
const wchar_t* RibPlate::GetElementName() const { return GetSecBaseRibPlateElementName(m_owner); }

bool RibPlate::Load(kel::XmlReader& reader) {
  // The second widths are optional and mean zero when absent.
  m_dA2 = 0.0;
  // Both resets come before the read, because afterwards they would erase what was read. A width
  // of 0.0 is inside the band and is not written, so an absent width stays absent through load and
  // save. A width of 0.00005 is left out as well and comes back as 0.0.
  m_dB2 = 0.0;
  return LoadLeaf<RibPlate>(*this, kAttributes, reader, kClassName);
}

bool RibPlate::Save(kel::XmlWriter& writer) {
  return SaveElement<RibPlate>(writer, *this, kAttributes, kClassName);
}

// Plain assignment with no test for unset values: a default record empties the strength and sets
// the numbers to zero instead of keeping the old ones.
bool RibPlate::Set(const stStbSecBaseConventionalRib& record) {
  m_dA1 = record.a1;
  m_dA2 = record.a2;
  m_dB1 = record.b1;
  m_dB2 = record.b2;
  m_dT = record.t;
  m_sStrength = record.strength;
  m_nNX = record.nX;
  m_nNY = record.nY;
  m_dLengthEX = record.lengthEX;
  m_dLengthEY = record.lengthEY;
  return true;
}

// An object that was never read or set hands out its starting values, DBL_MIN and INT_MIN, and not
// the zeros of a new record. A caller that must tell the two apart has to compare with them.
bool RibPlate::Get(stStbSecBaseConventionalRib& record) const {
  record.a1 = m_dA1;
  record.a2 = m_dA2;
  record.b1 = m_dB1;
  record.b2 = m_dB2;
  record.t = m_dT;
  record.strength = m_sStrength;
  record.nX = m_nNX;
  record.nY = m_nNY;
  record.lengthEX = m_dLengthEX;
  record.lengthEY = m_dLengthEY;
  return true;
}

void RibPlate::Dump(std::FILE* file) const {
  // The dump needs the manager for its lines, so an object without one leaves the file untouched.
  if (!m_pManager) return;
  kel::members::DumpLines<RibPlate> lines(kAttributes, m_pManager, GetElementName());
  lines.Double(kRowA1, m_dA1);
  lines.Double(kRowA2, m_dA2);
  lines.Double(kRowB1, m_dB1);
  lines.Double(kRowB2, m_dB2);
  lines.Double(kRowT, m_dT);
  lines.Plain(kRowStrength, m_sStrength);
  lines.Int(kRowNX, m_nNX);
  lines.Int(kRowNY, m_nNY);
  lines.Double(kRowLengthEX, m_dLengthEX);
  lines.Double(kRowLengthEY, m_dLengthEY);
  lines.Write(file);
}
