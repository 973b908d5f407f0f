// CKelStbSecFoundationRC: one reinforced-concrete foundation section.
#include "sections_concrete/KelStbSecFoundationRC.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecBarArrangementFoundationRC.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecFigureRect.h"
#include "sections_concrete/KelStbSecLoadSave.h"

// The cover depths exist only in 1.x.
// field                                          1.x name               2.0 name              type               write
const KelStbAttribute<CKelStbSecFoundationRC> CKelStbSecFoundationRC::kAttributes[] = {
    {&CKelStbSecFoundationRC::m_id,                L"id",                 L"id",                ValueKind::Int,    WriteRule::Always},
    {&CKelStbSecFoundationRC::m_sName,             L"name",               L"name",              ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecFoundationRC::m_sStrengthConcrete, L"strength_concrete",  L"strength_concrete", ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecFoundationRC::m_dDepthCoverTop,    L"depth_cover_top",    nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecFoundationRC::m_dDepthCoverBottom, L"depth_cover_bottom", nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecFoundationRC::m_dDepthCoverSide,   L"depth_cover_side",   nullptr,              ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecFoundationRC::ElementName = L"StbSecFoundation_RC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecFoundationRC";
}  // namespace

// Load, Save and Dump use both children without a null test, so they have to exist from
// construction on. They get the same manager as the section, which keeps their element names in
// step with its version.
CKelStbSecFoundationRC::CKelStbSecFoundationRC(CKelStbManager* pManager)
    : CKelStbIdElement(pManager),
      m_pFigure(std::make_unique<CKelStbSecFigure>(pManager, ElementName, CKelStbSecFigure::SFT_FOUNDATION_RC)),
      m_pBarArrangement(std::make_unique<CKelStbSecBarArrangementFoundationRC>(pManager)) {}

// The figure goes first, then the bar arrangement.
CKelStbSecFoundationRC::~CKelStbSecFoundationRC() {
  // Left to themselves, the members would be destroyed in reverse order of declaration, the bar
  // arrangement first; the explicit resets turn that round. The destructor has to be defined in
  // this source file, because the header only declares the two child classes and unique_ptr needs
  // them complete to delete them.
  m_pFigure.reset();
  m_pBarArrangement.reset();
}

const wchar_t* CKelStbSecFoundationRC::GetElementName() const { return ElementName; }

bool CKelStbSecFoundationRC::Load(kel::XmlReader& reader) {
  // The shared frame handles the element and its attributes and hands each child to the lambda, so
  // LoadChild only has to choose the object that reads it.
  return kel::sections::LoadVersionSplitSection<CKelStbSecFoundationRC>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& child) { return LoadChild(name, child); });
}

// The figure and the bar arrangement answer with their element names of the document's version, which are
// the names of the children of that version.
ChildResult CKelStbSecFoundationRC::LoadChild(const std::wstring& name, kel::XmlReader& reader) {
  // The child is read into the object already held; none is created here. A second figure element
  // would go to the same object.
  if (IsSameName(name, m_pFigure->GetElementName())) return kel::sections::LoadChildGoingOn(*m_pFigure, reader);
  if (IsSameName(name, m_pBarArrangement->GetElementName()))
    return kel::sections::LoadChildGoingOn(*m_pBarArrangement, reader);
  // Neither object has been touched at this point; the answer leaves the handling of a foreign
  // child to the frame.
  return ChildResult::Unknown;
}

bool CKelStbSecFoundationRC::Save(kel::XmlWriter& writer) {
  // The figure is written before the bar arrangement, and the && stops at the first failure: when
  // the figure fails, the bar arrangement is not written and the lambda returns false.
  return kel::sections::SaveVersionSplitSection<CKelStbSecFoundationRC>(
      writer, *this, kAttributes, kClassName,
      [this](kel::XmlWriter& out) { return m_pFigure->Save(out) && m_pBarArrangement->Save(out); });
}

