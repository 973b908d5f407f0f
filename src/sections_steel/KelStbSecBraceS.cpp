// CKelStbSecBraceS: one steel brace section.
#include "sections_steel/KelStbSecBraceS.h"

#include <span>

#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "sections_steel/KelStbSecSteelPartList.h"

// "guid" is written only in 2.0 (read in every version).
// field                                    1.x name        2.0 name        type              write
const KelStbAttribute<CKelStbSecBraceS> CKelStbSecBraceS::kAttributes[] = {
    {&CKelStbSecBraceS::m_id,              L"id",          L"id",          ValueKind::Int,   WriteRule::Always},
    {&CKelStbSecBraceS::m_sGuid,           L"guid",        L"guid",        ValueKind::Text,  WriteRule::WhenSetIn20},
    {&CKelStbSecBraceS::m_sName,           L"name",        L"name",        ValueKind::Text,  WriteRule::Always},
    {&CKelStbSecBraceS::m_sFloor,          L"floor",       L"floor",       ValueKind::Text,  WriteRule::WhenSet},
    {&CKelStbSecBraceS::m_sKindBrace,      L"kind_brace",  L"kind_brace",  ValueKind::Text,  WriteRule::WhenSet},
};

const wchar_t* const CKelStbSecBraceS::ElementName = L"StbSecBrace_S";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbSecBraceS";

// Save and Set ask this to pick the steel form: the figure for STB_VERSION_20, the entry list for
// every other version code. Load does not ask it.
bool IsVersion20(const CKelStbManager* manager) { return kel::engine::VersionOf(manager) == STB_VERSION_20; }

// The records a figure takes; none for a null list.
std::span<const stStbSecSteelBrace> RecordsOf(const std::vector<stStbSecSteelBrace>* pRecords) {
  // The span only views the caller's vector, so it must not outlive the call it is passed to. A
  // null list becomes an empty span, so the figure's Set still runs.
  return pRecords ? std::span<const stStbSecSteelBrace>(*pRecords) : std::span<const stStbSecSteelBrace>();
}
}  // namespace

CKelStbSecBraceS::CKelStbSecBraceS(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}

CKelStbSecBraceS::~CKelStbSecBraceS() = default;

const wchar_t* CKelStbSecBraceS::GetElementName() const { return ElementName; }

// Children are told apart by element name alone, so their order in the file does not matter and
// both steel forms are accepted whatever the version. Which form is written is decided in Save.
bool CKelStbSecBraceS::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbSecBraceS>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbSecSteelBrace::ElementName)) return LoadListChild(m_steelBraces, m_pManager, r);
        if (IsSameName(name, CKelStbSecSteelFigureBraceS::ElementName)) return LoadOwnedChild(m_pFigure, m_pManager, r);
        // A brace is not a column: its base takes the names of another owner, and it has no head base.
        if (IsSameName(name, GetSecBaseConventionalElementName(false, SecBaseOwnerKind::Other)))
          return GetSecBaseConventional(true)->LoadEx(r, false) ? ChildResult::Loaded : ChildResult::Failed;
        return ChildResult::Unknown;
      });
}

bool CKelStbSecBraceS::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbSecBraceS>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    // Neither form is converted into the other here: a section that holds two entries and no
    // figure writes no steel in 2.0 and still succeeds.
    if (IsVersion20(m_pManager)) {
      if (m_pFigure && !m_pFigure->Save(w)) return false;
    } else if (!SaveList(w, m_steelBraces)) {
      return false;
    }
    // The false has to match the one given to LoadEx and to the element name lookup in Load.
    return !m_pBase || m_pBase->SaveEx(w, false);
  });
}

// Nothing is rolled back on failure. If the second of three records fails, the third is not tried,
// the new id and name stay, and floor, kind_brace and base keep their old values.
bool CKelStbSecBraceS::Set(int id, const wchar_t* name, const std::vector<stStbSecSteelBrace>* pRecords,
                           const wchar_t* floor, const wchar_t* kindBrace, int nJointIdStart, int nJointIdEnd,
                           const stStbSecBaseConventionalPlate* pPlate) {
  m_id = id;
  m_sName = name ? name : L"";
  // A section already in the catalogue is found under its new id and name.
  if (m_pManager) m_pManager->NoteSectionChanged(this);
  if (IsVersion20(m_pManager)) {
    if (!GetSecSteelFigure(true)->Set(RecordsOf(pRecords), nJointIdStart, nJointIdEnd)) return false;
  } else if (pRecords) {
    // The list is not cleared first: calling Set twice with two records leaves four entries.
    for (const stStbSecSteelBrace& record : *pRecords)
      if (!AddSecSteelBrace(record)) return false;
  }
  // A null keeps the earlier text here, whereas a null name empties the name.
  SetIfGiven(m_sFloor, floor);
  SetIfGiven(m_sKindBrace, kindBrace);
  if (pPlate) GetSecBaseConventional(true)->Set(pPlate, nullptr, nullptr, 0.0);
  return true;
}

bool CKelStbSecBraceS::AddSecSteelBrace(const stStbSecSteelBrace& record) {
  return kel::steel::AppendFromRecord(m_steelBraces, m_pManager, record);
}

// When entries share a pos, the later ones are reached only through GetSecSteelBraces.
CKelStbSecSteelBrace* CKelStbSecBraceS::FindSecSteelBrace(const wchar_t* szPos) const {
  return kel::steel::FindByPosIgnoringCase(m_steelBraces, szPos);
}

CKelStbSecSteelFigureBraceS* CKelStbSecBraceS::GetSecSteelFigure(bool bCreate) {
  if (!m_pFigure && bCreate) m_pFigure = std::make_unique<CKelStbSecSteelFigureBraceS>(m_pManager);
  return m_pFigure.get();
}

// The owner kind must stay the one Load uses to look up the base's element name.
CKelStbSecBaseConventional_S* CKelStbSecBraceS::GetSecBaseConventional(bool bCreate) {
  if (!m_pBase && bCreate)
    m_pBase = std::make_unique<CKelStbSecBaseConventional_S>(m_pManager, SecBaseOwnerKind::Other);
  return m_pBase.get();
}

void CKelStbSecBraceS::Dump(std::FILE* file) const {
  // The count must equal the number of texts after it: the element name and five attribute names
  // make 6. The value row starts with an empty text to keep its columns under these.
  WriteCsvLine(file, 6, ElementName, L"id", L"guid", L"name", L"floor", L"kind_brace");
  // One buffer for each formatted value, because all the results are needed together when
  // WriteCsvLine runs.
  std::wstring id, guid, floor, kind;
  WriteCsvLine(file, 6, L"", FormatUnsetInt(id, m_id), FormatUnsetString(guid, m_sGuid), m_sName,
               FormatUnsetString(floor, m_sFloor), FormatUnsetString(kind, m_sKindBrace));
  for (const std::unique_ptr<CKelStbSecSteelBrace>& entry : m_steelBraces) entry->Dump(file);
  if (m_pFigure) m_pFigure->Dump(file);
}
