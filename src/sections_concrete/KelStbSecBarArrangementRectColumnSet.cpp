// CKelStbSecBarArrangementRectColumnSet: what the rectangular column bar sets share.
#include "sections_concrete/KelStbSecBarArrangementRectColumnSet.h"

#include "core/KelStbVersionSplit.h"
#include "sections_concrete/KelStbSecBarSetRows.h"

using RectSet = CKelStbSecBarArrangementRectColumnSet;

// The 1.x names have no designations or strengths.
//   field                            1.x name                 2.0 name                 type               write
const KelStbAttribute<RectSet> RectSet::kAttributes[] = {
    {&RectSet::m_sPos,                L"pos",                  L"pos",                  ValueKind::Text,   WriteRule::Always},
    {&RectSet::m_sDMain,              nullptr,                 L"D_main",               ValueKind::Text,   WriteRule::Always},
    {&RectSet::m_sD2ndMain,           nullptr,                 L"D_2nd_main",           ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_sDAxial,             nullptr,                 L"D_axial",              ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_sDBand,              nullptr,                 L"D_band",               ValueKind::Text,   WriteRule::Always},
    {&RectSet::m_sDBarSpacing,        nullptr,                 L"D_bar_spacing",        ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_sStrengthMain,       nullptr,                 L"strength_main",        ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_sStrength2ndMain,    nullptr,                 L"strength_2nd_main",    ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_sStrengthAxial,      nullptr,                 L"strength_axial",       ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_sStrengthBand,       nullptr,                 L"strength_band",        ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_sStrengthBarSpacing, nullptr,                 L"strength_bar_spacing", ValueKind::Text,   WriteRule::WhenSet},
    {&RectSet::m_nNMainX1st,          L"count_main_X_1st",     L"N_main_X_1st",         ValueKind::Int,    WriteRule::Always},
    {&RectSet::m_nNMainX2nd,          L"count_main_X_2nd",     L"N_main_X_2nd",         ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_nNMainY1st,          L"count_main_Y_1st",     L"N_main_Y_1st",         ValueKind::Int,    WriteRule::Always},
    {&RectSet::m_nNMainY2nd,          L"count_main_Y_2nd",     L"N_main_Y_2nd",         ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_nN2ndMainX1st,       L"count_2nd_main_X_1st", L"N_2nd_main_X_1st",     ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_nN2ndMainX2nd,       L"count_2nd_main_X_2nd", L"N_2nd_main_X_2nd",     ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_nN2ndMainY1st,       L"count_2nd_main_Y_1st", L"N_2nd_main_Y_1st",     ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_nN2ndMainY2nd,       L"count_2nd_main_Y_2nd", L"N_2nd_main_Y_2nd",     ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_nNMainTotal,         L"count_main_total",     L"N_main_total",         ValueKind::Int,    WriteRule::Always},
    {&RectSet::m_nNAxial,             L"count_axial",          L"N_axial",              ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_dPitchBand,          L"pitch_band",           L"pitch_band",           ValueKind::Double, WriteRule::Always},
    {&RectSet::m_nNBandDirectionX,    L"count_band_dir_X",     L"N_band_direction_X",   ValueKind::Int,    WriteRule::Always},
    {&RectSet::m_nNBandDirectionY,    L"count_band_dir_Y",     L"N_band_direction_Y",   ValueKind::Int,    WriteRule::Always},
    {&RectSet::m_dPitchBarSpacing,    L"pitch_bar_spacing",    L"pitch_bar_spacing",    ValueKind::Double, WriteRule::WhenSet},
    {&RectSet::m_nNBarSpacingX,       L"count_bar_spacing_X",  L"N_bar_spacing_X",      ValueKind::Int,    WriteRule::WhenSet},
    {&RectSet::m_nNBarSpacingY,       L"count_bar_spacing_Y",  L"N_bar_spacing_Y",      ValueKind::Int,    WriteRule::WhenSet},
};

// Skips pos for a set without a position. This works because pos is entry 0 of kAttributes and
// must stay there: of the 27 rows, such a set uses the 26 from D_main on. Load, Save and Dump all
// take their rows from here, so they agree on the columns.
KelStbAttributeTable<RectSet> RectSet::Rows() const {
  return KelStbAttributeTable<RectSet>(kAttributes).subspan(m_hasPos ? 0 : 1);
}

