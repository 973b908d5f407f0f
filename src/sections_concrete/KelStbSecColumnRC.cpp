// CKelStbSecColumnRC: one reinforced-concrete column section.
#include "sections_concrete/KelStbSecColumnRC.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecBarArrangementColumnRC.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecFigureRect.h"
#include "sections_concrete/KelStbSecLoadSave.h"

// The bar data exist only in 1.x; 2.0 writes the concrete strength right after the kind.
// field                                                     1.x name                            2.0 name               type               write
const KelStbAttribute<CKelStbSecColumnRC> CKelStbSecColumnRC::kAttributes[] = {
    {&CKelStbSecColumnRC::m_id,                              L"id",                              L"id",                 ValueKind::Int,    WriteRule::Always},
    {&CKelStbSecColumnRC::m_sName,                           L"name",                            L"name",               ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecColumnRC::m_sFloor,                          L"floor",                           L"floor",              ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sKindColumn,                     L"kind_column",                     L"kind_column",        ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sStrengthConcrete,               nullptr,                            L"strength_concrete",  ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sDReinforcementMain,             L"D_reinforcement_main",            nullptr,               ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecColumnRC::m_sDReinforcement2ndMain,          L"D_reinforcement_2nd_main",        nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sDReinforcementAxial,            L"D_reinforcement_axial",           nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sDReinforcementBand,             L"D_reinforcement_band",            nullptr,               ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecColumnRC::m_sDBarSpacing,                    L"D_bar_spacing",                   nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sStrengthConcrete,               L"strength_concrete",               nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sStrengthReinforcementMain,      L"strength_reinforcement_main",     nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sStrengthReinforcement2ndMain,   L"strength_reinforcement_2nd_main", nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sStrengthReinforcementAxial,     L"strength_reinforcement_axial",    nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sStrengthReinforcementBand,      L"strength_reinforcement_band",     nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sStrengthBarSpacing,             L"strength_bar_spacing",            nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dDepthCoverStartX,               L"depth_cover_start_X",             nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dDepthCoverEndX,                 L"depth_cover_end_X",               nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dDepthCoverStartY,               L"depth_cover_start_Y",             nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dDepthCoverEndY,                 L"depth_cover_end_Y",               nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_sKindReinforcementCorner,        L"kind_reinforcement_corner",       nullptr,               ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dIntervalReinforcement,          L"interval_reinforcement",          nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dCenterReinforcementStartX,      L"center_reinforcement_start_X",    nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dCenterReinforcementEndX,        L"center_reinforcement_end_X",      nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dCenterReinforcementStartY,      L"center_reinforcement_start_Y",    nullptr,               ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecColumnRC::m_dCenterReinforcementEndY,        L"center_reinforcement_end_Y",      nullptr,               ValueKind::Double, WriteRule::WhenSet},
};

// Serves twice: as the section's own element name and as the owner name given to every figure this
// class creates. It is initialised from a literal, a constant initialisation, so it already holds
// its value if a section is constructed during program start-up.
const wchar_t* const CKelStbSecColumnRC::ElementName = L"StbSecColumn_RC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecColumnRC";
}  // namespace

// Both children are made together with the section, not on demand as in the SRC beam and the CFT
// column. LoadChild, Save and Dump rely on this and use the pointers without testing them, so any
// change here must keep both non-null from construction on.
CKelStbSecColumnRC::CKelStbSecColumnRC(CKelStbManager* pManager)
    : CKelStbIdElement(pManager),
      m_pFigure(std::make_unique<CKelStbSecFigure>(pManager, ElementName, CKelStbSecFigure::SFT_COLUMN_RC)),
      m_pBarArrangement(std::make_unique<CKelStbSecBarArrangementColumnRC>(pManager)) {}

// The figure goes first, then the bar arrangement.
CKelStbSecColumnRC::~CKelStbSecColumnRC() {
  m_pFigure.reset();
  m_pBarArrangement.reset();
}

const wchar_t* CKelStbSecColumnRC::GetElementName() const { return ElementName; }

// The attribute table is split by version: a row with nullptr in one name column has no attribute
// in that version. D_reinforcement_main, for instance, exists in 1.x only. The concrete strength
// has two rows for the same field, one per version, because its place among the attributes
// differs, so a change to one row usually has to be made in the other.
bool CKelStbSecColumnRC::Load(kel::XmlReader& reader) {
  return kel::sections::LoadVersionSplitSection<CKelStbSecColumnRC>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& child) { return LoadChild(name, child); });
}

