// CKelStbReinforcementStrength: one bar designation with its steel grade.
#include "core/KelStbReinforcementStrength.h"

// field                                  1.x name  2.0 name  type              write
const KelStbAttribute<CKelStbReinforcementStrength> CKelStbReinforcementStrength::kAttributes[] = {
    {&CKelStbReinforcementStrength::m_sD,  L"D",     L"D",     ValueKind::Text,  WriteRule::Always},
    {&CKelStbReinforcementStrength::m_sSD, L"SD",    L"SD",    ValueKind::Text,  WriteRule::Always,
     Standard{nullptr, L"strength"}},
};

const wchar_t* const CKelStbReinforcementStrength::ElementName = L"StbReinforcement_Strength";
const wchar_t* const CKelStbReinforcementStrength::StandardName20 = L"StbReinforcementStrength";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbReinforcementStrength";
}  // namespace

const wchar_t* CKelStbReinforcementStrength::GetElementName() const {
  return m_spelling.Name(ElementName, StandardName20, kel::engine::VersionOf(m_pManager));
}

bool CKelStbReinforcementStrength::Load(kel::XmlReader& reader) {
  // The spelling is taken from the reader before LoadLeaf consumes the element; GetElementName
  // answers from it later, so this order must stay.
  m_spelling.Note(reader, ElementName, StandardName20);
  return LoadLeaf<CKelStbReinforcementStrength>(*this, kAttributes, reader, kClassName);
}

bool CKelStbReinforcementStrength::Save(kel::XmlWriter& writer) {
  // No child callback is passed, unlike in CKelStbStory::Save: an entry consists of its attributes
  // alone.
  return SaveElement<CKelStbReinforcementStrength>(writer, *this, kAttributes, kClassName);
}

bool CKelStbReinforcementStrength::Set(const wchar_t* szD, const wchar_t* szSD) {
  // A std::wstring must not be assigned a null pointer, hence the tests. Set(L"D13", nullptr)
  // leaves D13 and an empty grade, even if a grade was there before. m_spelling is not touched, so
  // a loaded entry keeps its element name.
  m_sD = szD ? szD : L"";
  m_sSD = szSD ? szSD : L"";
  return true;
}