bool CKelStbSecFoundationRC::Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure,
                                 std::unique_ptr<CKelStbSecBarArrangementFoundationRC> pBarArrangement,
                                 const wchar_t* strengthConcrete, double depthCoverTop, double depthCoverBottom,
                                 double depthCoverSide) {
  // Id and name must be stored before NoteSectionChanged is called, since the catalogue is to find
  // the section under the new values.
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  // The section must always hold both children: a missing one is not given, and the one held stays.
  if (pFigure) m_pFigure = std::move(pFigure);
  // Replacing a child destroys the one held before, so pointers taken earlier from GetSecFigure or
  // GetSecBarArrangement are no longer valid after a call that gives a new one.
  if (pBarArrangement) m_pBarArrangement = std::move(pBarArrangement);
  // A null strength keeps the old text, whereas a null name has already emptied the old name. For
  // example, id 7, null for the name, both children and the strength, DBL_MIN for top and bottom
  // and 50 for the side changes the id, clears the name, sets the side cover to 50 and leaves the
  // rest.
  SetIfGiven(m_sStrengthConcrete, strengthConcrete);
  // Stored in every version; only a 1.x document writes them.
  SetIfGiven(m_dDepthCoverTop, depthCoverTop);
  SetIfGiven(m_dDepthCoverBottom, depthCoverBottom);
  SetIfGiven(m_dDepthCoverSide, depthCoverSide);
  return true;
}

// The setters below reach the figure through this method, which recreates a missing one with the
// same arguments as the constructor. The reference holds until Set replaces the figure.
CKelStbSecFigure& CKelStbSecFoundationRC::Figure() {
  if (!m_pFigure)
    m_pFigure =
        std::make_unique<CKelStbSecFigure>(m_pManager, ElementName, CKelStbSecFigure::SFT_FOUNDATION_RC);
  return *m_pFigure;
}

// This is the counterpart of Figure for the bars: AddBarSet can append without a null test of its
// own.
CKelStbSecBarArrangementFoundationRC& CKelStbSecFoundationRC::BarArrangement() {
  if (!m_pBarArrangement) m_pBarArrangement = std::make_unique<CKelStbSecBarArrangementFoundationRC>(m_pManager);
  return *m_pBarArrangement;
}

bool CKelStbSecFoundationRC::SetFigureRect(const double* pWidthX, const double* pWidthY, const double* pDepth) {
  // The use decides how the rectangle is saved later: SFRT_FOUNDATION_RECT has the 2.0 name
  // "StbSecFoundation_RC_Rect" and keeps its depth, while the column use would drop it.
  return Figure().SetRect(pWidthX, pWidthY, pDepth, CKelStbSecFigureRect::SFRT_FOUNDATION_RECT);
}

bool CKelStbSecFoundationRC::SetFigureOctagon(const double* pWidthX, const double* pWidthY, const double* pDepth,
                                              const double* pChamfer1X, const double* pChamfer1Y,
                                              const double* pChamfer2X, const double* pChamfer2Y,
                                              const double* pChamfer3X, const double* pChamfer3Y,
                                              const double* pChamfer4X, const double* pChamfer4Y) {
  // All eleven arguments have the same type, so the compiler cannot notice a swapped pair; the
  // order must stay widths, depth, then X before Y for corners 1 to 4.
  return Figure().SetOctagon(pWidthX, pWidthY, pDepth, pChamfer1X, pChamfer1Y, pChamfer2X, pChamfer2Y, pChamfer3X,
                             pChamfer3Y, pChamfer4X, pChamfer4Y);
}

bool CKelStbSecFoundationRC::SetFigureContinuous(const double* pWidth, const double* pDepthBase,
                                                 const double* pDepthTip, const wchar_t* type) {
  return Figure().SetContinuous(pWidth, pDepthBase, pDepthTip, type);
}

bool CKelStbSecFoundationRC::AddBarSet(const wchar_t* pos, const double* pDiameter, const int* pCount,
                                       const wchar_t* strength) {
  // The two overloads differ only by the pitch before the strength. With four arguments the last
  // one is the strength, so a strip-footing set must pass its pitch explicitly to reach the other
  // overload.
  return BarArrangement().AddBarSet(pos, pDiameter, pCount, strength);
}

bool CKelStbSecFoundationRC::AddBarSet(const wchar_t* pos, const double* pDiameter, const int* pCount,
                                       const double* pPitch, const wchar_t* strength) {
  return BarArrangement().AddBarSet(pos, pDiameter, pCount, pPitch, strength);
}

void CKelStbSecFoundationRC::Dump(std::FILE* file) const {
  // MarkUnset is the mode in which AddDumpColumn passes texts other than a name through
  // FormatUnsetString, so an unset strength can be told apart in the dump.
  kel::sections::DumpAttributes<CKelStbSecFoundationRC>(file, *this, kAttributes,
                                                        kel::sections::DumpTextKind::MarkUnset);
  m_pFigure->Dump(file);
  m_pBarArrangement->Dump(file);
}
