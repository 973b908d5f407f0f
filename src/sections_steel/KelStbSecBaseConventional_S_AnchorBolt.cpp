// CKelStbSecBaseConventional_S_AnchorBolt: the anchor bolts of one conventional column base.
#include "sections_steel/KelStbSecBaseConventional_S_AnchorBolt.h"

#include <cmath>
#include <iterator>

#include "core/KelStbDumpLines.h"
#include "core/KelStbManager.h"
#include "core/KelStbUtil.h"
#include "platform/Format.h"

using AnchorBolt = CKelStbSecBaseConventional_S_AnchorBolt;

// field                              1.x name            2.0 name            type               write
const KelStbAttribute<AnchorBolt> AnchorBolt::kAttributes[] = {
    {&AnchorBolt::m_sKindBolt,        L"kind_bolt",        L"kind_bolt",        ValueKind::Text,   WriteRule::Always},
    {&AnchorBolt::m_sNameBolt,        L"name_bolt",        L"name_bolt",        ValueKind::Text,   WriteRule::Always},
    {&AnchorBolt::m_dLengthBolt,      L"length_bolt",      L"length_bolt",      ValueKind::Double, WriteRule::Always},
    {&AnchorBolt::m_sStrengthBolt,    L"strength_bolt",    L"strength_bolt",    ValueKind::Text,   WriteRule::Always},
    {&AnchorBolt::m_sArrangementBolt, L"arrangement_bolt", L"arrangement_bolt", ValueKind::Text,   WriteRule::Always},
    {&AnchorBolt::m_dD1X,             L"D1_X",             L"D1_X",             ValueKind::Double, WriteRule::Always},
    {&AnchorBolt::m_dD2X,             L"D2_X",             L"D2_X",             ValueKind::Double, WriteRule::Always},
    {&AnchorBolt::m_dD1Y,             L"D1_Y",             L"D1_Y",             ValueKind::Double, WriteRule::Always},
    {&AnchorBolt::m_dD2Y,             L"D2_Y",             L"D2_Y",             ValueKind::Double, WriteRule::Always},
    {&AnchorBolt::m_nNX,              L"N_X",              L"N_X",              ValueKind::Int,    WriteRule::Always},
    {&AnchorBolt::m_nNY,              L"N_Y",              L"N_Y",              ValueKind::Int,    WriteRule::Always},
};

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBaseConventional_S_AnchorBolt";

// Positions in kAttributes, in the same order. kRowCount stays last so that its value is the
// number of rows, here 11.
enum Row { kRowKind, kRowName, kRowLength, kRowStrength, kRowArrangement, kRowD1X, kRowD2X, kRowD1Y, kRowD2Y,
           kRowNX, kRowNY, kRowCount };
// Stops the build when an attribute is added to only one of the two lists. It compares counts, not
// order: two swapped entries would pass and put values under the wrong heading in the dump.
static_assert(std::size(AnchorBolt::kAttributes) == kRowCount, "one Row per attribute of the table");
}  // namespace

// The owning base recognises the child by this name while loading, and the bolts are saved under
// it. An S column and any other owner share one name.
const wchar_t* GetSecBaseAnchorBoltElementName(SecBaseOwnerKind owner) {
  switch (owner) {
    case SecBaseOwnerKind::ColumnCFT: return L"StbSecBaseConventional_CFT_AnchorBolt";
    case SecBaseOwnerKind::ColumnSRC: return L"StbSecBaseConventional_SRC_AnchorBolt";
    case SecBaseOwnerKind::ColumnS:
    case SecBaseOwnerKind::Other: return L"StbSecBaseConventional_S_AnchorBolt";
  }
  // Covers a value outside the listed kinds, with the name used for Other.
  return L"StbSecBaseConventional_S_AnchorBolt";
}

AnchorBolt::CKelStbSecBaseConventional_S_AnchorBolt(CKelStbManager* pManager, SecBaseOwnerKind owner)
    : CKelStbElement(pManager), m_owner(owner) {}

// Follows the current owner kind, so the name changes once SetOwnerKind has been called on the
// bolts.
const wchar_t* AnchorBolt::GetElementName() const { return GetSecBaseAnchorBoltElementName(m_owner); }

