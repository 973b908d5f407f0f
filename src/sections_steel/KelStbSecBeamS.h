// CKelStbSecBeamS: one steel beam section StbSecBeam_S of the section catalogue: its name, floor and kind, and
// its steel, as ST-Bridge 1.x entries StbSecSteelBeam or as one 2.0 steel figure.
#pragma once

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelBeam.h"
#include "sections_steel/KelStbSecSteelFigureBeamS.h"

class CKelStbSecBeamS : public CKelStbIdElement {
public:
  explicit CKelStbSecBeamS(CKelStbManager* pManager);
  ~CKelStbSecBeamS() override;

  // The attributes (none at all fails), then in every version the 1.x entries and the 2.0 figure (a second
  // figure element reads into the first); other children are logged and skipped. A child that fails to load
  // fails the section.
  bool Load(kel::XmlReader& reader) override;
  // The attributes, then the figure in 2.0 or the entries in 1.x; the other version's children are kept but
  // not written.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecBeam_S" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) as given. In 1.x one entry per record, in 2.0 the figure (created when absent)
  // filled by its Set from the records, the figure kind and the joint ids; both add to what the section
  // holds, and a null pRecords is no record. floor and kind_beam when not null, isCanti and isOutIn when not
  // INT_MIN. False only when an entry or the figure cannot be filled.
  bool Set(int id, const wchar_t* name, const std::vector<stStbSecSteelBeam>* pRecords, const wchar_t* floor,
           const wchar_t* kindBeam, int isCanti, int isOutIn, int nFigureKind, int nJointIdStart, int nJointIdEnd);

  // A new 1.x entry filled from the record, appended. True.
  bool AddSecSteelBeam(const stStbSecSteelBeam& record);
  // The first 1.x entry whose pos equals szPos ignoring case; null when none or for a null szPos. Owned by
  // the section.
  CKelStbSecSteelBeam* FindSecSteelBeam(const wchar_t* szPos) const;
  // The 2.0 figure, created when absent and bCreate is set; null otherwise. Owned by the section.
  CKelStbSecSteelFigureBeamS* GetSecSteelFigure(bool bCreate);

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindBeam() const { return m_sKindBeam; }
  // 1 or 0; 0 also when unset.
  int GetIsCanti() const { return m_nIsCanti == INT_MIN ? 0 : m_nIsCanti; }
  int GetIsOutIn() const { return m_nIsOutIn == INT_MIN ? 0 : m_nIsOutIn; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBeam>>& GetSecSteelBeams() const { return m_steelBeams; }

  // The section's header and value rows (an unset flag shows "TRUE"), then the rows of each entry and of the
  // figure.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBeamS> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindBeam;
  int m_nIsCanti = INT_MIN;
  int m_nIsOutIn = INT_MIN;
  std::vector<std::unique_ptr<CKelStbSecSteelBeam>> m_steelBeams;
  std::unique_ptr<CKelStbSecSteelFigureBeamS> m_pFigure;
};
