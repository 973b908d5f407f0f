// CKelStbSecBarArrangementBeamSet: what the beam bar sets share.
#include "sections_concrete/KelStbSecBarArrangementBeamSet.h"

#include <iterator>

#include "core/KelStbVersionSplit.h"
#include "sections_concrete/KelStbSecBarSetRows.h"

using BeamSet = CKelStbSecBarArrangementBeamSet;

// The 1.x names have no position name, designations or strengths.
//   field                            1.x name                      2.0 name                  type               write
const KelStbAttribute<BeamSet> BeamSet::kAttributes[] = {
    {&BeamSet::m_sPos,                L"pos",                       L"pos",                   ValueKind::Text,   WriteRule::Always},
    {&BeamSet::m_sPosName,            nullptr,                      L"pos_name",              ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sDMain,              nullptr,                      L"D_main",                ValueKind::Text,   WriteRule::Always},
    {&BeamSet::m_sD2ndMain,           nullptr,                      L"D_2nd_main",            ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sDStirrup,           nullptr,                      L"D_stirrup",             ValueKind::Text,   WriteRule::Always},
    {&BeamSet::m_sDWeb,               nullptr,                      L"D_web",                 ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sDBarSpacing,        nullptr,                      L"D_bar_spacing",         ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sStrengthMain,       nullptr,                      L"strength_main",         ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sStrength2ndMain,    nullptr,                      L"strength_2nd_main",     ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sStrengthStirrup,    nullptr,                      L"strength_stirrup",      ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sStrengthWeb,        nullptr,                      L"strength_web",          ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_sStrengthBarSpacing, nullptr,                      L"strength_bar_spacing",  ValueKind::Text,   WriteRule::WhenSet},
    {&BeamSet::m_nNMainTop1st,        L"count_main_top_1st",        L"N_main_top_1st",        ValueKind::Int,    WriteRule::Always},
    {&BeamSet::m_nNMainTop2nd,        L"count_main_top_2nd",        L"N_main_top_2nd",        ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nNMainTop3rd,        L"count_main_top_3rd",        L"N_main_top_3rd",        ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nNMainBottom1st,     L"count_main_bottom_1st",     L"N_main_bottom_1st",     ValueKind::Int,    WriteRule::Always},
    {&BeamSet::m_nNMainBottom2nd,     L"count_main_bottom_2nd",     L"N_main_bottom_2nd",     ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nNMainBottom3rd,     L"count_main_bottom_3rd",     L"N_main_bottom_3rd",     ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nN2ndMainTop1st,     L"count_2nd_main_top_1st",    L"N_2nd_main_top_1st",    ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nN2ndMainTop2nd,     L"count_2nd_main_top_2nd",    L"N_2nd_main_top_2nd",    ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nN2ndMainTop3rd,     L"count_2nd_main_top_3rd",    L"N_2nd_main_top_3rd",    ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nN2ndMainBottom1st,  L"count_2nd_main_bottom_1st", L"N_2nd_main_bottom_1st", ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nN2ndMainBottom2nd,  L"count_2nd_main_bottom_2nd", L"N_2nd_main_bottom_2nd", ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nN2ndMainBottom3rd,  L"count_2nd_main_bottom_3rd", L"N_2nd_main_bottom_3rd", ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nNStirrup,           L"count_stirrup",             L"N_stirrup",             ValueKind::Int,    WriteRule::Always},
    {&BeamSet::m_dPitchStirrup,       L"pitch_stirrup",             L"pitch_stirrup",         ValueKind::Double, WriteRule::Always},
    {&BeamSet::m_nNWeb,               L"count_web",                 L"N_web",                 ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_nNBarSpacing,        L"count_bar_spacing",         L"N_bar_spacing",         ValueKind::Int,    WriteRule::WhenSet},
    {&BeamSet::m_dPitchBarSpacing,    L"pitch_bar_spacing",         L"pitch_bar_spacing",     ValueKind::Double, WriteRule::WhenSet},
};

// Cuts the position rows off the front of kAttributes when the set has no position. The 2 counts
// rows, not names: "pos" and "pos_name" must stay the first two entries of the table, in whatever
// order the rest follows. With m_hasPos false the rows begin at D_main and 27 of the 29 remain.
// Load, Save and Dump all go through here, so the three agree on which attributes a set has.
// kAttributes is static and outlives the returned table.
KelStbAttributeTable<BeamSet> BeamSet::Rows() const {
  return KelStbAttributeTable<BeamSet>(kAttributes).subspan(m_hasPos ? 0 : 2);
}

// The rows handed over define which attributes are known. In a set built without a position, a
// "pos" in the file therefore matches no row and is handled like any other unknown attribute. The
// manager's version settles the operation name for the log, while m_className says which set is
// speaking.
bool BeamSet::Load(kel::XmlReader& reader) {
  return LoadLeaf<BeamSet>(*this, Rows(), reader, m_className, kel::sections::LoadOperation(m_pManager));
}

// Takes its rows from the same place as Load, so a set without a position writes no position
// attribute even if m_sPos were filled. m_className serves the log only and is not the element's
// name, which comes from the virtual GetElementName.
bool BeamSet::Save(kel::XmlWriter& writer) {
  return kel::members::SaveVersionSplit<BeamSet>(writer, *this, Rows(), m_className);
}

