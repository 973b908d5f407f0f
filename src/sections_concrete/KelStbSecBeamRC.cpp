// CKelStbSecBeamRC: one reinforced-concrete beam section.
#include "sections_concrete/KelStbSecBeamRC.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecBarArrangementBeamRC.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecLoadSave.h"

// The bar data exist only in 1.x. The left cover is read as "depth_cover_eft" too, as older documents write it.
// field                                                   1.x name                            2.0 name              type               write
const KelStbAttribute<CKelStbSecBeamRC> CKelStbSecBeamRC::kAttributes[] = {
    {&CKelStbSecBeamRC::m_id,                              L"id",                              L"id",                ValueKind::Int,    WriteRule::Always},
    {&CKelStbSecBeamRC::m_sName,                           L"name",                            L"name",              ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecBeamRC::m_sFloor,                          L"floor",                           L"floor",             ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sKindBeam,                       L"kind_beam",                       L"kind_beam",         ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_nIsFoundation,                   L"isFoundation",                    L"isFoundation",      ValueKind::Bool,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_nIsCanti,                        L"isCanti",                         L"isCanti",           ValueKind::Bool,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_nIsOutIn,                        L"isOutIn",                         L"isOutIn",           ValueKind::Bool,   WriteRule::WhenSet,
     Standard{nullptr, L"isOutin"}},
    {&CKelStbSecBeamRC::m_sDReinforcementMain,             L"D_reinforcement_main",            nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sDReinforcement2ndMain,          L"D_reinforcement_2nd_main",        nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sDStirrup,                       L"D_stirrup",                       nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sDReinforcementWeb,              L"D_reinforcement_web",             nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sDBarSpacing,                    L"D_bar_spacing",                   nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sStrengthConcrete,               L"strength_concrete",               L"strength_concrete", ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sStrengthReinforcementMain,      L"strength_reinforcement_main",     nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sStrengthReinforcement2ndMain,   L"strength_reinforcement_2nd_main", nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sStrengthStirrup,                L"strength_stirrup",                nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sStrengthReinforcementWeb,       L"strength_reinforcement_web",      nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_sStrengthBarSpacing,             L"strength_bar_spacing",            nullptr,              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_dDepthCoverLeft,                 L"depth_cover_eft",                 nullptr,              ValueKind::Double, WriteRule::WhenSet,
     Standard{L"depth_cover_left", nullptr}},
    {&CKelStbSecBeamRC::m_dDepthCoverRight,                L"depth_cover_right",               nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_dDepthCoverTop,                  L"depth_cover_top",                 nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_dDepthCoverBottom,               L"depth_cover_bottom",              nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_dIntervalReinforcement,          L"interval_reinforcement",          nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_dCenterReinforcementTop,         L"center_reinforcement_top",        nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecBeamRC::m_dCenterReinforcementBottom,      L"center_reinforcement_bottom",     nullptr,              ValueKind::Double, WriteRule::WhenSet},
};

// The section's tag is the same in 1.x and 2.0; the version shows in the children's names and the
// attribute columns. The figure is also given this name when it is created.
const wchar_t* const CKelStbSecBeamRC::ElementName = L"StbSecBeam_RC";

namespace {
// Handed to the shared load and save steps for their log texts.
constexpr const wchar_t* kClassName = L"CKelStbSecBeamRC";
// The figure's names, which a section without a figure cannot ask it for.
constexpr const wchar_t* kFigure13 = L"StbSecFigure";
constexpr const wchar_t* kFigure20 = L"StbSecFigureBeam_RC";
}  // namespace

