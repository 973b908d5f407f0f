// CKelStbSecPileS: one steel pile section.
#include "sections_concrete/KelStbSecPileS.h"

#include "core/KelStbManager.h"
#include "sections_concrete/KelStbSecFigure.h"
#include "sections_concrete/KelStbSecLoadSave.h"

// field                            1.x name  2.0 name  type              write
const KelStbAttribute<CKelStbSecPileS> CKelStbSecPileS::kAttributes[] = {
    {&CKelStbSecPileS::m_id,        L"id",    L"id",    ValueKind::Int,   WriteRule::Always},
    {&CKelStbSecPileS::m_sName,     L"name",  L"name",  ValueKind::Text,  WriteRule::Always},
};

const wchar_t* const CKelStbSecPileS::ElementName = L"StbSecPile_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecPileS";
}  // namespace

CKelStbSecPileS::CKelStbSecPileS(CKelStbManager* pManager)
    : CKelStbIdElement(pManager),
      m_pFigure(std::make_unique<CKelStbSecFigure>(pManager, ElementName, CKelStbSecFigure::SFT_PILE_S)) {}

CKelStbSecPileS::~CKelStbSecPileS() = default;

const wchar_t* CKelStbSecPileS::GetElementName() const { return ElementName; }

bool CKelStbSecPileS::Load(kel::XmlReader& reader) {
  // The unknown-attribute text of this class has no blank before the Japanese words.
  const auto unknownAttribute = [this](const std::wstring& name, const std::wstring&) {
    if (m_pManager) m_pManager->LogPrintf(L"CKelStbSecPileS::Load未対応の属性[%s]\n", name.c_str());
    return true;
  };
  // The figure is read under its element name of the document's version. Save writes it in every version, so
  // a 1.x document reads it back too: otherwise the segments of a 1.x file would be lost on the next load.
  return LoadContainerWithAttributes<CKelStbSecPileS>(
      *this, kAttributes, reader, kClassName,
      [this](const std::wstring& name, kel::XmlReader& child) {
        if (!IsSameName(name, m_pFigure->GetElementName())) return ChildResult::Unknown;
        return m_pFigure->Load(child) ? ChildResult::Loaded : ChildResult::Failed;
      },
      L"Load", unknownAttribute);
}

bool CKelStbSecPileS::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecPileS>(writer, *this, kAttributes, kClassName,
                                      [this](kel::XmlWriter& out) { return m_pFigure->Save(out); });
}

bool CKelStbSecPileS::Set(int id, const wchar_t* name, std::unique_ptr<CKelStbSecFigure> pFigure) {
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  // The section must always hold a figure: a missing one is not given, and the one held stays.
  if (pFigure) m_pFigure = std::move(pFigure);
  return true;
}

bool CKelStbSecPileS::SetFigure(int idOrder, double lengthPile, double d, double t, const wchar_t* strength) {
  if (!m_pFigure)
    m_pFigure = std::make_unique<CKelStbSecFigure>(m_pManager, ElementName, CKelStbSecFigure::SFT_PILE_S);
  return m_pFigure->SetPileS(idOrder, lengthPile, d, t, strength);
}

void CKelStbSecPileS::Dump(std::FILE* file) const {
  kel::sections::DumpAttributes<CKelStbSecPileS>(file, *this, kAttributes, kel::sections::DumpTextKind::Plain);
  m_pFigure->Dump(file);
}
