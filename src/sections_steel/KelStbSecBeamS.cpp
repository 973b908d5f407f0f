// CKelStbSecBeamS: one steel beam section.
#include "sections_steel/KelStbSecBeamS.h"

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbUtil.h"
#include "sections_steel/KelStbSecSteelPartList.h"

// "guid" is written only in 2.0 (read in every version).
// field                                   1.x name        2.0 name        type              write
const KelStbAttribute<CKelStbSecBeamS> CKelStbSecBeamS::kAttributes[] = {
    {&CKelStbSecBeamS::m_id,              L"id",          L"id",          ValueKind::Int,   WriteRule::Always},
    {&CKelStbSecBeamS::m_sGuid,           L"guid",        L"guid",        ValueKind::Text,  WriteRule::WhenSetIn20},
    {&CKelStbSecBeamS::m_sName,           L"name",        L"name",        ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecBeamS::m_sFloor,          L"floor",       L"floor",       ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecBeamS::m_sKindBeam,       L"kind_beam",   L"kind_beam",   ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecBeamS::m_nIsCanti,        L"isCanti",     L"isCanti",     ValueKind::Bool,  WriteRule::WhenSet},
    {&CKelStbSecBeamS::m_nIsOutIn,        L"isOutIn",     L"isOutIn",     ValueKind::Bool,  WriteRule::WhenSet,
     Standard{nullptr, L"isOutin"}},
};

const wchar_t* const CKelStbSecBeamS::ElementName = L"StbSecBeam_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBeamS";

bool IsVersion20(const CKelStbManager* manager) { return kel::engine::VersionOf(manager) == STB_VERSION_20; }
}  // namespace

CKelStbSecBeamS::CKelStbSecBeamS(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

// Defined here and not in the class, at a point where the types of the owned figure and steel
// beams are complete, as deleting them requires.
CKelStbSecBeamS::~CKelStbSecBeamS() = default;

const wchar_t* CKelStbSecBeamS::GetElementName() const { return ElementName; }

bool CKelStbSecBeamS::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSecBeamS>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        // Both kinds of child are accepted whatever the version: steel beams directly under the
        // section go to the list, a figure goes to the single owned object. Save, by contrast,
        // chooses by version.
        if (IsSameName(name, CKelStbSecSteelBeam::ElementName)) return LoadListChild(m_steelBeams, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelFigureBeamS::ElementName)) return LoadOwnedChild(m_pFigure, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool CKelStbSecBeamS::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecBeamS>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    // Only one of the two holdings is written: the steel beams outside 2.0, the figure in 2.0. A
    // section without a figure still saves successfully in 2.0, with no child.
    if (!IsVersion20(m_pManager)) return SaveList(w, m_steelBeams);
    return !m_pFigure || m_pFigure->Save(w);
  });
}

bool CKelStbSecBeamS::Set(int id, const wchar_t* name, const std::vector<stStbSecSteelBeam>* pRecords,
                          const wchar_t* floor, const wchar_t* kindBeam, int isCanti, int isOutIn, int nFigureKind,
                          int nJointIdStart, int nJointIdEnd) {
  m_id = id;
  // The name is replaced at each call, a null one by empty text, since a std::wstring cannot be
  // assigned from a null pointer.
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  if (IsVersion20(m_pManager)) {
    // Passing true creates the figure when there is none, so the pointer needs no check. A false
    // result leaves at once: id and name are already changed, while floor, kind_beam and the two
    // flags are not.
    if (!GetSecSteelFigure(true)->Set(pRecords, nFigureKind, nJointIdStart, nJointIdEnd)) return false;
  } else if (pRecords) {
    // The records are added to the list without clearing it first. The figure kind and the joint
    // ids play no part in this branch.
    for (const stStbSecSteelBeam& record : *pRecords)
      if (!AddSecSteelBeam(record)) return false;
  }
  SetIfGiven(m_sFloor, floor);
  SetIfGiven(m_sKindBeam, kindBeam);
  SetIfGiven(m_nIsCanti, isCanti);
  SetIfGiven(m_nIsOutIn, isOutIn);
  return true;
}

bool CKelStbSecBeamS::AddSecSteelBeam(const stStbSecSteelBeam& record) {
  return kel::steel::AppendFromRecord(m_steelBeams, m_pManager, record);
}

CKelStbSecSteelBeam* CKelStbSecBeamS::FindSecSteelBeam(const wchar_t* szPos) const {
  return kel::steel::FindByPosIgnoringCase(m_steelBeams, szPos);
}

// Null when there is no figure and bCreate is false. The section keeps ownership, so the caller
// must not delete the result.
CKelStbSecSteelFigureBeamS* CKelStbSecBeamS::GetSecSteelFigure(bool bCreate) {
  if (!m_pFigure && bCreate) m_pFigure = std::make_unique<CKelStbSecSteelFigureBeamS>(m_pManager);
  return m_pFigure.get();
}

void CKelStbSecBeamS::Dump(std::FILE* file) const {
  // The 8 counts the element name and seven headings. The value row starts with an empty text to
  // reach the same 8, which keeps each value under its heading.
  WriteCsvLine(file, 8, ElementName, L"id", L"guid", L"name", L"floor", L"kind_beam", L"isCanti", L"isOutIn");
  // Each formatted value has its own buffer, because all arguments are evaluated before the line
  // is written and a shared buffer would be overwritten.
  std::wstring id, guid, floor, kind;
  WriteCsvLine(file, 8, L"", FormatUnsetInt(id, m_id), FormatUnsetString(guid, m_sGuid), m_sName,
               FormatUnsetString(floor, m_sFloor), FormatUnsetString(kind, m_sKindBeam), BoolToText(m_nIsCanti),
               BoolToText(m_nIsOutIn));
  // Unlike Save, the dump shows both holdings in every version.
  for (const std::unique_ptr<CKelStbSecSteelBeam>& entry : m_steelBeams) entry->Dump(file);
  if (m_pFigure) m_pFigure->Dump(file);
}