// The header's initialisers set the numbers to their unset marks, INT_MIN and DBL_MIN, and both
// owning pointers start null. Defined here because the header only forward-declares the two owned
// classes, and the unique_ptr members need the complete types.
CKelStbSecBeamRC::CKelStbSecBeamRC(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

// The figure goes first, then the bar arrangement.
CKelStbSecBeamRC::~CKelStbSecBeamRC() {
  // Without these resets the members would go in reverse order of declaration, the bar arrangement
  // before the figure. The destructor must stay in a file that includes both classes, since
  // deleting them needs their complete types.
  m_pFigure.reset();
  m_pBarArrangement.reset();
}

const wchar_t* CKelStbSecBeamRC::GetElementName() const { return ElementName; }

bool CKelStbSecBeamRC::Load(kel::XmlReader& reader) {
  // Asked once and captured by value, so every child of this load is matched against the names of
  // the same version.
  const bool is20 = kel::members::IsVersion20(m_pManager);
  // The shared step reads the attributes through the table and calls the lambda for the child
  // elements; the lambda's result tells it whether the section knew the child.
  return kel::sections::LoadVersionSplitSection<CKelStbSecBeamRC>(
      *this, kAttributes, reader, kClassName,
      [this, is20](const std::wstring& name, kel::XmlReader& child) {
        return is20 ? Load20(name, child) : Load13(name, child);
      });
}

// Accepts the 1.x child names. A 2.0 name such as StbSecFigureBeam_RC gives Unknown here and
// leaves the section's members untouched.
ChildResult CKelStbSecBeamRC::Load13(const std::wstring& name, kel::XmlReader& reader) {
  if (IsSameName(name, kFigure13)) return LoadFigure(reader);
  if (IsSameName(name, CKelStbSecBarArrangement::ElementName)) return LoadBarArrangement(reader);
  return ChildResult::Unknown;
}

// The 2.0 counterpart of Load13. Both lead to the same two loaders, so the section holds its
// children in the same members whichever version was read; a new child element has to be added to
// the dispatcher of each version that has it.
ChildResult CKelStbSecBeamRC::Load20(const std::wstring& name, kel::XmlReader& reader) {
  if (IsSameName(name, kFigure20)) return LoadFigure(reader);
  if (IsSameName(name, CKelStbSecBarArrangementBeamRC::ElementName20)) return LoadBarArrangement(reader);
  return ChildResult::Unknown;
}

ChildResult CKelStbSecBeamRC::LoadFigure(kel::XmlReader& reader) {
  // A figure already held is reused, so a second figure element in one section is loaded into the
  // same object and does not replace it.
  if (!m_pFigure)
    m_pFigure = std::make_unique<CKelStbSecFigure>(m_pManager, ElementName, CKelStbSecFigure::SFT_BEAM_RC);
  // The figure stays in m_pFigure whatever its load gives, so a non-null figure does not prove
  // that its element was read in full.
  return kel::sections::LoadChildGoingOn(*m_pFigure, reader);
}

ChildResult CKelStbSecBeamRC::LoadBarArrangement(kel::XmlReader& reader) {
  // BarArrangement() creates the arrangement before the load starts, so it too is held after a
  // failed load.
  return kel::sections::LoadChildGoingOn(BarArrangement(), reader);
}

// The one place that creates the arrangement on demand, shared by loading and both AddBarSet
// overloads; Set can put in a ready-made one. The reference is good until Set replaces the
// arrangement, so fetch it anew for each use and do not store it.
CKelStbSecBarArrangementBeamRC& CKelStbSecBeamRC::BarArrangement() {
  if (!m_pBarArrangement) m_pBarArrangement = std::make_unique<CKelStbSecBarArrangementBeamRC>(m_pManager);
  return *m_pBarArrangement;
}

bool CKelStbSecBeamRC::Save(kel::XmlWriter& writer) {
  // The lambda writes the children inside the section's element. Both are optional, so a section
  // with neither still gives true here.
  return kel::sections::SaveVersionSplitSection<CKelStbSecBeamRC>(
      writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& out) {
        // A figure that fails to write ends the children at once, and the bar arrangement is then
        // not written.
        if (m_pFigure && !m_pFigure->Save(out)) return false;
        return !m_pBarArrangement || m_pBarArrangement->Save(out);
      });
}