// The figure and the bar arrangement answer with their element names of the document's version, which are
// the names of the children of that version.
ChildResult CKelStbSecColumnRC::LoadChild(const std::wstring& name, kel::XmlReader& reader) {
  // The name is asked of the child object and not of a class constant, which is why the figure
  // must exist before any child is read. The element is read into the object already held, whether
  // it came from the constructor or from Set, and a repeated element goes into that same object.
  if (IsSameName(name, m_pFigure->GetElementName())) return kel::sections::LoadChildGoingOn(*m_pFigure, reader);
  if (IsSameName(name, m_pBarArrangement->GetElementName()))
    return kel::sections::LoadChildGoingOn(*m_pBarArrangement, reader);
  // Reached for every name that neither child answers to, including a figure or bar arrangement
  // element named as in the other version.
  return ChildResult::Unknown;
}

bool CKelStbSecColumnRC::Save(kel::XmlWriter& writer) {
  // The figure is written first, and the bar arrangement only if that succeeded. Both are saved
  // each time, even when nothing was ever put into them, because the section always holds them.
  return kel::sections::SaveVersionSplitSection<CKelStbSecColumnRC>(
      writer, *this, kAttributes, kClassName,
      [this](kel::XmlWriter& out) { return m_pFigure->Save(out) && m_pBarArrangement->Save(out); });
}

// Fills the section in two stages: identity, children, floor, kind and concrete strength for every
// version, then the bar data for documents that are not 2.0. The result is true on every path.
// Many neighbouring parameters share a type, so two swapped texts or two swapped covers compile
// without a message; check calls against this order, in which the bar names come before their
// strengths.
bool CKelStbSecColumnRC::Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure,
                             std::unique_ptr<CKelStbSecBarArrangementColumnRC> pBarArrangement,
                             const wchar_t* floor, const wchar_t* kindColumn, const wchar_t* strengthConcrete,
                             const wchar_t* dReinforcementMain, const wchar_t* dReinforcement2ndMain,
                             const wchar_t* dReinforcementAxial, const wchar_t* dReinforcementBand,
                             const wchar_t* dBarSpacing, const wchar_t* strengthReinforcementMain,
                             const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthReinforcementAxial,
                             const wchar_t* strengthReinforcementBand, const wchar_t* strengthBarSpacing,
                             double depthCoverStartX, double depthCoverEndX, double depthCoverStartY,
                             double depthCoverEndY, const wchar_t* kindReinforcementCorner,
                             double intervalReinforcement, double centerReinforcementStartX,
                             double centerReinforcementEndX, double centerReinforcementStartY,
                             double centerReinforcementEndY) {
  // Id and name are stored first because the manager receives only the section pointer in the next
  // step and has to find the new values in it.
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  // The section must always hold both children: a missing one is not given, and the one held stays.
  if (pFigure) m_pFigure = std::move(pFigure);
  // Taking a new child destroys the one held before, so pointers obtained earlier to the old
  // figure or arrangement are no longer valid. What SetFigure or AddBarSet had put into the old
  // child is lost with it; call those after Set when Set is given new children.
  if (pBarArrangement) m_pBarArrangement = std::move(pBarArrangement);
  SetIfGiven(m_sFloor, floor);
  SetIfGiven(m_sKindColumn, kindColumn);
  // Must stay above the version test, since the concrete strength belongs to the section in both
  // versions. Moved below it, the strength passed for a 2.0 document would be dropped.
  SetIfGiven(m_sStrengthConcrete, strengthConcrete);
  // A 2.0 document keeps the bar data in the bar arrangement, not on the section.
  if (kel::members::IsVersion20(m_pManager)) return true;
  // From here on only documents other than 2.0 are concerned. In a 2.0 document a main bar name
  // passed to Set has no effect, and the result is still true; bar data for it go in through
  // AddBarSet or a ready-made arrangement.
  SetIfGiven(m_sDReinforcementMain, dReinforcementMain);
  SetIfGiven(m_sDReinforcement2ndMain, dReinforcement2ndMain);
  SetIfGiven(m_sDReinforcementAxial, dReinforcementAxial);
  // The band bar and the main bar are the two bar fields whose table rows have the rule Always;
  // the other bar rows are WhenSet. A 1.x section should therefore be given both.
  SetIfGiven(m_sDReinforcementBand, dReinforcementBand);
  SetIfGiven(m_sDBarSpacing, dBarSpacing);
  SetIfGiven(m_sStrengthReinforcementMain, strengthReinforcementMain);
  SetIfGiven(m_sStrengthReinforcement2ndMain, strengthReinforcement2ndMain);
  SetIfGiven(m_sStrengthReinforcementAxial, strengthReinforcementAxial);
  SetIfGiven(m_sStrengthReinforcementBand, strengthReinforcementBand);
  SetIfGiven(m_sStrengthBarSpacing, strengthBarSpacing);
  // The covers come as a start and an end value per axis, X before Y. The reinforcement centres
  // below follow the same pattern, so the two groups of four are easily mixed up.
  SetIfGiven(m_dDepthCoverStartX, depthCoverStartX);
  SetIfGiven(m_dDepthCoverEndX, depthCoverEndX);
  SetIfGiven(m_dDepthCoverStartY, depthCoverStartY);
  SetIfGiven(m_dDepthCoverEndY, depthCoverEndY);
  SetIfGiven(m_sKindReinforcementCorner, kindReinforcementCorner);
  SetIfGiven(m_dIntervalReinforcement, intervalReinforcement);
  SetIfGiven(m_dCenterReinforcementStartX, centerReinforcementStartX);
  SetIfGiven(m_dCenterReinforcementEndX, centerReinforcementEndX);
  SetIfGiven(m_dCenterReinforcementStartY, centerReinforcementStartY);
  SetIfGiven(m_dCenterReinforcementEndY, centerReinforcementEndY);
  return true;
}

