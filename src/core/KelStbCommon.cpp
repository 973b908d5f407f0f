// CKelStbCommon: the common data of the model.
#include "core/KelStbCommon.h"

#include "core/KelIfcGuid.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbManager.h"
#include "core/KelStbReinforcementStrengthList.h"

// field                                 1.x name                 2.0 name               type             write
const KelStbAttribute<CKelStbCommon> CKelStbCommon::kAttributes[] = {
    {&CKelStbCommon::m_sGlobalID,         L"globalID",             L"guid",               ValueKind::Text, WriteRule::WhenSet},
    {&CKelStbCommon::m_sProjectName,      L"project_name",         L"project_name",       ValueKind::Text, WriteRule::Always},
    {&CKelStbCommon::m_sAppName,          L"app_name",             L"app_name",           ValueKind::Text, WriteRule::Always},
    {&CKelStbCommon::m_sAppVersion,       nullptr,                 L"app_version",        ValueKind::Text, WriteRule::WhenSet},
    {&CKelStbCommon::m_sConcreteStrength, L"concrete_strength",    L"strength_concrete",  ValueKind::Text, WriteRule::WhenSet},
    {&CKelStbCommon::m_sSteelStandardCode, L"steel_standard_code", nullptr,               ValueKind::Text, WriteRule::WhenSet},
};

const wchar_t* const CKelStbCommon::ElementName = L"StbCommon";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbCommon";
}  // namespace

CKelStbCommon::CKelStbCommon(CKelStbManager* pManager) : CKelStbIdElement(pManager) { m_id = 0; }

CKelStbCommon::~CKelStbCommon() = default;

const wchar_t* CKelStbCommon::GetElementName() const { return ElementName; }

bool CKelStbCommon::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbCommon>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (KelStbElementSpelling::Matches(name, CKelStbReinforcementStrengthList::ElementName,
                                           CKelStbReinforcementStrengthList::StandardName20))
          return LoadOwnedChild(m_pReinforcementStrengthList, m_pManager, r);
        return ChildResult::Unknown;
      });
}

bool CKelStbCommon::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbCommon>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return !m_pReinforcementStrengthList || m_pReinforcementStrengthList->Save(w);
  });
}

bool CKelStbCommon::SetCommon(const wchar_t* szGlobalId, const wchar_t* szProjectName, const wchar_t* szAppName,
                              const wchar_t* szConcreteStrength, const wchar_t* szSteelStandardCode) {
  if (szGlobalId) {
    m_sGlobalID = szGlobalId;
  } else {
    // A new identifier; when the system gives none, the field is left empty rather than filled from an
    // unwritten buffer.
    char text[23] = {};
    const char* made = NewIfcGuidString(text, sizeof text);
    m_sGlobalID = made ? std::wstring(made, made + std::char_traits<char>::length(made)) : std::wstring();
  }
  m_sProjectName = szProjectName ? szProjectName : L"";
  m_sAppName = szAppName ? szAppName : L"";
  SetIfGiven(m_sConcreteStrength, szConcreteStrength);
  SetIfGiven(m_sSteelStandardCode, szSteelStandardCode);
  return true;
}

bool CKelStbCommon::AddReinforcementStrength(const wchar_t* szD, const wchar_t* szSD) {
  if (!m_pReinforcementStrengthList)
    m_pReinforcementStrengthList = std::make_unique<CKelStbReinforcementStrengthList>(m_pManager);
  return m_pReinforcementStrengthList->Add(szD, szSD);
}

void CKelStbCommon::Dump(std::FILE* file) const {
  // The header names the attributes as the version writes them; 2.0 has no steel standard code.
  if (m_pManager && m_pManager->GetVersion() == STB_VERSION_20) {
    WriteCsvLine(file, 5, ElementName, kAttributes[0].name20, kAttributes[1].name20, kAttributes[2].name20,
                 kAttributes[4].name20);
    WriteCsvLine(file, 5, L"", m_sGlobalID, m_sProjectName, m_sAppName, m_sConcreteStrength);
    return;
  }
  WriteCsvLine(file, 6, ElementName, kAttributes[0].name1x, kAttributes[1].name1x, kAttributes[2].name1x,
               kAttributes[4].name1x, kAttributes[5].name1x);
  WriteCsvLine(file, 6, L"", m_sGlobalID, m_sProjectName, m_sAppName, m_sConcreteStrength, m_sSteelStandardCode);
}