// Works as a partial update: apart from id and name, an argument holding its unset mark leaves the
// field as it was. With floor null and isCanti 0, a stored floor "2F" stays and m_nIsCanti becomes
// 0. It follows that Set cannot put a field back to unset.
bool CKelStbSecBeamRC::Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure,
                           std::unique_ptr<CKelStbSecBarArrangementBeamRC> pBarArrangement, const wchar_t* floor,
                           const wchar_t* kindBeam, int isFoundation, int isCanti, int isOutIn,
                           const wchar_t* strengthConcrete, const wchar_t* dReinforcementMain,
                           const wchar_t* dReinforcement2ndMain, const wchar_t* dStirrup,
                           const wchar_t* dReinforcementWeb, const wchar_t* dBarSpacing,
                           const wchar_t* strengthReinforcementMain, const wchar_t* strengthReinforcement2ndMain,
                           const wchar_t* strengthStirrup, const wchar_t* strengthReinforcementWeb,
                           const wchar_t* strengthBarSpacing, double depthCoverLeft, double depthCoverRight,
                           double depthCoverTop, double depthCoverBottom, double intervalReinforcement,
                           double centerReinforcementTop, double centerReinforcementBottom) {
  // Id and name are both stored before the manager is told, because the call passes only this
  // section and the new values can be found only in its fields.
  m_id = id;
  // The null test is needed: assigning a null pointer to a std::wstring is undefined.
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  // Tested first because moving from a null argument would delete the figure held. A replacement
  // deletes the old figure, so a pointer obtained earlier from GetSecFigure is then dangling; the
  // same goes for the bar arrangement below.
  if (pFigure) m_pFigure = std::move(pFigure);
  if (pBarArrangement) m_pBarArrangement = std::move(pBarArrangement);
  SetIfGiven(m_sFloor, floor);
  SetIfGiven(m_sKindBeam, kindBeam);
  // 0 is a given value and is stored as false; INT_MIN alone means not given.
  SetIfGiven(m_nIsFoundation, isFoundation);
  SetIfGiven(m_nIsCanti, isCanti);
  SetIfGiven(m_nIsOutIn, isOutIn);
  SetIfGiven(m_sStrengthConcrete, strengthConcrete);
  // A 2.0 document keeps the bar data in the bar arrangement, not on the section.
  if (kel::members::IsVersion20(m_pManager)) return true;
  // Reached in 1.x documents only. In a 2.0 document the arguments from here on are dropped
  // without a log text, and the result is true all the same; there the bar data go in through
  // pBarArrangement or AddBarSet.
  SetIfGiven(m_sDReinforcementMain, dReinforcementMain);
  SetIfGiven(m_sDReinforcement2ndMain, dReinforcement2ndMain);
  SetIfGiven(m_sDStirrup, dStirrup);
  SetIfGiven(m_sDReinforcementWeb, dReinforcementWeb);
  SetIfGiven(m_sDBarSpacing, dBarSpacing);
  SetIfGiven(m_sStrengthReinforcementMain, strengthReinforcementMain);
  SetIfGiven(m_sStrengthReinforcement2ndMain, strengthReinforcement2ndMain);
  SetIfGiven(m_sStrengthStirrup, strengthStirrup);
  SetIfGiven(m_sStrengthReinforcementWeb, strengthReinforcementWeb);
  SetIfGiven(m_sStrengthBarSpacing, strengthBarSpacing);
  // Compared with DBL_MIN, the smallest positive normal double, and not with zero: a cover of 0.0
  // is stored, while DBL_MIN keeps the earlier value.
  SetIfGiven(m_dDepthCoverLeft, depthCoverLeft);
  SetIfGiven(m_dDepthCoverRight, depthCoverRight);
  SetIfGiven(m_dDepthCoverTop, depthCoverTop);
  SetIfGiven(m_dDepthCoverBottom, depthCoverBottom);
  SetIfGiven(m_dIntervalReinforcement, intervalReinforcement);
  SetIfGiven(m_dCenterReinforcementTop, centerReinforcementTop);
  SetIfGiven(m_dCenterReinforcementBottom, centerReinforcementBottom);
  // No step above reports a failure, so callers learn nothing from this result.
  return true;
}

// Changes the figure in place, so unlike a replacement through Set it leaves pointers from
// GetSecFigure valid.
bool CKelStbSecBeamRC::SetFigure(const double* pWidth, const double* pDepth) {
  // Created with the same parent name and kind as in LoadFigure, so a figure made here is saved
  // and dumped like one that was read. The two places must be kept alike.
  if (!m_pFigure)
    m_pFigure = std::make_unique<CKelStbSecFigure>(m_pManager, ElementName, CKelStbSecFigure::SFT_BEAM_RC);
  return m_pFigure->SetStraight(pWidth, pDepth);
}

