// CKelStbCommon: the common data "StbCommon" of the model (identifier, names, strengths).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbReinforcementStrengthList;

// Its id is always 0 (no attribute carries it), so its extension properties belong to ("StbCommon", 0).
class CKelStbCommon : public CKelStbIdElement {
public:
  explicit CKelStbCommon(CKelStbManager* pManager);
  ~CKelStbCommon() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // A null global id makes a new 22-character IFC identifier (an empty one stays empty); project and app
  // names are always replaced (null empties them); concrete strength and steel standard code only when not
  // null. Always true.
  bool SetCommon(const wchar_t* szGlobalId, const wchar_t* szProjectName, const wchar_t* szAppName,
                 const wchar_t* szConcreteStrength, const wchar_t* szSteelStandardCode);
  // Creates the list on first use and appends the entry. Always true.
  bool AddReinforcementStrength(const wchar_t* szD, const wchar_t* szSD);
  // Its rows of the model's text dump: a header row and a value row, by the version's names (the
  // reinforcement strengths write none).
  void Dump(std::FILE* file) const;

  const std::wstring& GetGlobalID() const { return m_sGlobalID; }
  const std::wstring& GetProjectName() const { return m_sProjectName; }
  const std::wstring& GetAppName() const { return m_sAppName; }
  // The application's version of a 2.0 document ("app_version"); empty when not given.
  const std::wstring& GetAppVersion() const { return m_sAppVersion; }
  const std::wstring& GetConcreteStrength() const { return m_sConcreteStrength; }
  const std::wstring& GetSteelStandardCode() const { return m_sSteelStandardCode; }
  // Null until the first entry is added or a list element is read; owned by the common data.
  CKelStbReinforcementStrengthList* GetReinforcementStrengthList() const { return m_pReinforcementStrengthList.get(); }

  static const KelStbAttribute<CKelStbCommon> kAttributes[];

private:
  std::wstring m_sGlobalID;
  std::wstring m_sProjectName;
  std::wstring m_sAppName;
  std::wstring m_sAppVersion;
  std::wstring m_sConcreteStrength;
  std::wstring m_sSteelStandardCode;
  std::unique_ptr<CKelStbReinforcementStrengthList> m_pReinforcementStrengthList;
};
