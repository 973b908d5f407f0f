// CKelStbSecBarArrangementCircleColumnSet: what the circular column bar sets share.
#include "sections_concrete/KelStbSecBarArrangementCircleColumnSet.h"

#include "core/KelStbVersionSplit.h"
#include "sections_concrete/KelStbSecBarSetRows.h"

using CircleSet = CKelStbSecBarArrangementCircleColumnSet;

// The 1.x names have no designations or strengths.
//   field                              1.x name                2.0 name                 type               write
const KelStbAttribute<CircleSet> CircleSet::kAttributes[] = {
    {&CircleSet::m_sPos,                L"pos",                 L"pos",                  ValueKind::Text,   WriteRule::Always},
    {&CircleSet::m_sDMain,              nullptr,                L"D_main",               ValueKind::Text,   WriteRule::Always},
    {&CircleSet::m_sDAxial,             nullptr,                L"D_axial",              ValueKind::Text,   WriteRule::WhenSet},
    {&CircleSet::m_sDBand,              nullptr,                L"D_band",               ValueKind::Text,   WriteRule::Always},
    {&CircleSet::m_sDBarSpacing,        nullptr,                L"D_bar_spacing",        ValueKind::Text,   WriteRule::WhenSet},
    {&CircleSet::m_sStrengthMain,       nullptr,                L"strength_main",        ValueKind::Text,   WriteRule::WhenSet},
    {&CircleSet::m_sStrengthAxial,      nullptr,                L"strength_axial",       ValueKind::Text,   WriteRule::WhenSet},
    {&CircleSet::m_sStrengthBand,       nullptr,                L"strength_band",        ValueKind::Text,   WriteRule::WhenSet},
    {&CircleSet::m_sStrengthBarSpacing, nullptr,                L"strength_bar_spacing", ValueKind::Text,   WriteRule::WhenSet},
    {&CircleSet::m_nNMain,              L"count_main",          L"N_main",               ValueKind::Int,    WriteRule::Always},
    {&CircleSet::m_nNAxial,             L"count_axial",         L"N_axial",              ValueKind::Int,    WriteRule::WhenSet},
    {&CircleSet::m_nNBand,              L"count_band",          L"N_band",               ValueKind::Int,    WriteRule::WhenSet},
    {&CircleSet::m_dPitchBand,          L"pitch_band",          L"pitch_band",           ValueKind::Double, WriteRule::Always},
    {&CircleSet::m_dPitchBarSpacing,    L"pitch_bar_spacing",   L"pitch_bar_spacing",    ValueKind::Double, WriteRule::WhenSet},
    {&CircleSet::m_nNBarSpacingX,       L"count_bar_spacing_X", L"N_bar_spacing_X",      ValueKind::Int,    WriteRule::WhenSet},
    {&CircleSet::m_nNBarSpacingY,       L"count_bar_spacing_Y", L"N_bar_spacing_Y",      ValueKind::Int,    WriteRule::WhenSet},
};

// Skips the first row when the set has no position, so "pos" must stay at the top of kAttributes.
// Only one row is skipped, as this table has no "pos_name": 15 of the 16 rows remain, starting at
// D_main.
KelStbAttributeTable<CircleSet> CircleSet::Rows() const {
  return KelStbAttributeTable<CircleSet>(kAttributes).subspan(m_hasPos ? 0 : 1);
}

// A "pos" met by a set without a position has no row here and is treated as unknown.
bool CircleSet::Load(kel::XmlReader& reader) {
  return LoadLeaf<CircleSet>(*this, Rows(), reader, m_className, kel::sections::LoadOperation(m_pManager));
}

// Uses the rows that Load uses, so what is written can be read back by the same kind of set.
bool CircleSet::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<CircleSet>(writer, *this, Rows(), m_className);
}

// The outputs are reset first, so an unknown group returns -1 with all three unset. dDiameter
// stays DBL_MIN for both known groups.
int CircleSet::GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const {
  dDiameter = DBL_MIN;
  nCount = INT_MIN;
  dPitch = DBL_MIN;
  switch (nGroup) {
    case 0:
      nCount = m_nNMain;
      return 0;
    case 1:
      // The band count is optional but the pitch is always stored by SetCounts. After a first Set
      // with pitch 100.0 and no band count, this group returns 0 with nCount INT_MIN and dPitch
      // 100.0, so check each value by itself.
      nCount = m_nNBand;
      dPitch = m_dPitchBand;
      return 0;
    default:
      return -1;
  }
}

void CircleSet::Dump(std::FILE* file) const {
  kel::sections::DumpTableRows<CircleSet>(file, *this, Rows(), GetElementName());
}

// Does not touch designations or strengths, which keep what Load put there.
void CircleSet::SetCounts(int nMain, double dPitchBand, int nAxial, int nBand, double dPitchBarSpacing,
                          int nBarSpacingX, int nBarSpacingY) {
  // These two are overwritten even with INT_MIN or DBL_MIN, so a repeated call can unset them.
  m_nNMain = nMain;
  m_dPitchBand = dPitchBand;
  // The remaining values change only when given: INT_MIN or DBL_MIN keeps the old one, and 0
  // replaces it.
  SetIfGiven(m_nNAxial, nAxial);
  SetIfGiven(m_nNBand, nBand);
  SetIfGiven(m_dPitchBarSpacing, dPitchBarSpacing);
  SetIfGiven(m_nNBarSpacingX, nBarSpacingX);
  SetIfGiven(m_nNBarSpacingY, nBarSpacingY);
}