// Neither overload has default arguments, so the number of arguments picks between them: 27 here,
// 28 with the leading pos. Many neighbours share a type, so two swapped counts still compile; keep
// the order when editing the list.
bool CKelStbSecBeamRC::AddBarSet(const wchar_t* dMain, const wchar_t* dStirrup, int nMainTop1st,
                                 int nMainBottom1st, int nStirrup, double pitchStirrup, const wchar_t* d2ndMain,
                                 const wchar_t* dWeb, const wchar_t* dBarSpacing, const wchar_t* strengthMain,
                                 const wchar_t* strength2ndMain, const wchar_t* strengthStirrup,
                                 const wchar_t* strengthWeb, const wchar_t* strengthBarSpacing, int nMainTop2nd,
                                 int nMainTop3rd, int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st,
                                 int n2ndMainTop2nd, int n2ndMainTop3rd, int n2ndMainBottom1st,
                                 int n2ndMainBottom2nd, int n2ndMainBottom3rd, int nWeb, int nBarSpacing,
                                 double pitchBarSpacing) {
  // The arrangement is created before the set is tried. The section therefore holds one even when
  // the result is false, and Save and Dump then include it.
  return BarArrangement().AddBarSet(dMain, dStirrup, nMainTop1st, nMainBottom1st, nStirrup, pitchStirrup, d2ndMain,
                                    dWeb, dBarSpacing, strengthMain, strength2ndMain, strengthStirrup, strengthWeb,
                                    strengthBarSpacing, nMainTop2nd, nMainTop3rd, nMainBottom2nd, nMainBottom3rd,
                                    n2ndMainTop1st, n2ndMainTop2nd, n2ndMainTop3rd, n2ndMainBottom1st,
                                    n2ndMainBottom2nd, n2ndMainBottom3rd, nWeb, nBarSpacing, pitchBarSpacing);
}

bool CKelStbSecBeamRC::AddBarSet(const wchar_t* pos, const wchar_t* dMain, const wchar_t* dStirrup,
                                 int nMainTop1st, int nMainBottom1st, int nStirrup, double pitchStirrup,
                                 const wchar_t* d2ndMain, const wchar_t* dWeb, const wchar_t* dBarSpacing,
                                 const wchar_t* strengthMain, const wchar_t* strength2ndMain,
                                 const wchar_t* strengthStirrup, const wchar_t* strengthWeb,
                                 const wchar_t* strengthBarSpacing, int nMainTop2nd, int nMainTop3rd,
                                 int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st, int n2ndMainTop2nd,
                                 int n2ndMainTop3rd, int n2ndMainBottom1st, int n2ndMainBottom2nd,
                                 int n2ndMainBottom3rd, int nWeb, int nBarSpacing, double pitchBarSpacing) {
  // Goes to the same arrangement object as the overload without a position; whether a set with
  // this position can be appended is the arrangement's decision, and its answer is returned
  // unchanged.
  return BarArrangement().AddBarSet(pos, dMain, dStirrup, nMainTop1st, nMainBottom1st, nStirrup, pitchStirrup,
                                    d2ndMain, dWeb, dBarSpacing, strengthMain, strength2ndMain, strengthStirrup,
                                    strengthWeb, strengthBarSpacing, nMainTop2nd, nMainTop3rd, nMainBottom2nd,
                                    nMainBottom3rd, n2ndMainTop1st, n2ndMainTop2nd, n2ndMainTop3rd,
                                    n2ndMainBottom1st, n2ndMainBottom2nd, n2ndMainBottom3rd, nWeb, nBarSpacing,
                                    pitchBarSpacing);
}

// Uses the same attribute table as Load and Save, so a row added to kAttributes reaches all three.
void CKelStbSecBeamRC::Dump(std::FILE* file) const {
  kel::sections::DumpAttributes<CKelStbSecBeamRC>(file, *this, kAttributes,
                                                  kel::sections::DumpTextKind::MarkUnset);
  // Figure before bar arrangement, the order in which Save writes them.
  if (m_pFigure) m_pFigure->Dump(file);
  if (m_pBarArrangement) m_pBarArrangement->Dump(file);
}