bool RectSet::Load(kel::XmlReader& reader) {
  // In a set without a position no row leads to m_sPos, so a pos attribute in the element is not
  // stored there. The operation name passed last depends on the document's version.
  return LoadLeaf<RectSet>(*this, Rows(), reader, m_className, kel::sections::LoadOperation(m_pManager));
}

bool RectSet::Save(kel::XmlWriter& writer) {
  // Each row holds both names, so one table serves both versions: the same field is count_axial in
  // 1.x and N_axial in 2.0.
  return kel::members::SaveVersionSplit<RectSet>(writer, *this, Rows(), m_className);
}

int RectSet::GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const {
  // The outputs are reset first, so each group fills in only what it has. The diameter stays
  // DBL_MIN in all groups, as this class holds designations as text and not as numbers.
  dDiameter = DBL_MIN;
  nCount = INT_MIN;
  dPitch = DBL_MIN;
  // Groups 0 and 1 are the first-layer main bars, 2 and 3 the bands, and in each pair Y comes
  // before X. With N_main_X_1st 5 and N_main_Y_1st 4, group 0 gives 4 and group 1 gives 5. Main
  // bars have no pitch, so dPitch stays DBL_MIN.
  switch (nGroup) {
    case 0:
      nCount = m_nNMainY1st;
      return 0;
    case 1:
      nCount = m_nNMainX1st;
      return 0;
    case 2:
      nCount = m_nNBandDirectionY;
      // Both band directions share the one pitch; only their counts differ.
      dPitch = m_dPitchBand;
      return 0;
    case 3:
      nCount = m_nNBandDirectionX;
      dPitch = m_dPitchBand;
      return 0;
    default:
      // Any other group, negative ones too, is refused with the three outputs left unset. The
      // second-layer, axial and bar spacing counts are not reachable through a group.
      return -1;
  }
}

void RectSet::Dump(std::FILE* file) const {
  // The element name comes from the derived class through the virtual call, while the columns
  // depend on whether the set has a position.
  kel::sections::DumpTableRows<RectSet>(file, *this, Rows(), GetElementName());
}

// The parameters fall into two parts that match the write rules of the table. The first six belong
// to rows written always and overwrite their fields; the other ten belong to rows written when set
// and are stored only when given.
void RectSet::SetCounts(int nMainX1st, int nMainY1st, int nMainTotal, double dPitchBand, int nBandDirectionX,
                    int nBandDirectionY, int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd,
                    int n2ndMainY1st, int n2ndMainY2nd, int nAxial, double dPitchBarSpacing, int nBarSpacingX,
                    int nBarSpacingY) {
  m_nNMainX1st = nMainX1st;
  m_nNMainY1st = nMainY1st;
  // Taken as passed: the total is neither worked out from the other counts nor compared with them,
  // so a caller that changes a count must pass the new total too.
  m_nNMainTotal = nMainTotal;
  m_dPitchBand = dPitchBand;
  m_nNBandDirectionX = nBandDirectionX;
  m_nNBandDirectionY = nBandDirectionY;
  // INT_MIN, or DBL_MIN for the pitch, means not given and keeps the old value, so these fields
  // cannot be made unset here. A 0 is a given value and is stored.
  SetIfGiven(m_nNMainX2nd, nMainX2nd);
  SetIfGiven(m_nNMainY2nd, nMainY2nd);
  SetIfGiven(m_nN2ndMainX1st, n2ndMainX1st);
  SetIfGiven(m_nN2ndMainX2nd, n2ndMainX2nd);
  SetIfGiven(m_nN2ndMainY1st, n2ndMainY1st);
  SetIfGiven(m_nN2ndMainY2nd, n2ndMainY2nd);
  SetIfGiven(m_nNAxial, nAxial);
  SetIfGiven(m_dPitchBarSpacing, dPitchBarSpacing);
  SetIfGiven(m_nNBarSpacingX, nBarSpacingX);
  SetIfGiven(m_nNBarSpacingY, nBarSpacingY);
}
