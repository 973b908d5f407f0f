// CKelStbSecBraceS: one steel brace section StbSecBrace_S of the section catalogue: its name, floor and kind,
// its steel (ST-Bridge 1.x entries StbSecSteelBrace or one 2.0 steel figure) and an optional conventional base.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecSteelBrace.h"
#include "sections_steel/KelStbSecSteelFigureBraceS.h"

class CKelStbSecBraceS : public CKelStbIdElement {
public:
  explicit CKelStbSecBraceS(CKelStbManager* pManager);
  ~CKelStbSecBraceS() override;

  // The attributes (none at all fails), then in every version the 1.x entries, the 2.0 figure and the base
  // (a repeated figure or base element reads into the one there); other children, a head base included, are
  // logged and skipped. A child that fails to load fails the section.
  bool Load(kel::XmlReader& reader) override;
  // The attributes, the figure in 2.0 or the entries in 1.x (the other version's are kept but not written),
  // then the base when there is one, in every version.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecBrace_S" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) as given. In 1.x one entry per record; in 2.0 the figure (created when absent)
  // filled by its Set from the records and the two joint ids; both add to what the section holds, and a null
  // pRecords is no record. floor and kind_brace when not null. A plate record fills the base (created when
  // absent) with no anchor bolts or rib plates and a mortar height of 0.0; its result is not consulted.
  // False only when an entry or the figure cannot be filled.
  bool Set(int id, const wchar_t* name, const std::vector<stStbSecSteelBrace>* pRecords, const wchar_t* floor,
           const wchar_t* kindBrace, int nJointIdStart, int nJointIdEnd, const stStbSecBaseConventionalPlate* pPlate);

  // A new 1.x entry filled from the record, appended. True.
  bool AddSecSteelBrace(const stStbSecSteelBrace& record);
  // The first 1.x entry whose pos equals szPos ignoring case; null when none or for a null szPos.
  CKelStbSecSteelBrace* FindSecSteelBrace(const wchar_t* szPos) const;

  // The child, created when absent and bCreate is set; otherwise the child or null. The section keeps it.
  CKelStbSecSteelFigureBraceS* GetSecSteelFigure(bool bCreate);
  CKelStbSecBaseConventional_S* GetSecBaseConventional(bool bCreate);

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindBrace() const { return m_sKindBrace; }
  const std::vector<std::unique_ptr<CKelStbSecSteelBrace>>& GetSecSteelBraces() const { return m_steelBraces; }

  // The section's header and value rows, then the rows of each entry and of the figure. The base is not
  // dumped.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBraceS> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindBrace;
  std::vector<std::unique_ptr<CKelStbSecSteelBrace>> m_steelBraces;
  std::unique_ptr<CKelStbSecSteelFigureBraceS> m_pFigure;
  std::unique_ptr<CKelStbSecBaseConventional_S> m_pBase;
};
