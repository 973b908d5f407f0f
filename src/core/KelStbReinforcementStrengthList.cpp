// CKelStbReinforcementStrengthList: the reinforcement strengths of the common data, in document order.
#include "core/KelStbReinforcementStrengthList.h"

#include "core/KelStbAttributeTable.h"

// Keeps the reinforcement strengths and moves them between the document and memory. Load and Add
// fill the same vector, so added entries follow those already there, and Save writes them in that
// order. The element name comes from the spelling noted in Load, or else from the manager's
// version.
const wchar_t* const CKelStbReinforcementStrengthList::ElementName = L"StbReinforcement_Strength_List";
const wchar_t* const CKelStbReinforcementStrengthList::StandardName20 = L"StbReinforcementStrengthList";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbReinforcementStrengthList";
}  // namespace

const wchar_t* CKelStbReinforcementStrengthList::GetElementName() const {
  return m_spelling.Name(ElementName, StandardName20, kel::engine::VersionOf(m_pManager));
}

bool CKelStbReinforcementStrengthList::Load(kel::XmlReader& reader) {
  m_spelling.Note(reader, ElementName, StandardName20);
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    // Either child spelling is accepted whatever the list itself is called, so a document mixing
    // the two still loads.
    if (KelStbElementSpelling::Matches(name, CKelStbReinforcementStrength::ElementName,
                                       CKelStbReinforcementStrength::StandardName20))
      return LoadListChild(m_strengths, m_pManager, r);
    return ChildResult::Unknown;
  });
}

bool CKelStbReinforcementStrengthList::Save(kel::XmlWriter& writer) {
  // There is no test for an empty list, unlike in CKelStbStories::Save. A failing step returns at
  // once, without the end being written.
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!SaveList(writer, m_strengths)) return false;
  return SaveEnd(writer, *this, kClassName);
}

bool CKelStbReinforcementStrengthList::Add(const wchar_t* szD, const wchar_t* szSD) {
  auto strength = std::make_unique<CKelStbReinforcementStrength>(m_pManager);
  strength->Set(szD, szSD);
  m_strengths.push_back(std::move(strength));
  return true;
}