// Looks the group up in a list of counts, so a group number is simply an index: group 3 gives
// m_nNMainBottom3rd and group 5 gives m_nNMainBottom1st. The result is 0 for a known group and -1
// otherwise. dDiameter is left at DBL_MIN for every group.
int BeamSet::GetBarInfo(double& dDiameter, int& nCount, double& dPitch, const int& nGroup) const {
  // All three outputs are reset before the group is checked, so after a -1 the caller finds unset
  // markers and not the values of an earlier call.
  dDiameter = DBL_MIN;
  nCount = INT_MIN;
  dPitch = DBL_MIN;
  // The main layers from the top down to the bottom, then the stirrups and the web bars.
  const int counts[] = {m_nNMainTop1st,    m_nNMainTop2nd,    m_nNMainTop3rd, m_nNMainBottom3rd,
                        m_nNMainBottom2nd, m_nNMainBottom1st, m_nNStirrup,    m_nNWeb};
  // The list has eight entries, so 0 to 7 pass. The cast keeps the comparison signed, as std::size
  // returns an unsigned type.
  if (nGroup < 0 || nGroup >= static_cast<int>(std::size(counts))) return -1;
  // A count that was never loaded or set comes out as INT_MIN, still with result 0. Callers that
  // add up counts have to test for INT_MIN first.
  nCount = counts[nGroup];
  // 6 is the index of m_nNStirrup in the list above. If an entry is added or moved before it, this
  // number has to change too. For the other groups dPitch stays DBL_MIN.
  if (nGroup == 6) dPitch = m_dPitchStirrup;
  return 0;
}

// Prints through the same rows as Load and Save, under the element name of the manager's version.
void BeamSet::Dump(std::FILE* file) const {
  kel::sections::DumpTableRows<BeamSet>(file, *this, Rows(), GetElementName());
}

// The first six parameters are the ones whose rows are written with WriteRule::Always, the
// position aside. They are overwritten on every call, while the rest can keep an earlier value. If
// N_main_top_1st and N_main_top_2nd are both 4 and a second call passes INT_MIN for both, the
// first becomes INT_MIN and the second stays 4. Long runs of parameters share the type int, so
// swapped arguments compile without complaint. The position fields are left alone.
void BeamSet::SetBars(const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st, int nMainBottom1st,
                      int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb,
                      const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
                      const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb,
                      const wchar_t* szStrengthBarSpacing, int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd,
                      int nMainBottom3rd, int n2ndMainTop1st, int n2ndMainTop2nd, int n2ndMainTop3rd,
                      int n2ndMainBottom1st, int n2ndMainBottom2nd, int n2ndMainBottom3rd, int nWeb,
                      int nBarSpacing, double dPitchBarSpacing) {
  // The null test is needed because assigning a null pointer to a std::wstring is undefined. A
  // null here clears the old designation.
  m_sDMain = szDMain ? szDMain : L"";
  m_sDStirrup = szDStirrup ? szDStirrup : L"";
  m_nNMainTop1st = nMainTop1st;
  m_nNMainBottom1st = nMainBottom1st;
  m_nNStirrup = nStirrup;
  m_dPitchStirrup = dPitchStirrup;
  // From here on a null text means "not given" and keeps what the field holds, unlike the two
  // designations above.
  SetIfGiven(m_sD2ndMain, szD2ndMain);
  SetIfGiven(m_sDWeb, szDWeb);
  SetIfGiven(m_sDBarSpacing, szDBarSpacing);
  SetIfGiven(m_sStrengthMain, szStrengthMain);
  SetIfGiven(m_sStrength2ndMain, szStrength2ndMain);
  SetIfGiven(m_sStrengthStirrup, szStrengthStirrup);
  SetIfGiven(m_sStrengthWeb, szStrengthWeb);
  SetIfGiven(m_sStrengthBarSpacing, szStrengthBarSpacing);
  // INT_MIN marks a count that is not given, so 0 is a real count and replaces the old one.
  SetIfGiven(m_nNMainTop2nd, nMainTop2nd);
  SetIfGiven(m_nNMainTop3rd, nMainTop3rd);
  SetIfGiven(m_nNMainBottom2nd, nMainBottom2nd);
  SetIfGiven(m_nNMainBottom3rd, nMainBottom3rd);
  SetIfGiven(m_nN2ndMainTop1st, n2ndMainTop1st);
  SetIfGiven(m_nN2ndMainTop2nd, n2ndMainTop2nd);
  SetIfGiven(m_nN2ndMainTop3rd, n2ndMainTop3rd);
  SetIfGiven(m_nN2ndMainBottom1st, n2ndMainBottom1st);
  SetIfGiven(m_nN2ndMainBottom2nd, n2ndMainBottom2nd);
  SetIfGiven(m_nN2ndMainBottom3rd, n2ndMainBottom3rd);
  SetIfGiven(m_nNWeb, nWeb);
  SetIfGiven(m_nNBarSpacing, nBarSpacing);
  // DBL_MIN is the smallest positive normal double, not the most negative one, so a pitch of 0.0
  // differs from the marker and counts as given.
  SetIfGiven(m_dPitchBarSpacing, dPitchBarSpacing);
}
