// CKelStbSecPileRC: one reinforced-concrete pile section.
#include "sections_concrete/KelStbSecPileRC.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecLoadSave.h"

// The cover depths exist only in 1.x.
// field                                    1.x name              2.0 name              type               write
const KelStbAttribute<CKelStbSecPileRC> CKelStbSecPileRC::kAttributes[] = {
    {&CKelStbSecPileRC::m_id,                L"id",                L"id",                ValueKind::Int,    WriteRule::Always},
    {&CKelStbSecPileRC::m_sName,             L"name",              L"name",              ValueKind::Text,   WriteRule::Always},
    {&CKelStbSecPileRC::m_sStrengthConcrete, L"strength_concrete", L"strength_concrete", ValueKind::Text,   WriteRule::WhenSet},
    {&CKelStbSecPileRC::m_dDepthCover,       L"depth_cover",       nullptr,              ValueKind::Double, WriteRule::WhenSet},
    {&CKelStbSecPileRC::m_dDepthCoverTop,    L"depth_cover_top",   nullptr,              ValueKind::Double, WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecPileRC::ElementName = L"StbSecPile_RC";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecPileRC";
}  // namespace

CKelStbSecPileRC::CKelStbSecPileRC(CKelStbManager* pManager)
    : CKelStbIdElement(pManager),
      m_pFigure(std::make_unique<CKelStbSecFigure>(pManager, ElementName, CKelStbSecFigure::SFT_PILE_RC)) {}

CKelStbSecPileRC::~CKelStbSecPileRC() = default;

const wchar_t* CKelStbSecPileRC::GetElementName() const { return ElementName; }

bool CKelStbSecPileRC::Load(kel::XmlReader& reader) {
  const bool is20 = kel::members::IsVersion20(m_pManager);
  // The unknown-attribute texts of this class have no blank before the Japanese words.
  const auto unknownAttribute = [this, is20](const std::wstring& name, const std::wstring&) {
    if (m_pManager)
      m_pManager->LogPrintf(is20 ? L"CKelStbSecPileRC::Load20未対応の属性[%s]\n"
                                 : L"CKelStbSecPileRC::Load13未対応の属性[%s]\n",
                            name.c_str());
    return true;
  };
  // The figure's element name of the document's version is the name of the child. Unlike the other RC
  // sections, a figure that fails to load fails the section.
  return LoadContainerWithAttributes<CKelStbSecPileRC>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& child) {
        if (!IsSameName(name, m_pFigure->GetElementName())) return ChildResult::Unknown;
        return m_pFigure->Load(child) ? ChildResult::Loaded : ChildResult::Failed;
      },
      L"Load", unknownAttribute);
}

bool CKelStbSecPileRC::Save(kel::XmlWriter& writer) {
  return kel::sections::SaveVersionSplitSection<CKelStbSecPileRC>(
      writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& out) { return m_pFigure->Save(out); });
}

bool CKelStbSecPileRC::Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure,
                           const wchar_t* strengthConcrete, double depthCover, double depthCoverTop) {
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  // The section must always hold a figure: a missing one is not given, and the one held stays.
  if (pFigure) m_pFigure = std::move(pFigure);
  SetIfGiven(m_sStrengthConcrete, strengthConcrete);
  SetIfGiven(m_dDepthCover, depthCover);
  SetIfGiven(m_dDepthCoverTop, depthCoverTop);
  return true;
}

bool CKelStbSecPileRC::SetFigure(const double* pDiameter) {
  if (!m_pFigure)
    m_pFigure = std::make_unique<CKelStbSecFigure>(m_pManager, ElementName, CKelStbSecFigure::SFT_PILE_RC);
  return m_pFigure->SetPileRCStraight(pDiameter);
}

void CKelStbSecPileRC::Dump(std::FILE* file) const {
  // The 1.x columns in every version.
  std::wstring id;
  std::wstring strength;
  std::wstring cover;
  std::wstring coverTop;
  WriteCsvLine(file, 6, ElementName, kAttributes[0].name1x, kAttributes[1].name1x, kAttributes[2].name1x,
               kAttributes[3].name1x, kAttributes[4].name1x);
  WriteCsvLine(file, 6, L"", FormatUnsetInt(id, m_id), m_sName, FormatUnsetString(strength, m_sStrengthConcrete),
               FormatUnsetDouble(cover, m_dDepthCover), FormatUnsetDouble(coverTop, m_dDepthCoverTop));
  m_pFigure->Dump(file);
}