// Changes the figure the section currently holds into a rectangle with the two widths, and returns
// the figure's own verdict. The other fields of the section are not touched.
bool CKelStbSecColumnRC::SetFigure(const double* pWidthX, const double* pWidthY) {
  // Uses the same owner name and figure type as the constructor; keep the two places in step, so
  // that a figure made here behaves like one made there.
  if (!m_pFigure)
    m_pFigure = std::make_unique<CKelStbSecFigure>(m_pManager, ElementName, CKelStbSecFigure::SFT_COLUMN_RC);
  // SetRect also takes a depth, for which this method has no parameter, so DBL_MIN goes in its
  // place. That is the smallest positive normal double, about 2.2e-308, and not a negative number:
  // a test for a value below zero would not notice it.
  const double depth = DBL_MIN;
  return m_pFigure->SetRect(pWidthX, pWidthY, &depth, CKelStbSecFigureRect::SFRT_COLUMN_RC_RECT);
}

// Passes one set of bars on to the arrangement and returns its answer. The section's own bar
// fields are neither read nor changed, and the document's version is not tested here.
bool CKelStbSecColumnRC::AddBarSet(const wchar_t* dMain, const wchar_t* d2ndMain, const wchar_t* dAxial,
                                   const wchar_t* dBand, const wchar_t* dBarSpacing, const wchar_t* strengthMain,
                                   const wchar_t* strength2ndMain, const wchar_t* strengthAxial,
                                   const wchar_t* strengthBand, const wchar_t* strengthBarSpacing, int nMainX1st,
                                   int nMainY1st, int nMainTotal, double pitchBand, int nBandDirectionX,
                                   int nBandDirectionY, int nMainX2nd, int nMainY2nd, int n2ndMainX1st,
                                   int n2ndMainX2nd, int n2ndMainY1st, int n2ndMainY2nd, int nAxial,
                                   double pitchBarSpacing, int nBarSpacingX, int nBarSpacingY) {
  if (!m_pBarArrangement) m_pBarArrangement = std::make_unique<CKelStbSecBarArrangementColumnRC>(m_pManager);
  // The counts do not follow one pattern: the main bars run X 1st, Y 1st and later X 2nd, Y 2nd,
  // while the 2nd main bars run X 1st, X 2nd, Y 1st, Y 2nd. The double pitchBand stands among the
  // ints, and since int and double convert silently in a call, arguments shifted by one place
  // still compile.
  return m_pBarArrangement->AddBarSet(dMain, d2ndMain, dAxial, dBand, dBarSpacing, strengthMain, strength2ndMain,
                                      strengthAxial, strengthBand, strengthBarSpacing, nMainX1st, nMainY1st,
                                      nMainTotal, pitchBand, nBandDirectionX, nBandDirectionY, nMainX2nd,
                                      nMainY2nd, n2ndMainX1st, n2ndMainX2nd, n2ndMainY1st, n2ndMainY2nd, nAxial,
                                      pitchBarSpacing, nBarSpacingX, nBarSpacingY);
}

// Prints the section's rows, then the figure and the arrangement, in the same order as Save writes
// them. Neither pointer is tested, which relies on the constructor making both and on Set ignoring
// null ones.
void CKelStbSecColumnRC::Dump(std::FILE* file) const {
  kel::sections::DumpAttributes<CKelStbSecColumnRC>(file, *this, kAttributes, kel::sections::DumpTextKind::Plain);
  m_pFigure->Dump(file);
  m_pBarArrangement->Dump(file);
}