bool AnchorBolt::Load(kel::XmlReader& reader) {
  return LoadLeaf<AnchorBolt>(*this, kAttributes, reader, kClassName);
}

bool AnchorBolt::Save(kel::XmlWriter& writer) {
  return SaveElement<AnchorBolt>(writer, *this, kAttributes, kClassName);
}

// Fills the bolts from a record, overwriting every field; no value means "keep". The diameter is
// checked last, so on false the other fields already hold the new values and only the bolt name is
// the old one.
bool AnchorBolt::Set(const stStbSecBaseConventionalBolt& record) {
  // Only 1 selects "HTB"; 0 and any other number give "ABR". The arrangement works the same way,
  // with 1 for "CUT" and "STD" for the rest.
  m_sKindBolt = record.kind == 1 ? L"HTB" : L"ABR";
  m_sArrangementBolt = record.arrangement == 1 ? L"CUT" : L"STD";
  m_dLengthBolt = record.length;
  m_sStrengthBolt = record.strength;
  m_dD1X = record.d1X;
  m_dD2X = record.d2X;
  m_dD1Y = record.d1Y;
  m_dD2Y = record.d2Y;
  m_nNX = record.nX;
  m_nNY = record.nY;
  // The diameter is cut toward zero to a whole number; one that is not a number or does not fit an int has
  // no such number, so the bolt gets no new name and the caller learns of it.
  const double whole = std::trunc(record.diameter);
  // Converting a double that does not fit an int is undefined in C++, so the range is tested
  // before the cast. Both limits are exactly representable as doubles and are allowed. NaN and
  // infinity are caught by isfinite.
  if (!std::isfinite(whole) || whole < static_cast<double>(INT_MIN) || whole > static_cast<double>(INT_MAX))
    return false;
  // The fraction is already gone here: a diameter of 24.7 becomes 24 and the name "M24".
  m_sNameBolt = kel::FormatText(L"M%d", static_cast<int>(whole));
  return true;
}

// The reverse of Set, but not without loss. A loaded text other than "HTB" or "CUT", including one
// that differs in case, reads as 0, and passing the record back to Set would replace it by "ABR"
// or "STD".
bool AnchorBolt::Get(stStbSecBaseConventionalBolt& record) const {
  record.kind = m_sKindBolt == L"HTB" ? 1 : 0;
  record.arrangement = m_sArrangementBolt == L"CUT" ? 1 : 0;
  record.length = m_dLengthBolt;
  // The diameter has no field of its own and is taken from the name. After Set with 24.7 the name
  // is "M24", so the fraction cannot come back.
  record.diameter = ParseDiameter(m_sNameBolt.c_str(), L"M");
  record.strength = m_sStrengthBolt;
  record.d1X = m_dD1X;
  record.d2X = m_dD2X;
  record.d1Y = m_dD1Y;
  record.d2Y = m_dD2Y;
  record.nX = m_nNX;
  record.nY = m_nNY;
  return true;
}

// Without a manager nothing is written.
void AnchorBolt::Dump(std::FILE* file) const {
  if (!m_pManager) return;
  kel::members::DumpLines<AnchorBolt> lines(kAttributes, m_pManager, GetElementName());
  // Each call pairs a row index with the member of that row in kAttributes. The compiler cannot
  // check this pairing, so a new attribute needs its own line here too.
  lines.Plain(kRowKind, m_sKindBolt);
  lines.Plain(kRowName, m_sNameBolt);
  lines.Double(kRowLength, m_dLengthBolt);
  lines.Plain(kRowStrength, m_sStrengthBolt);
  lines.Plain(kRowArrangement, m_sArrangementBolt);
  lines.Double(kRowD1X, m_dD1X);
  lines.Double(kRowD2X, m_dD2X);
  lines.Double(kRowD1Y, m_dD1Y);
  lines.Double(kRowD2Y, m_dD2Y);
  lines.Int(kRowNX, m_nNX);
  lines.Int(kRowNY, m_nNY);
  lines.Write(file);
}
